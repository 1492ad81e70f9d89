// Short texts that say where on the grid an error occurs.  Numbers are
// written with std::to_chars, so they never depend on the process locale.
#pragma once

#include <string>

#include "sample_grid.hpp"

namespace orrivane::accuracy {

// "1987-04-10 05:03:07.1 UT".
std::string InstantText(const UtInstant& ut);

// "site 120.31 W 33.12 S".
std::string SiteText(double longitudeDegWest, double latitudeDeg);

// "RA 3.214 h Dec +78.91" for radians.
std::string TargetText(double raRad, double decRad);

// "epochs 1903.41 to 2097.12".
std::string EpochsText(double fromEpoch, double toEpoch);

}  // namespace orrivane::accuracy
