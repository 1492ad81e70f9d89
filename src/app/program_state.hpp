// What the desktop program keeps between one action and the next, besides
// the texts of its fields.
#pragma once

#include "coords/boundary_table.hpp"
#include "locations/location_file.hpp"

namespace orrivane {

struct ProgramState {
    BoundaryTable boundaries;  // read once at start-up from the boundary file
    LocationTable locations;   // the sites of the last location file loaded
};

}  // namespace orrivane
