// The object finder frmFindObject: a name typed, the Moon or a planet and
// the catalogue's objects it stands for listed as it is typed, and one of
// them copied into the main window's target fields.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "catalogue/catalogue.hpp"
#include "coords/boundary_table.hpp"
#include "night/night_plan.hpp"
#include "night/solar_system_bodies.hpp"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace orrivane {

// frmFindObject: made on the first use of "Find Object", when the main
// window reads the catalogue (never at the program's start-up), and
// afterwards shown and hidden.  Every change of txtObject lists the objects the text stands for
// in lstObjects (name, type, magnitude, constellation), brightest first,
// after the body it names (type "moon" or "planet"); a text that finds
// nothing lists nothing and names the nearest names below.  While a body
// is selected the line below says that it moves and for which instant of
// the main window its place is taken.
// A click only selects; OK or a double click on an entry gives the selected
// object and hides the window; Cancel only hides.  Neither button answers
// Enter or Esc.
class FindObjectWindow : public QWidget {
    Q_OBJECT

public:
    // The instant the main window's fields observe; none when they refuse.
    using InstantSource = std::function<std::optional<night::NightInstant>()>;

    // The window looks names up in the catalogue and reads the boundary
    // table for the constellations it lists, both of which must outlive it,
    // and asks runInstant for a body's instant.
    FindObjectWindow(const catalogue::Catalogue& catalogue, const BoundaryTable& boundaries, InstantSource runInstant,
                     QWidget* owner);

signals:
    // An object was chosen; it lives as long as the catalogue.
    void objectChosen(const orrivane::catalogue::CatalogueObject& object);
    // The Moon or a planet was chosen.
    void bodyChosen(orrivane::night::Body body);

private:
    // Lists the objects the typed text stands for.
    void listMatches();
    // Gives the selected object, if any, and hides the window.
    void chooseSelected();
    // The line below the list for the selected entry.
    void showSelectedStatus();

    const catalogue::Catalogue& catalogue_;
    const BoundaryTable& boundaries_;
    InstantSource runInstant_;
    std::optional<night::Body> listedBody_;                  // the list's first entry, when the text names a body
    std::vector<const catalogue::CatalogueObject*> listed_;  // the list's catalogue entries, in order
    QString listingStatus_;                                  // the line below for the listing
    QLineEdit* text_;
    QTreeWidget* list_;
    QLabel* status_;
};

}  // namespace orrivane
