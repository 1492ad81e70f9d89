// Modern references for places on the sky, from ERFA: IAU 2006 mean places,
// the Sun's apparent place, light-time corrections, the observed place with
// refraction, galactic coordinates, and the Kasten and Young air mass.
#pragma once

#include "reference_time.hpp"

namespace orrivane::accuracy {

// A right ascension and declination, radians.
struct SkyPlace {
    double raRad;
    double decRad;
};

// The mean place at the TT date `from` carried to the TT date `to` by the
// IAU 2006 precession, through the ICRS (the frame bias cancels).
SkyPlace PrecessMeanPlace(const TwoPartDate& from, const SkyPlace& place, const TwoPartDate& to);

// The ICRS direction of a mean place at the TT date `at`.
SkyPlace MeanPlaceToIcrs(const TwoPartDate& at, const SkyPlace& place);

// The Sun's geocentric apparent place, true equator and equinox of date,
// at a UT Julian Date: the Earth's heliocentric position from eraEpv00,
// annual aberration from its barycentric velocity, then bias, precession
// and nutation (IAU 2006/2000A).  The Sun's own motion during the light
// time (about 0.01 arcseconds) is neglected.
SkyPlace SunApparentPlace(const TwoPartDate& ut);

// Light-time corrections, seconds, to add to a UT Julian Date for a target
// in the ICRS direction `icrs`: to the centre of the Sun (heliocentric) and
// to the barycentre of the solar system (barycentric), each the Earth's
// position from eraEpv00 projected on the direction.
struct LightTimeCorrections {
    double heliocentricSeconds;
    double barycentricSeconds;
};
LightTimeCorrections LightTimeTo(const TwoPartDate& ut, const SkyPlace& icrs);

// Observed azimuth (north through east) and zenith distance after
// refraction, radians, of a target in the ICRS direction `icrs`, seen at
// sea level from a site at longitude longitudeDegWest (degrees, positive
// west) and latitude latitudeDeg (degrees), by eraAtco13 under standard
// conditions (1013.25 hPa, 10 degrees C, relative humidity 0.5, 0.55
// micrometres).  The target is a star: no proper motion, parallax or radial
// velocity.
struct ObservedPlace {
    double azimuthRad;
    double zenithRad;
};
ObservedPlace ObservedPlaceOf(const SkyPlace& icrs, const TwoPartDate& ut, double longitudeDegWest, double latitudeDeg);

// Galactic longitude and latitude, radians, of an ICRS direction (eraIcrs2g).
struct GalacticPlace {
    double longitudeRad;
    double latitudeRad;
};
GalacticPlace GalacticPlaceOf(const SkyPlace& icrs);

// Relative air mass by Kasten and Young (1989) at the zenith distance
// zenithDeg (degrees, observed): 1 / (cos z + 0.50572 (96.07995 - z)^-1.6364).
double KastenYoungAirMass(double zenithDeg);

// Angle on the sky between two places, radians.
double SkySeparation(const SkyPlace& a, const SkyPlace& b);

}  // namespace orrivane::accuracy
