/*
 * Turns a J2000.0 place into a unit vector, rotates it to the equinox of the boundary table and
 * looks the result up there in hours and degrees.
 */
#include "catalogue/object_constellation.hpp"

#include <erfa.h>

#include <numbers>

namespace orrivane::catalogue {

namespace {

constexpr double kBoundaryEquinox = 1875.0;  // Besselian
constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kHoursPerRad = 12.0 / std::numbers::pi;
constexpr double kDegPerRad = 180.0 / std::numbers::pi;

}  // namespace

std::string ConstellationOf(const BoundaryTable& boundaries, double raDeg, double decDeg) {
    double jd1 = 0.0;
    double jd2 = 0.0;
    eraEpb2jd(kBoundaryEquinox, &jd1, &jd2);
    double toEquinox[3][3];
    eraPmat06(jd1, jd2, toEquinox);
    double place[3];
    eraS2c(raDeg * kRadPerDeg, decDeg * kRadPerDeg, place);
    double there[3];
    eraRxp(toEquinox, place, there);
    double ra = 0.0;
    double dec = 0.0;
    eraC2s(there, &ra, &dec);
    // eraC2s gives right ascensions from -pi to pi, so eraAnp first wraps them: -90 degrees is
    // looked up as 18 hours, not -6.
    return FindConstellation(boundaries, eraAnp(ra) * kHoursPerRad, dec * kDegPerRad);
}

}  // namespace orrivane::catalogue
