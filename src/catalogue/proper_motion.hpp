// A star's place at another epoch than the catalogue's.
#pragma once

#include "catalogue/catalogue_object.hpp"

namespace orrivane::catalogue {

// The catalogue's epoch: its places are at 2000.0.
inline constexpr double kCatalogueEpoch = 2000.0;

// A place at the J2000.0 equator and equinox, degrees.
struct SkyPlace {
    double raDeg;   // 0 to 360
    double decDeg;  // -90 to 90
};

// The object's place at the epoch (a Julian year, 2025.5), still on the
// J2000.0 equator and equinox: a star moved along its proper motion as a
// straight line in space at constant speed, without parallax or radial
// velocity; an object without a motion stays where the catalogue puts it.
SkyPlace PlaceAtEpoch(const CatalogueObject& object, double julianYear);

}  // namespace orrivane::catalogue
