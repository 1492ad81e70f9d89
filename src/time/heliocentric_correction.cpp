#include "time/heliocentric_correction.hpp"

#include <cmath>

#include "numeric/fixed_width_text.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

namespace {

// Degrees of the year-angle per day since January 1, 0h UT.
constexpr double kYearAnglePerDay = 0.985647332;

// A fitted series in the year-angle D (degrees) for one rectangular
// coordinate of the Sun, as light-time in minutes:
// cos((D - annualPhase) / k) * annual + cos((2 D - semiAnnualPhase) / k) * semiAnnual + constant.
struct SunSeries {
    double annualAmplitude;
    double annualPhaseDeg;
    double semiAnnualAmplitude;
    double semiAnnualPhaseDeg;
    double constant;
};

// The coordinate towards the equinox, and the one at right angles to it in
// the ecliptic, which the obliquity projects onto the equator and the pole.
constexpr SunSeries kTowardsEquinox{8.30487, 259.6, 0.06526, 266.544, 0.0475};
constexpr SunSeries kAcrossEquinox{8.307597, -10.4246, 0.0662811, -6.06585, -0.2};

// Cosine and sine of the obliquity.
constexpr double kCosObliquity = 0.91744242;
constexpr double kSinObliquity = 0.39786857;

// Light-time of one coordinate, minutes, at year-angle yearAngleDeg.
double LightMinutes(const SunSeries& series, double yearAngleDeg) {
    return std::cos((yearAngleDeg - series.annualPhaseDeg) / kRunDegreesPerRadian) * series.annualAmplitude +
           std::cos((2 * yearAngleDeg - series.semiAnnualPhaseDeg) / kRunDegreesPerRadian) *
               series.semiAnnualAmplitude +
           series.constant;
}

}  // namespace

double HeliocentricCorrection(double jd, double jdJan1, double raNewRad, double decNewRad) {
    const double yearAngle = (jd - jdJan1) * kYearAnglePerDay;
    const double towards = LightMinutes(kTowardsEquinox, yearAngle);
    const double across = LightMinutes(kAcrossEquinox, yearAngle);
    const double projection =
        std::cos(decNewRad) * kCosObliquity * std::sin(raNewRad) + std::sin(decNewRad) * kSinObliquity;
    return (across * projection + towards * std::cos(decNewRad) * std::cos(raNewRad)) / kMinutesPerDay;
}

std::string HeliocentricCorrectionFieldText(double correctionDays) {
    constexpr std::int16_t kFieldWidth = 8;
    constexpr std::int16_t kDecimals = 5;
    return FormatFixed(correctionDays, kFieldWidth, kDecimals);
}

}  // namespace orrivane
