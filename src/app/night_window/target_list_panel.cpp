/*
 * Joins the observing list to its table, its input box and its buttons. A change to the rows goes
 * to list_ first, is then stored, and is announced by listChanged; a plan comes back through
 * showPlan, which makes the cells and refills the table. The table may be sorted, so two
 * numberings are in use: the row in the list, which every item carries under kListRowRole, and the
 * row shown, which order_ maps to the list's. cells_ goes by list row and is emptied whenever rows
 * are added, loaded or removed, since its indices would no longer fit.
 */
#include "app/night_window/target_list_panel.hpp"

#include <fstream>
#include <map>
#include <sstream>

#include <QCompleter>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/form_style.hpp"
#include "app/night_window/night_inputs.hpp"
#include "app/night_window/night_window_store.hpp"
#include "app/night_window/window_notes.hpp"
#include "app/run/target_place_texts.hpp"
#include "catalogue/object_lookup.hpp"
#include "chart/atomic_save.hpp"
#include "night/solar_system_bodies.hpp"
#include "numeric/csv.hpp"
#include "numeric/trimmed_text.hpp"

namespace orrivane {

namespace {

// The widest a name column grows before names are elided with "…".
constexpr int kNameColumnPx = 170;
constexpr const char* kListFilter = "Targets list (*.csv)";
// The place in list().entries() of the row an item stands in.
constexpr int kListRowRole = Qt::UserRole;
constexpr std::string_view kBlanks = " \t";

// The enumerator's number is at once the table's column and the index into a row of cells_;
// onHeaderClicked casts it back the other way.
int ColumnIndex(ListColumn column) { return static_cast<int>(column); }

// The fields of a typed target, "name, ra, dec[, epoch]", read as one row of
// a targets file.
std::vector<std::string> TypedFields(const QString& text) {
    // The text "M42, 5.3517, -5.2328" gives three fields, and the trimming takes off the blank
    // left after each comma.
    std::istringstream in(text.toStdString());
    std::vector<std::string> fields;
    CsvReader(in).Read(fields);
    for (std::string& field : fields) field = std::string(TrimmedText(field, kBlanks));
    return fields;
}

// The column a refusal of a typed target's place names.
QString TypedRefusal(const night::NightInputError& refusal) {
    // Any input other than RA or Dec is labelled as the epoch.
    const char* what = refusal.input() == night::NightInputKind::kRa    ? "RA"
                       : refusal.input() == night::NightInputKind::kDec ? "Dec"
                                                                        : "Epoch";
    return QStringLiteral("%1: %2").arg(QLatin1String(what), ToQString(refusal.reason()));
}

}  // namespace

// The first row starts with blank texts, which followMainWindow later replaces. The controls are
// built before the list is read, because fillTable needs the table and the Remove button. The
// catalogue is not asked for here.
TargetListPanel::TargetListPanel(CatalogueSource catalogue, QWidget* parent)
    : QWidget(parent), list_(night::TargetText{}), catalogueSource_(std::move(catalogue)) {
    buildControls();
    const StoredList stored = StoredObservingList();
    // The first row's chart choice is stored apart from the other rows, as its texts come from the
    // main window and are not kept.
    list_.setCharted(0, stored.mainCharted);
    for (const StoredRow& kept : stored.rows) {
        try {
            list_.restore(kept.row, kept.object);
        } catch (const night::NightInputError&) {
            // A row kept by another version that this one cannot read is dropped.
        }
    }
    fillTable();
}

void TargetListPanel::buildControls() {
    table_ = new QTableWidget(0, static_cast<int>(kListColumns.size()), this);
    table_->setObjectName(QStringLiteral("tblTargets"));
    QStringList titles;
    for (const ListColumn column : kListColumns) titles << QString::fromLatin1(ListColumnTitle(column));
    table_->setHorizontalHeaderLabels(titles);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTextElideMode(Qt::ElideRight);
    table_->setWordWrap(false);
    // The columns are fitted to their texts once a fill, not on every cell
    // set: a long list would be measured again for each of its cells.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // No arrow is shown until sortBy is called; up to then the rows stand in list order.
    table_->horizontalHeader()->setSortIndicatorShown(false);
    table_->setColumnWidth(ColumnIndex(ListColumn::kName), kNameColumnPx);

    addBox_ = new QLineEdit(this);
    addBox_->setObjectName(QStringLiteral("txtAddTarget"));
    addBox_->setPlaceholderText(QStringLiteral("Name, RA, Dec (epoch), or Moon, Mars…"));
    add_ = new QPushButton(QStringLiteral("&Add"), this);
    add_->setObjectName(QStringLiteral("cmdAddTarget"));
    load_ = new QPushButton(QStringLiteral("&Load List…"), this);
    load_->setObjectName(QStringLiteral("cmdLoadList"));
    remove_ = new QPushButton(QStringLiteral("&Remove"), this);
    remove_->setObjectName(QStringLiteral("cmdRemoveTarget"));
    save_ = new QPushButton(QStringLiteral("Save &List…"), this);
    save_->setObjectName(QStringLiteral("cmdSaveList"));
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblListNote"));
    // Notes can quote names typed or read from a file, so they are shown as plain text and never
    // taken for markup.
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    SetTextColour(note_, QColor(kNoteColour));
    note_->hide();

    auto* adding = new QHBoxLayout;
    adding->addWidget(addBox_, 1);
    adding->addWidget(add_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(load_);
    buttons->addWidget(save_);
    buttons->addStretch();
    buttons->addWidget(remove_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(adding);
    layout->addLayout(buttons);
    layout->addWidget(table_, 1);
    layout->addWidget(note_);

    connect(add_, &QPushButton::clicked, this, [this] {
        // The box is also cleared when the object was listed already, as addTarget gives true for
        // that too. A refused text stays, to be corrected.
        if (addTarget(addBox_->text())) addBox_->clear();
    });
    connect(addBox_, &QLineEdit::returnPressed, add_, &QPushButton::click);
    // The first key typed reads the catalogue, for the completion's names.
    connect(addBox_, &QLineEdit::textEdited, this, [this] {
        // textEdited comes from the user's typing only, so clearing the box after an addition does
        // not read the catalogue.
        if (catalogue_ == nullptr) objects();
    });
    connect(load_, &QPushButton::clicked, this, &TargetListPanel::chooseListFile);
    connect(save_, &QPushButton::clicked, this, &TargetListPanel::chooseSaveFile);
    connect(remove_, &QPushButton::clicked, this, &TargetListPanel::removeSelected);
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, &TargetListPanel::onHeaderClicked);
    // Only name items have a check box. The list row is read from the item, since its place in the
    // table differs once the rows are sorted. fillTable blocks the table's signals, so filling
    // does not arrive here and store the list for each item.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != ColumnIndex(ListColumn::kName)) return;
        list_.setCharted(item->data(kListRowRole).toULongLong(), item->checkState() == Qt::Checked);
        keepList();
        emit chartChoiceChanged();
    });
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
        remove_->setEnabled(selectedRow() != 0);
        emit selectedTargetChanged();
    });
}

