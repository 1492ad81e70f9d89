#include "sun/sun_position.hpp"

#include <cmath>

#include "numeric/angle_functions.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/period_remainder.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

namespace {

constexpr double kEpochJd = 2442412.5;               // 1974 December 31, 0h UT
constexpr double kDaysPerRevolution = 365.25;        // the mean longitude turns once in this many days
constexpr double kLongitudeAtEpochDeg = 279.04147;   // mean ecliptic longitude at the epoch
constexpr double kPerigeeLongitudeDeg = 282.510396;  // longitude of perigee
constexpr double kEccentricity = 0.01672;
constexpr double kObliquityDeg = 23.433;
// The pi of the equation-of-centre factor 360 / pi: the rounded value that is
// also ArcCos's half turn.
constexpr double kPi = kArcCosHalfTurn;
constexpr double kFullCircleDeg = 360;
constexpr double kQuadrantDeg = 90;
constexpr std::size_t kFieldWidth = 8;

// The sun's ecliptic longitude at jd (days), degrees, in 0..360.
double EclipticLongitudeDeg(double jd) {
    const double days = jd - kEpochJd;
    // Whole turns taken off: the remainder is exact, as taking 360 off
    // one turn at a time would be, without a loop for distant dates.
    double meanLongitude = PeriodRemainder(days * kFullCircleDeg / kDaysPerRevolution, kFullCircleDeg);
    if (meanLongitude < 0) meanLongitude += kFullCircleDeg;
    double meanAnomaly = meanLongitude + kLongitudeAtEpochDeg - kPerigeeLongitudeDeg;
    if (meanAnomaly < 0) meanAnomaly += kFullCircleDeg;
    const double centre = std::sin(meanAnomaly / kSunDegreesPerRadian) * (kEccentricity * (kFullCircleDeg / kPi));
    double longitude = meanLongitude + centre + kLongitudeAtEpochDeg;
    if (longitude > kFullCircleDeg) longitude -= kFullCircleDeg;
    return longitude;
}

// Quadrant number, 1 to 4, of an ecliptic longitude in 0..360 degrees;
// 360 itself counts in the fourth.
int LongitudeQuadrant(double longitudeDeg) {
    if (longitudeDeg < kQuadrantDeg) return 1;
    if (longitudeDeg < 2 * kQuadrantDeg) return 2;
    if (longitudeDeg < 3 * kQuadrantDeg) return 3;
    return 4;
}

}  // namespace

float SunRightAscension(double jd) {
    const double longitude = EclipticLongitudeDeg(jd);
    // The arctangent lies strictly between -90 and 90 degrees; the
    // quadrants put it into the quadrant of the longitude.
    const double a =
        std::atan(std::tan(longitude / kSunDegreesPerRadian) * std::cos(kObliquityDeg / kSunDegreesPerRadian)) *
        kSunDegreesPerRadian;
    const int aQuadrant = a < 0 ? 0 : 1;
    const double raDeg = a + kQuadrantDeg * (LongitudeQuadrant(longitude) - aQuadrant);
    return PackDms(raDeg / kDegreesPerHour);
}

float SunDeclination(double jd) {
    const double longitude = EclipticLongitudeDeg(jd);
    const double s = std::sin(longitude / kSunDegreesPerRadian) * std::sin(kObliquityDeg / kSunDegreesPerRadian);
    return PackDms(ArcSin(s) * kSunDegreesPerRadian);
}

std::string SunPositionFieldText(float packed) { return CutText(BlankLedTextSingle(packed), kFieldWidth); }

}  // namespace orrivane
