// The night window's observing list as the user meets it: the table
// tblTargets (the main window's target first), the box txtAddTarget with
// cmdAddTarget, and cmdLoadList, cmdRemoveTarget and cmdSaveList.  A check
// box on each row chooses the curves drawn; the selected row is the target
// whose events the window shows.  The list is kept between runs.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "app/night_window/observing_list.hpp"
#include "app/night_window/target_list_cells.hpp"
#include "catalogue/catalogue.hpp"
#include "night/night_plan.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orrivane {

class TargetListPanel : public QWidget {
    Q_OBJECT

public:
    // The catalogue names are looked up in, read on its first call.
    using CatalogueSource = std::function<const catalogue::Catalogue&()>;

    // The list as last kept, after the main window's target; catalogue is
    // called on the first lookup of a name or the first key typed.
    TargetListPanel(CatalogueSource catalogue, QWidget* parent);

    const ObservingList& list() const { return list_; }

    // The first row follows the main window's target; rows added or loaded
    // without an epoch take defaultEpoch, the ABOVE EPOCH field's text.
    void followMainWindow(const night::TargetText& mainTarget, const std::string& defaultEpoch);

    // Fills the rows' cells from a plan of the list's targets, in list
    // order; a plan of another list (still being made) leaves them blank.
    void showPlan(const night::NightPlan* plan);

    // The list row (place in list().entries()) selected, the first when
    // none is.
    std::size_t selectedRow() const;

    // Adds the target typed ("M42, 5.3517, -5.2328" with an optional epoch
    // after; a name alone: the Moon or a planet, or an object of the
    // catalogue at its J2000 place), or selects the row that holds it
    // already.  False, with the
    // reason shown under the list, when the text cannot be read.
    bool addTarget(const QString& text);
    // Appends a targets file's rows; a row with a name alone, its ra and dec
    // empty, is the Moon or a planet, else the catalogue's object as when
    // typed.  A file that cannot be read, or that names no one object, is
    // refused whole, the list unchanged, and the reason shown.  True when
    // loaded.
    bool loadList(const QString& path);
    // Writes the list as a targets file; true when written.
    bool saveList(const QString& path);
    // Removes the selected row, unless it is the first.
    void removeSelected();
    // Shows the rows in a column's night order.
    void sortBy(ListColumn column, bool descending);

    // The lines under the list: the warnings or refusal of the last action
    // on the list, then the chart's note (that it draws only the first ten
    // checked rows); either empty for none.
    void showNote(const QString& text);
    void showChartNote(const QString& text);

signals:
    void listChanged();         // rows added or removed: plan again
    void chartChoiceChanged();  // a check box changed: draw again
    void selectedTargetChanged();

private:
    void buildControls();
    void fillTable();
    void keepList() const;
    void select(std::size_t row);
    void chooseListFile();
    void chooseSaveFile();
    void onHeaderClicked(int section);
    void showNotes();
    // After an addition: keeps the list and plans it again when a row was
    // added, says so when the object was listed already, and selects its row.
    bool added(const Addition& addition, const QString& typed);
    // After rows were removed or loaded: plans the list again, which fills
    // the table; when no plan filled it (a long list planned aside), the
    // table shows the rows without a plan's cells meanwhile.
    void planRowsAgain();
    // The catalogue, asked for on the first lookup or the first key typed,
    // when it also fills the completion's names.
    const catalogue::Catalogue& objects();
    // A catalogue object's name as a target and what the catalogue says of
    // it.  Throws NightInputError(kTargets) saying so, with the names it is
    // nearest to, when the name finds no one object.
    std::pair<night::TargetText, CatalogueFacts> catalogueTarget(const std::string& name);

    ObservingList list_;
    CatalogueSource catalogueSource_;
    const catalogue::Catalogue* catalogue_ = nullptr;  // once asked for
    std::string defaultEpoch_;
    std::vector<std::vector<ListCell>> cells_;  // per list row; empty before a plan of this list
    std::vector<std::size_t> order_;            // list rows in the table's order
    int fills_ = 0;                             // the table's fills so far
    std::optional<ListColumn> sortColumn_;
    bool sortDescending_ = false;
    QTableWidget* table_ = nullptr;
    QLineEdit* addBox_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* note_ = nullptr;
    QString actionNote_;
    QString chartNote_;
};

}  // namespace orrivane
