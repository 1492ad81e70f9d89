#include "app/find_object_window.hpp"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "app/form_style.hpp"
#include "catalogue/object_constellation.hpp"
#include "catalogue/object_lookup.hpp"
#include "catalogue/object_type_words.hpp"
#include "numeric/fixed_point_text.hpp"

namespace orrivane {

namespace {

constexpr QSize kWindowSize(472, 312);
constexpr QPoint kFirstPlace(230, 60);
// The most entries the list shows; "Omega" or "neb" find many more.
constexpr std::size_t kMostListed = 200;
constexpr int kMagnitudeDecimals = 2;

}  // namespace

FindObjectWindow::FindObjectWindow(const BoundaryTable& boundaries, QWidget* owner)
    : QWidget(owner, Qt::Window),
      boundaries_(boundaries),
      catalogue_(catalogue::LoadCatalogue()),
      text_(new QLineEdit(this)),
      list_(new QTreeWidget(this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("frmFindObject"));
    setWindowTitle(QStringLiteral("Find Object"));
    setFont(FormFont(kSansFace, kTextPixels, QFont::Bold));
    resize(kWindowSize);
    move(kFirstPlace);

    text_->setObjectName(QStringLiteral("txtObject"));
    text_->setGeometry(16, 16, 353, 24);
    text_->setPlaceholderText(QStringLiteral("M31, NGC 7000, Vega, alpha Cen, HR 7001, orion neb"));
    list_->setObjectName(QStringLiteral("lstObjects"));
    list_->setGeometry(16, 48, 353, 224);
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Mag."), QStringLiteral("Const.")});
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->header()->setStretchLastSection(true);
    list_->header()->resizeSection(0, 128);
    list_->header()->resizeSection(1, 124);
    list_->header()->resizeSection(2, 44);
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setGeometry(16, 280, 440, 24);
    status_->setFont(FormFont(kSansFace, kTextPixels, QFont::Normal));
    QPushButton* ok = AddButton(this, "cmdOK", QStringLiteral("OK"), QRect(384, 16, 73, 25));
    QPushButton* cancel = AddButton(this, "cmdCancel", QStringLiteral("Cancel"), QRect(384, 56, 73, 25));

    connect(text_, &QLineEdit::textChanged, this, &FindObjectWindow::listMatches);
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &FindObjectWindow::chooseSelected);
    connect(ok, &QPushButton::clicked, this, &FindObjectWindow::chooseSelected);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void FindObjectWindow::listMatches() {
    list_->clear();
    listed_.clear();
    status_->clear();
    const std::string typed = text_->text().toStdString();
    if (typed.find_first_not_of(' ') == std::string::npos) return;
    const catalogue::ObjectMatch match = catalogue::LookUpObject(catalogue_, typed);
    for (const catalogue::CatalogueObject* object : match.objects) {
        if (listed_.size() == kMostListed) break;
        listed_.push_back(object);
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, ToQString(object->names.front()));
        item->setText(1, ToQString(catalogue::TypeWords(object->type)));
        if (object->magnitude) item->setText(2, ToQString(FixedPointText(*object->magnitude, kMagnitudeDecimals)));
        item->setText(3, ToQString(catalogue::ConstellationOf(boundaries_, object->raDeg, object->decDeg)));
    }
    if (match.objects.size() > listed_.size()) {
        status_->setText(QStringLiteral("%1 more; type more of the name").arg(match.objects.size() - listed_.size()));
    } else if (match.objects.empty() && !match.nearestNames.empty()) {
        QStringList nearest;
        for (const std::string& name : match.nearestNames) nearest << ToQString(name);
        status_->setText(QStringLiteral("No such object. Nearest: ") + nearest.join(QStringLiteral(", ")));
    }
    if (match.resolved) list_->setCurrentItem(list_->topLevelItem(0));
}

void FindObjectWindow::chooseSelected() {
    const int row = list_->currentItem() != nullptr ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    if (row < 0 || list_->selectedItems().isEmpty()) return;
    emit objectChosen(*listed_[static_cast<std::size_t>(row)]);
    hide();
}

}  // namespace orrivane
