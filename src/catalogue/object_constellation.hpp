// The constellation that holds a catalogue place.
#pragma once

#include <string>

#include "coords/boundary_table.hpp"

namespace orrivane::catalogue {

// The abbreviation of the constellation of the boundary table that holds a
// place at the J2000.0 equator and equinox (raDeg, decDeg in degrees),
// after the IAU 2006 precession to the table's equinox, B1875.0.  As
// FindConstellation says for a place no row holds.
std::string ConstellationOf(const BoundaryTable& boundaries, double raDeg, double decDeg);

}  // namespace orrivane::catalogue
