/*
 * Turns a typed name into a pick list and hands the picked entry on by signal. Each change of the
 * text rebuilds the list: a body the text names goes first, then the catalogue's matches, whose
 * pointers are kept in the order of their rows. That shared order lets a row number be turned back
 * into an object when OK is pressed or an entry is double-clicked. The line below the list carries
 * a remark on the whole listing or, while the body is selected, a text for the main window's
 * instant.
 */
#include "app/find_object_window.hpp"

#include <utility>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "app/form_style.hpp"
#include "app/run/body_target_place.hpp"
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

// Qt::Window makes this a window of its own although it has an owner, which still deletes it.
FindObjectWindow::FindObjectWindow(const catalogue::Catalogue& catalogue, const BoundaryTable& boundaries,
                                   InstantSource runInstant, QWidget* owner)
    : QWidget(owner, Qt::Window),
      catalogue_(catalogue),
      boundaries_(boundaries),
      runInstant_(std::move(runInstant)),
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
    // The first three columns take 128 + 124 + 44 = 296 of the list's 353 pixels and the last
    // stretches over the rest, so no horizontal scroll bar is needed.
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
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &FindObjectWindow::showSelectedStatus);
    connect(ok, &QPushButton::clicked, this, &FindObjectWindow::chooseSelected);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void FindObjectWindow::listMatches() {
    // The rows, listed_ and listedBody_ must be cleared together: chooseSelected finds an object
    // by its row, and a leftover of the previous text would shift or replace it.
    list_->clear();
    listed_.clear();
    listedBody_.reset();
    listingStatus_.clear();
    status_->clear();
    const std::string typed = text_->text().toStdString();
    // A text of blanks alone lists nothing.
    if (typed.find_first_not_of(' ') == std::string::npos) return;
    // The body is looked up before the catalogue because its entry must be row 0, where
    // showSelectedStatus and chooseSelected expect it.
    listedBody_ = night::BodyOfTypedName(typed);
    if (listedBody_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, ToQString(night::BodyName(*listedBody_)));
        item->setText(1, ToQString(night::BodyTypeWord(*listedBody_)));
    }
    const catalogue::ObjectMatch match = catalogue::LookUpObject(catalogue_, typed);
    for (const catalogue::CatalogueObject* object : match.objects) {
        // The limit counts catalogue objects alone, so with a body the list can reach 201 rows.
        if (listed_.size() == kMostListed) break;
        listed_.push_back(object);
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, ToQString(object->names.front()));
        item->setText(1, ToQString(catalogue::TypeWords(object->type)));
        if (object->magnitude) item->setText(2, ToQString(FixedPointText(*object->magnitude, kMagnitudeDecimals)));
        item->setText(3, ToQString(catalogue::ConstellationOf(boundaries_, object->raDeg, object->decDeg)));
    }
    // With 260 matches, 200 are listed and the line says that there are 60 more.
    if (match.objects.size() > listed_.size()) {
        listingStatus_ = QStringLiteral("%1 more; type more of the name").arg(match.objects.size() - listed_.size());
    } else if (match.objects.empty() && !match.nearestNames.empty() && !listedBody_) {
        QStringList nearest;
        for (const std::string& name : match.nearestNames) nearest << ToQString(name);
        listingStatus_ = QStringLiteral("No such object. Nearest: ") + nearest.join(QStringLiteral(", "));
    }
    status_->setText(listingStatus_);
    // Selecting the first row runs showSelectedStatus at once, so the listing's own line has to be
    // set before this; set afterwards, it would overwrite the body's line.
    if (listedBody_ || match.resolved) list_->setCurrentItem(list_->topLevelItem(0));
}

void FindObjectWindow::showSelectedStatus() {
    // A tree can have a current item that is not selected, so both are checked.
    const bool bodySelected =
        listedBody_ && !list_->selectedItems().isEmpty() && list_->indexOfTopLevelItem(list_->currentItem()) == 0;
    if (!bodySelected) {
        status_->setText(listingStatus_);
        return;
    }
    const std::optional<night::NightInstant> instant = runInstant_();
    status_->setText(instant ? ToQString(BodyMovesText(*listedBody_, *instant))
                             : QStringLiteral("The main window's date and time cannot be read"));
}

// With a body listed, row 3 is listed_[2]; without one it is listed_[3]. Nothing selected leaves
// the window open and sends no signal.
void FindObjectWindow::chooseSelected() {
    const int row = list_->currentItem() != nullptr ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    if (row < 0 || list_->selectedItems().isEmpty()) return;
    if (listedBody_ && row == 0) {
        emit bodyChosen(*listedBody_);
    } else {
        emit objectChosen(*listed_[static_cast<std::size_t>(row - (listedBody_ ? 1 : 0))]);
    }
    hide();
}

}  // namespace orrivane
