/*
 * Moves a star by adding its angular motion, as a small vector tangent to the sky, to its unit
 * vector, then turns the sum back into angles.
 */
#include "catalogue/proper_motion.hpp"

#include <erfa.h>

#include <cmath>
#include <numbers>

namespace orrivane::catalogue {

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kDegPerRad = 180.0 / std::numbers::pi;
constexpr double kRadPerMas = kRadPerDeg / 3.6e6;

}  // namespace

SkyPlace PlaceAtEpoch(const CatalogueObject& object, double julianYear) {
    if (!object.motion) return {object.raDeg, object.decDeg};
    const double ra = object.raDeg * kRadPerDeg;
    const double dec = object.decDeg * kRadPerDeg;
    const double years = julianYear - kCatalogueEpoch;
    // The unit vector to the star and its motion on the sky, along the
    // directions of growing right ascension and declination.
    const double toward[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    const double east[3] = {-std::sin(ra), std::cos(ra), 0.0};
    const double north[3] = {-std::sin(dec) * std::cos(ra), -std::sin(dec) * std::sin(ra), std::cos(dec)};
    // East has unit length, so the rate is taken as motion on the sky: at declination 60, 10
    // arcseconds along it change the right ascension by about 20.
    const double alongRa = object.motion->raMasPerYear * kRadPerMas * years;
    const double alongDec = object.motion->decMasPerYear * kRadPerMas * years;
    double moved[3];
    for (int i = 0; i < 3; ++i) moved[i] = toward[i] + alongRa * east[i] + alongDec * north[i];
    double raMoved = 0.0;
    double decMoved = 0.0;
    // The sum is slightly longer than 1, but eraC2s uses only its direction. eraAnp then keeps a
    // star that crosses 0 degrees westward just under 360.
    eraC2s(moved, &raMoved, &decMoved);
    return {eraAnp(raMoved) * kDegPerRad, decMoved * kDegPerRad};
}

}  // namespace orrivane::catalogue
