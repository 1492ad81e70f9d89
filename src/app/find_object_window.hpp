// The object finder frmFindObject: a name typed, the catalogue's objects it
// stands for listed as it is typed, and one of them copied into the main
// window's target fields.
#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "catalogue/catalogue.hpp"
#include "coords/boundary_table.hpp"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace orrivane {

// frmFindObject: made on the first use of "Find Object", when it reads the
// catalogue (never at the program's start-up), and afterwards shown and
// hidden.  Every change of txtObject lists the objects the text stands for
// in lstObjects (name, type, magnitude, constellation), brightest first; a
// text that finds nothing lists nothing and names the nearest names below.
// A click only selects; OK or a double click on an entry gives the selected
// object and hides the window; Cancel only hides.  Neither button answers
// Enter or Esc.
class FindObjectWindow : public QWidget {
    Q_OBJECT

public:
    // The window reads the boundary table, which must outlive it, for the
    // constellations it lists.
    FindObjectWindow(const BoundaryTable& boundaries, QWidget* owner);

signals:
    // An object was chosen; it lives as long as the window.
    void objectChosen(const orrivane::catalogue::CatalogueObject& object);

private:
    // Lists the objects the typed text stands for.
    void listMatches();
    // Gives the selected object, if any, and hides the window.
    void chooseSelected();

    const BoundaryTable& boundaries_;
    catalogue::Catalogue catalogue_;
    std::vector<const catalogue::CatalogueObject*> listed_;  // the list's entries, in order
    QLineEdit* text_;
    QTreeWidget* list_;
    QLabel* status_;
};

}  // namespace orrivane
