/*
 * Shows the location table's site names in a list and hands the chosen site on as texts through
 * the siteChosen signal. Clicks, selection changes, double clicks and OK all end in copySelected,
 * which finds the table row from the list position alone. List and table must therefore stay in
 * the same order, and refill has to run after the table changes.
 */
#include "app/select_location_window.hpp"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/form_style.hpp"
#include "locations/site_texts.hpp"

namespace orrivane {

namespace {

constexpr QSize kWindowSize(344, 230);
constexpr QPoint kFirstPlace(210, 37);

}  // namespace

SiteTexts SiteTextsOf(const Location& site) {
    const SiteFieldTexts texts = SiteFieldTextsOf(site);
    return {ToQString(texts.name), ToQString(texts.longitude), ToQString(texts.latitude), ToQString(texts.zone)};
}

SelectLocationWindow::SelectLocationWindow(const LocationTable& locations, QWidget* owner)
    : QWidget(owner, Qt::Window), locations_(locations), list_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmSelectLocation"));
    setWindowTitle(QStringLiteral("Select Location"));
    setFont(FormFont(kSansFace, kTextPixels, QFont::Bold));
    resize(kWindowSize);
    move(kFirstPlace);

    list_->setObjectName(QStringLiteral("List1"));
    list_->setGeometry(24, 24, 225, 184);
    // Sorting would break the match between list position and table row that copySelected relies
    // on.
    list_->setSortingEnabled(false);
    QPushButton* ok = AddButton(this, "Command1", QStringLiteral("OK"), QRect(264, 24, 73, 25));
    QPushButton* cancel = AddButton(this, "Command2", QStringLiteral("Cancel"), QRect(264, 64, 73, 25));

    // A click on the entry already selected changes no selection, so itemClicked is needed to copy
    // it again; a click on another entry can emit siteChosen twice with the same texts.
    connect(list_, &QListWidget::itemClicked, this, &SelectLocationWindow::copySelected);
    connect(list_, &QListWidget::itemSelectionChanged, this, &SelectLocationWindow::copySelected);
    // Mouse events of a list go to its viewport, so a filter on list_ itself would miss the double
    // click.
    list_->viewport()->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &SelectLocationWindow::copySelectedAndHide);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

void SelectLocationWindow::refill() {
    // Keeps the list's own signals from reaching copySelected while the entries are replaced.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const Location& site : locations_.rows) list_->addItem(ToQString(site.name));
}

// A double click anywhere in the list copies the entry its first click
// selected, if any, and hides the chooser.
bool SelectLocationWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        copySelectedAndHide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SelectLocationWindow::showEvent(QShowEvent* event) {
    refill();
    QWidget::showEvent(event);
}

// Entry p of the list stands for table row p + 1.
void SelectLocationWindow::copySelected() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // The selection signal also comes when a selection is cleared, and first() needs a non-empty
    // list.
    if (selected.isEmpty()) return;
    emit siteChosen(SiteTextsOf(LocationRow(locations_, list_->row(selected.first()) + 1)));
}

void SelectLocationWindow::copySelectedAndHide() {
    copySelected();
    hide();
}

}  // namespace orrivane
