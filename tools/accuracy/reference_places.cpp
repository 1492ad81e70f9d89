/*
 * Computes the modern reference values with ERFA. Places are turned into unit vectors, rotated by
 * matrices and turned back, so the poles and 0 h need no special handling. Mean places meet in
 * ICRS, where the light-time, observed and galactic calculations start. Functions that need the
 * Earth's ephemeris take UT and convert it to Terrestrial Time first.
 */
#include "reference_places.hpp"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

namespace orrivane::accuracy {

namespace {

// Standard atmosphere for the observed place.
constexpr double kPressureHpa = 1013.25;
constexpr double kTemperatureC = 10.0;
constexpr double kRelativeHumidity = 0.5;
constexpr double kWavelengthMicrons = 0.55;

// Kasten and Young's air-mass fit.
constexpr double kKastenYoungA = 0.50572;
constexpr double kKastenYoungB = 96.07995;  // degrees
constexpr double kKastenYoungC = 1.6364;

// The unit vector of a place.
void UnitVector(const SkyPlace& place, double p[3]) { eraS2c(place.raRad, place.decRad, p); }

// The place of a vector, right ascension from 0 up to 2 pi.
SkyPlace PlaceOf(double p[3]) {
    double ra = 0;
    double dec = 0;
    // eraC2s can give a negative angle, which eraAnp moves up a turn: -90° becomes 270°.
    eraC2s(p, &ra, &dec);
    return {eraAnp(ra), dec};
}

}  // namespace

SkyPlace PrecessMeanPlace(const TwoPartDate& from, const SkyPlace& place, const TwoPartDate& to) {
    double toFrame[3][3];
    double p[3];
    double q[3];
    // The route leads through ICRS: out of the first epoch's frame, then into the second's.
    UnitVector(MeanPlaceToIcrs(from, place), p);
    eraPmat06(to.whole, to.fraction, toFrame);
    eraRxp(toFrame, p, q);
    return PlaceOf(q);
}

SkyPlace MeanPlaceToIcrs(const TwoPartDate& at, const SkyPlace& place) {
    double frame[3][3];
    double p[3];
    double q[3];
    UnitVector(place, p);
    eraPmat06(at.whole, at.fraction, frame);
    // The matrix leads from ICRS to the mean frame; its transpose is the inverse rotation.
    eraTrxp(frame, p, q);
    return PlaceOf(q);
}

SkyPlace SunApparentPlace(const TwoPartDate& ut) {
    const TwoPartDate tt = TerrestrialTime(ut);
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(tt.whole, tt.fraction, heliocentric, barycentric);
    double toSun[3];
    // The ephemeris gives the Earth as seen from the Sun, so the sign is turned.
    eraSxp(-1.0, heliocentric[0], toSun);
    double distanceAu = 0;
    double direction[3];
    eraPn(toSun, &distanceAu, direction);
    // Earth's velocity in units of c and the reciprocal Lorentz factor.
    double velocity[3];
    eraSxp(ERFA_AULT / ERFA_DAYSEC, barycentric[1], velocity);
    const double lorentz = std::sqrt(1.0 - eraPdp(velocity, velocity));
    double aberrated[3];
    eraAb(direction, velocity, distanceAu, lorentz, aberrated);
    double npb[3][3];
    // Bias, precession and nutation come after aberration, because the velocity is given along the
    // ephemeris axes.
    eraPnm06a(tt.whole, tt.fraction, npb);
    double ofDate[3];
    eraRxp(npb, aberrated, ofDate);
    return PlaceOf(ofDate);
}

LightTimeCorrections LightTimeTo(const TwoPartDate& ut, const SkyPlace& icrs) {
    const TwoPartDate tt = TerrestrialTime(ut);
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(tt.whole, tt.fraction, heliocentric, barycentric);
    double n[3];
    UnitVector(icrs, n);
    // The Earth's position projected on the target's direction: 1 au towards it gives about +499
    // s, and at right angles 0.
    return {eraPdp(heliocentric[0], n) * ERFA_AULT, eraPdp(barycentric[0], n) * ERFA_AULT};
}

ObservedPlace ObservedPlaceOf(const SkyPlace& icrs, const TwoPartDate& ut, double longitudeDegWest,
                              double latitudeDeg) {
    double azimuth = 0;
    double zenith = 0;
    double hourAngle = 0;
    double dec = 0;
    double ra = 0;
    double equationOfOrigins = 0;
    // ERFA counts longitude positive to the east, hence the minus sign. UT1-UTC is passed as 0,
    // and the nonzero pressure switches refraction on.
    eraAtco13(icrs.raRad, icrs.decRad, 0.0, 0.0, 0.0, 0.0, ut.whole, ut.fraction, 0.0, -longitudeDegWest * ERFA_DD2R,
              latitudeDeg * ERFA_DD2R, 0.0, 0.0, 0.0, kPressureHpa, kTemperatureC, kRelativeHumidity,
              kWavelengthMicrons, &azimuth, &zenith, &hourAngle, &dec, &ra, &equationOfOrigins);
    return {azimuth, zenith};
}

GalacticPlace GalacticPlaceOf(const SkyPlace& icrs) {
    GalacticPlace galactic{};
    eraIcrs2g(icrs.raRad, icrs.decRad, &galactic.longitudeRad, &galactic.latitudeRad);
    return galactic;
}

// Gives about 1 at the zenith and 37.9 at 90°. zenithDeg must stay below 96.07995, or the power
// has a negative base and yields NaN.
double KastenYoungAirMass(double zenithDeg) {
    return 1.0 /
           (std::cos(zenithDeg * ERFA_DD2R) + kKastenYoungA * std::pow(kKastenYoungB - zenithDeg, -kKastenYoungC));
}

double SkySeparation(const SkyPlace& a, const SkyPlace& b) { return eraSeps(a.raRad, a.decRad, b.raRad, b.decRad); }

}  // namespace orrivane::accuracy
