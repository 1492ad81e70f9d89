/*
 * Computes where a target stands in the observer's sky, in a chain of functions that share no
 * state. The hour angle goes into the cosine of the zenith angle, which feeds both the air mass
 * and the zenith angles; the azimuth then needs the true zenith angle, not the refracted one, and
 * the same hour angle. The field texts format the results.
 */
#include "coords/horizontal_coords.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numeric/angle_functions.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

namespace {

// Air mass from the secant s of the zenith angle, u = s - 1:
// s - 0.0018167 u - 0.002875 u^2 - 0.0008083 u^3.
constexpr double kAirMassLinear = 0.0018167;
constexpr double kAirMassSquare = 0.002875;
constexpr double kAirMassCube = 0.0008083;

// Refraction: no correction where |tan z| exceeds this (near the horizon);
// otherwise z - 0.00029287 tan z + 3.243e-07 tan^3 z, radians.
constexpr double kRefractionTangentLimit = 100;
constexpr double kRefractionLinearRad = 0.00029287;
constexpr double kRefractionCubeRad = 3.243e-07;

constexpr std::size_t kHourAngleWidth = 8;
constexpr std::size_t kAirMassWidth = 7;
constexpr std::size_t kZenithAngleWidth = 9;
constexpr std::size_t kAzimuthWidth = 9;
constexpr const char* kNoAirMassText = " none";

// A cosine that rounding may have pushed a hair beyond +-1, taken back to it.
double ClampedCosine(double cosine) { return std::clamp(cosine, -1.0, 1.0); }

}  // namespace

double HourAngleDeg(double lstHours, double raNewRad) {
    // A sidereal time of 1 hour and a right ascension of 345 degrees give -330, not 30; the
    // functions below use only its sine and cosine, so whole turns do not matter there.
    return lstHours * kDegreesPerHour - raNewRad * kRunDegreesPerRadian;
}

double CosZenith(double latitudeDeg, double decNewRad, double hourAngleDeg) {
    const double latitudeRad = latitudeDeg / kRunDegreesPerRadian;
    return ClampedCosine(std::sin(latitudeRad) * std::sin(decNewRad) +
                         std::cos(decNewRad) * std::cos(latitudeRad) * std::cos(hourAngleDeg / kRunDegreesPerRadian));
}

double AirMass(double cosZenith) {
    if (cosZenith == 0) return std::numeric_limits<double>::infinity();
    const double s = 1 / cosZenith;
    const double u = s - 1;
    // At the zenith u is 0 and the result is exactly 1; for a cosine of 0.5, s is 2, u is 1 and
    // the result is about 1.9945.
    return ((s - u * kAirMassLinear) - u * (u * kAirMassSquare)) - u * (u * (u * kAirMassCube));
}

ZenithAngles ZenithAngle(double cosZenith) {
    const double zenith = ArcCos(cosZenith);
    const double t = std::tan(zenith);
    if (std::fabs(t) > kRefractionTangentLimit) return {zenith, zenith};
    // At 45 degrees t is 1, so the apparent angle is about 0.00029255 radians, one minute of arc,
    // smaller than the true one.
    return {zenith, (zenith - t * kRefractionLinearRad) + t * (t * (t * kRefractionCubeRad))};
}

double Azimuth(double latitudeDeg, double decNewRad, double zenithRad, double hourAngleDeg) {
    const double sinZenith = std::sin(zenithRad);
    // Straight overhead the quotient below would divide by zero.
    if (sinZenith == 0) return 0;
    const double latitudeRad = latitudeDeg / kRunDegreesPerRadian;
    const double quotient =
        (std::sin(decNewRad) - std::cos(zenithRad) * std::sin(latitudeRad)) / (sinZenith * std::cos(latitudeRad));
    const double azimuth = ArcCos(ClampedCosine(quotient));
    // The arc cosine covers only the eastern half circle. A positive sine puts the target west of
    // the meridian, so the angle is mirrored: 70 degrees becomes 290. Testing the sine also sorts
    // an hour angle of -330 correctly, as 30.
    if (std::sin(hourAngleDeg / kRunDegreesPerRadian) > 0) return kAzimuthFullTurn - azimuth;
    return azimuth;
}

std::string HourAngleFieldText(double hourAngleDeg) {
    return CutText(BlankLedTextSingle(PackDms(hourAngleDeg / kDegreesPerHour)), kHourAngleWidth);
}

std::string AirMassFieldText(double airMass) {
    // Catches the infinity that AirMass returns for a target on the horizon.
    if (!std::isfinite(airMass)) return kNoAirMassText;
    return BlankLedTextCut(airMass, kAirMassWidth);
}

std::string ZenithAngleFieldText(double apparentZenithRad) {
    const double packedDegrees = static_cast<double>(PackDms(apparentZenithRad * kRunDegreesPerRadian));
    return BlankLedTextCut(packedDegrees, kZenithAngleWidth);
}

std::string AzimuthFieldText(double azimuthRad) {
    return CutText(BlankLedTextSingle(PackDms(azimuthRad * kRunDegreesPerRadian)), kAzimuthWidth);
}

}  // namespace orrivane