// Only the list and the epoch change here: the table shows the new name at its next fill, and no
// signal is sent.
void TargetListPanel::followMainWindow(const night::TargetText& mainTarget, const std::string& defaultEpoch) {
    defaultEpoch_ = defaultEpoch;
    list_.setMainTarget(mainTarget);
}

void TargetListPanel::showPlan(const night::NightPlan* plan) {
    cells_.clear();
    // A plan is matched to the list by its number of targets: one of five targets for a list of
    // six leaves the cells blank. With no plan they are blank as well.
    if (plan != nullptr && plan->targets.size() == list_.entries().size()) {
        cells_.reserve(plan->targets.size());
        for (std::size_t i = 0; i < plan->targets.size(); ++i) {
            cells_.push_back(TargetListCells(*plan, i, list_.entries()[i].object));
        }
    }
    fillTable();
}

// Whole rows are selected and each item of a row carries the same list row, so the first item will
// do. The result 0 stands both for the first row and for no selection.
std::size_t TargetListPanel::selectedRow() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) return 0;
    return selected.front()->data(kListRowRole).toULongLong();
}

void TargetListPanel::fillTable() {
    // Counted so that planRowsAgain can tell whether its signal led to a fill.
    ++fills_;
    // Read before the items are replaced, as the selection is known only through them.
    const std::size_t selected = selectedRow();
    const std::vector<ListEntry>& entries = list_.entries();
    order_.resize(entries.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Sorting needs a cell for every row. Without a plan the rows stand in list order, while the
    // chosen column is kept for the next fill that has one.
    if (sortColumn_ && cells_.size() == entries.size()) {
        order_ = NightOrder(cells_, static_cast<std::size_t>(ColumnIndex(*sortColumn_)), sortDescending_);
    }
    // Blocked until the function returns, the select at the end included; otherwise each item set
    // would be taken for a change of a check box.
    const QSignalBlocker quiet(table_);
    table_->setUpdatesEnabled(false);
    table_->setRowCount(static_cast<int>(entries.size()));
    for (std::size_t shown = 0; shown < order_.size(); ++shown) {
        const std::size_t row = order_[shown];
        for (const ListColumn column : kListColumns) {
            QString text;
            if (row < cells_.size()) text = ToQString(cells_[row][static_cast<std::size_t>(ColumnIndex(column))].text);
            // The name comes from the list, so rows can be told apart before any plan is there.
            if (column == ListColumn::kName) text = ToQString(entries[row].target.name);
            auto* item = new QTableWidgetItem(text);
            item->setData(kListRowRole, QVariant::fromValue(static_cast<qulonglong>(row)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (column == ListColumn::kName) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(entries[row].charted ? Qt::Checked : Qt::Unchecked);
                item->setToolTip(text);
            }
            // The table owns the item from here on and deletes the one it replaces.
            table_->setItem(static_cast<int>(shown), ColumnIndex(column), item);
        }
    }
    table_->resizeColumnsToContents();
    // The fitting above also changed the name column, so its fixed width is set again.
    table_->setColumnWidth(ColumnIndex(ListColumn::kName), kNameColumnPx);
    table_->setUpdatesEnabled(true);
    // The number is kept, not the target: with row 2 of 6 removed, row 2 is selected again and now
    // holds the former row 3. With the last row, 5, removed, 5 is no longer below the size and the
    // first row is selected.
    select(selected < entries.size() ? selected : 0);
}

// Takes a list row and looks in order_ for where it is shown: with order_ 2, 0, 1, list row 0 is
// the table's second row.
void TargetListPanel::select(std::size_t row) {
    for (std::size_t shown = 0; shown < order_.size(); ++shown) {
        if (order_[shown] == row) {
            table_->selectRow(static_cast<int>(shown));
            table_->scrollToItem(table_->item(static_cast<int>(shown), 0));
        }
    }
    // Set here as well as in the selection's handler, which does not run while fillTable blocks
    // the table's signals.
    remove_->setEnabled(row != 0);
}

void TargetListPanel::keepList() const {
    const std::vector<ListEntry>& entries = list_.entries();
    // The list always has a first row, as that one cannot be removed, so front() is valid. The
    // loop starts at 1 because only the chart choice of the first row is kept.
    StoredList kept{entries.front().charted, {}};
    for (std::size_t row = 1; row < entries.size(); ++row) {
        kept.rows.push_back({{entries[row].target, entries[row].charted}, entries[row].object});
    }
    StoreList(kept);
}

void TargetListPanel::showNote(const QString& text) {
    actionNote_ = text;
    showNotes();
}

void TargetListPanel::showChartNote(const QString& text) {
    chartNote_ = text;
    showNotes();
}

// The two notes are held apart so that replacing one leaves the other standing. With both empty
// the label is hidden and takes no room.
void TargetListPanel::showNotes() {
    QStringList lines;
    for (const QString& note : {actionNote_, chartNote_}) {
        if (!note.isEmpty()) lines << note;
    }
    note_->setText(lines.join(QLatin1Char('\n')));
    note_->setVisible(!lines.isEmpty());
}

bool TargetListPanel::addTarget(const QString& text) {
    std::vector<std::string> fields = TypedFields(text);
    // The Moon or a planet by its name alone: it moves, the planner finds it.
    if (fields.size() == 1 && night::BodyNamed(fields[0])) fields.resize(3);
    // Any other name alone is an object of the catalogue.
    if (fields.size() == 1 && !fields[0].empty()) {
        try {
            const auto [target, object] = catalogueTarget(fields[0]);
            return added(list_.add(target, object), ToQString(fields[0]));
        } catch (const night::NightInputError& refusal) {
            // The lookup's reason is a full sentence about the name, so it is shown without the
            // field label that TypedRefusal puts in front.
            showNote(QString::fromUtf8(refusal.reason()));
            return false;
        }
    }
    // A single empty field and two fields, such as a name and RA without Dec, end here.
    if (fields.size() < 3 || fields.size() > 4) {
        showNote(QStringLiteral("Type a name, RA and Dec, and an epoch if not %1 (M42, 5.3517, -5.2328), or the "
                                "Moon or a planet by name")
                     .arg(ToQString(defaultEpoch_)));
        return false;
    }
    try {
        // With three fields the epoch is the main window's; a fourth field takes its place.
        const Addition addition =
            list_.add({fields[0], fields[1], fields[2], fields.size() == 4 ? fields[3] : defaultEpoch_});
        return added(addition, ToQString(fields[0]));
    } catch (const night::NightInputError& refusal) {
        showNote(TypedRefusal(refusal));
        return false;
    }
}

bool TargetListPanel::added(const Addition& addition, const QString& typed) {
    showNote(addition.added ? QString() : QStringLiteral("%1 is already in the list.").arg(typed));
    if (addition.added) {
        keepList();
        // Planning the list again fills the table, the new row with it.
        cells_.clear();
        emit listChanged();
    }
    // Comes after the signal, so that a fill made while it was handled already has the new row in
    // order_.
    select(addition.row);
    return true;
}

const catalogue::Catalogue& TargetListPanel::objects() {
    // The source is called once and its address kept, so the catalogue it refers to must outlive
    // the panel.
    if (catalogue_ != nullptr) return *catalogue_;
    catalogue_ = &catalogueSource_();
    QStringList names;
    for (const night::Body body : night::kAllBodies) {
        names << ToQString(night::BodyName(body));
    }
    for (const catalogue::CatalogueObject& object : catalogue_->objects) {
        for (const std::string& name : object.names) names << ToQString(name);
    }
    auto* completer = new QCompleter(names, addBox_);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Any part of a name brings it up, not just its beginning: "ars" finds Mars.
    completer->setFilterMode(Qt::MatchContains);
    addBox_->setCompleter(completer);
    return *catalogue_;
}

std::pair<night::TargetText, CatalogueFacts> TargetListPanel::catalogueTarget(const std::string& name) {
    const catalogue::ObjectMatch match = catalogue::LookUpObject(objects(), name);
    if (!match.resolved) {
        QStringList offered;
        // With no match the nearest names are offered; with several, a name for each that tells it
        // from the others. catalogue_ is set by then, through objects() above.
        if (match.objects.empty()) {
            for (const std::string& near : match.nearestNames) offered << ToQString(near);
        } else {
            for (const catalogue::CatalogueObject* object : match.objects) {
                offered << ToQString(catalogue::DistinctName(*catalogue_, *object, name));
            }
        }
        const QString reason =
            QStringLiteral("\"%1\" names no one object%2")
                .arg(ToQString(name),
                     offered.isEmpty() ? QStringLiteral(".") : QStringLiteral("; perhaps: ") + offered.join(", "));
        throw night::NightInputError(night::NightInputKind::kTargets, reason.toStdString());
    }
    // A catalogue object is kept by its J2000 place, to 0.01 s and 0.1″.
    const catalogue::CatalogueObject& object = *match.objects.front();
    // The name stays as it was given, while all the catalogue's names for the object go into the
    // facts beside it. The epoch is written out, so the main window's is not applied to a J2000
    // place.
    return std::pair{night::TargetText{name, PackedHoursText(object.raDeg), PackedDegreesText(object.decDeg), "2000"},
                     CatalogueFacts{object.type, object.magnitude, object.names}};
}

bool TargetListPanel::loadList(const QString& path) {
    try {
        // The catalogue's objects the file names alone, by their names.
        std::map<std::string, std::pair<night::TargetText, CatalogueFacts>> named;
        const night::NamedTargetLookup lookUp = [this, &named](const std::string& name) {
            // Gives the reader the texts and keeps the facts with them for the loop below. A name
            // met twice just replaces its entry.
            return named.insert_or_assign(name, catalogueTarget(name)).first->second.first;
        };
        // Taken before the append, to mark where the new rows begin. The file is read in full
        // before append is called, so a name the catalogue cannot settle throws while the list is
        // still unchanged.
        const std::size_t firstLoaded = list_.entries().size();
        const std::vector<std::string> warnings =
            list_.append(night::ReadTargetsFile(path.toStdString(), defaultEpoch_, lookUp));
        // A row that is a looked-up object's texts takes what the catalogue says of it.
        for (std::size_t row = firstLoaded; row < list_.entries().size(); ++row) {
            const night::TargetText& target = list_.entries()[row].target;
            const auto object = named.find(target.name);
            // The name alone is not enough: a file may hold "M42" by itself and another M42 row
            // with its own RA and Dec, and only the row with the looked-up texts takes the facts.
            if (object != named.end() && object->second.first == target) {
                list_.setCatalogueFacts(row, object->second.second);
            }
        }
        showNote(WarningLines(warnings));
        keepList();
        planRowsAgain();
        return true;
    } catch (const night::NightInputError& refusal) {
        showNote(QStringLiteral("The list was not loaded: %1").arg(ToQString(refusal.reason())));
        return false;
    }
}

bool TargetListPanel::saveList(const QString& path) {
    std::ostringstream out;
    // The whole text is made in memory first, so the saving step gets it complete.
    night::WriteTargets(out, list_.fileRows());
    return ReportSaved(this, path, chart::SaveTextAtomically(path, out.str()));
}

void TargetListPanel::removeSelected() {
    // With nothing selected the row is 0, which remove refuses, so neither the store nor the plan
    // is touched.
    if (!list_.remove(selectedRow())) return;
    keepList();
    planRowsAgain();
}

void TargetListPanel::planRowsAgain() {
    // Left in place, the old cells would show beside rows that have since moved.
    cells_.clear();
    const int fillsBefore = fills_;
    emit listChanged();
    // A directly connected slot runs before emit returns. If it filled the table, fills_ has
    // grown, say from 7 to 8, and a second fill is spared.
    if (fills_ == fillsBefore) fillTable();
}

void TargetListPanel::sortBy(ListColumn column, bool descending) {
    // Kept in members, so later fills sort by the same column and direction.
    sortColumn_ = column;
    sortDescending_ = descending;
    table_->horizontalHeader()->setSortIndicatorShown(true);
    table_->horizontalHeader()->setSortIndicator(ColumnIndex(column),
                                                 descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    fillTable();
}

void TargetListPanel::onHeaderClicked(int section) {
    const auto column = static_cast<ListColumn>(section);
    // A first click on a column sorts ascending, a second descending, a third ascending again; a
    // click on another column starts at ascending.
    sortBy(column, sortColumn_ == column && !sortDescending_);
}

void TargetListPanel::chooseListFile() {
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Load List"), QString(), QString::fromLatin1(kListFilter));
    // The path is empty when the dialog was cancelled.
    if (!path.isEmpty()) loadList(path);
}

void TargetListPanel::chooseSaveFile() {
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save List"), QStringLiteral("targets.csv"),
                                                QString::fromLatin1(kListFilter));
    if (path.isEmpty()) return;
    // "tonight" becomes "tonight.csv", while "LIST.CSV" stays as it is.
    if (!path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) path += QStringLiteral(".csv");
    saveList(path);
}

}  // namespace orrivane
