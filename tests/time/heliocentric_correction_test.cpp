/*
 * Checks the heliocentric correction, a time in days, against worked values and against its two
 * series taken apart. Positions are chosen so that one part of the sum drops out: right ascension
 * 0 on the equator leaves the first series, a pole leaves the second. The correction also goes
 * through the text function, whose fixed-width field is compared character by character.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/legacy_constants.hpp"
#include "time/heliocentric_correction.hpp"

namespace orrivane {
namespace {

constexpr double kJd = 2451545.0;
constexpr double kJdJan1 = 2451544.5;
// Corrections given to eleven significant digits.
constexpr double kTolerance = 5e-11;

double Radians(double degrees) { return degrees / kRunDegreesPerRadian; }

struct CorrectionCase {
    double jd;
    double raHours;
    double decDeg;
    double correction;
    const char* text;
};

TEST(HeliocentricCorrection, WorkedValues) {
    const CorrectionCase cases[] = {
        {kJd, 0.0, 0.0, -0.0010603789, " -.00106"},  // only the first series
        {kJd, 6.0, 0.0, 0.0051115680, "  .00511"},   {kJd, 18.0, 0.0, -0.0051115680, " -.00511"},
        {kJd, 12.0, 56.0, 0.0024307179, "  .00243"}, {2451624.0, 0.0, 0.0, -0.0057483027, " -.00575"},
    };
    for (const auto& c : cases) {
        // Right ascension goes from hours to degrees (times 15) before it becomes radians. At 12h,
        // +56 degrees the sum is 1.5269456 * cos 56 + 3.19211 * sin 56 = 3.50024 light-minutes,
        // and 1440 minutes to the day make it 0.0024307.
        const double correction = HeliocentricCorrection(c.jd, kJdJan1, Radians(c.raHours * 15), Radians(c.decDeg));
        EXPECT_NEAR(correction, c.correction, kTolerance) << c.jd << ", " << c.raHours << "h, " << c.decDeg;
        EXPECT_EQ(HeliocentricCorrectionFieldText(correction), c.text) << c.raHours << "h, " << c.decDeg;
    }
}

TEST(HeliocentricCorrection, AtAPoleOnlyTheProjectedSecondSeriesRemains) {
    constexpr double kSecondSeries = 8.0230189;  // light-minutes at this date
    const double expected = kSecondSeries * 0.39786857 / 1440;
    EXPECT_NEAR(HeliocentricCorrection(kJd, kJdJan1, 1.0, Radians(90.0)), expected, 1e-10);
    EXPECT_NEAR(HeliocentricCorrection(kJd, kJdJan1, 1.0, Radians(-90.0)), -expected, 1e-10);
}

TEST(HeliocentricCorrection, TheYearAngleIsNotReducedToAYear) {
    // 400 days on, the cosines see 394 degrees, 34 degrees beyond a turn.
    const double late = HeliocentricCorrection(kJdJan1 + 400, kJdJan1, 0.0, 0.0);
    const double angle = 400 * 0.985647332;
    const double firstSeries = std::cos((angle - 259.6) / kRunDegreesPerRadian) * 8.30487 +
                               std::cos((2 * angle - 266.544) / kRunDegreesPerRadian) * 0.06526 + 0.0475;
    // Compared exactly: taking 360 degrees off the angle first could change the last bits.
    EXPECT_EQ(late, firstSeries / 1440);
}

TEST(HeliocentricCorrectionFieldText, SmallCorrectionsInFixedPoint) {
    // A target at right angles to the Sun's direction: tan(ra) = -A / (E cos e).
    const double ra = std::atan(1.5269456 / (8.0230189 * 0.91744242));
    const double tiny = HeliocentricCorrection(kJd, kJdJan1, ra, 0.0);
    EXPECT_LT(std::fabs(tiny), 1e-6);
    // A value that rounds to zero keeps a 0 before the point, while other fractions drop it; the
    // width stays at eight characters.
    EXPECT_EQ(HeliocentricCorrectionFieldText(tiny), " 0.00000");
    EXPECT_EQ(HeliocentricCorrectionFieldText(0.0000049), " 0.00000");
    EXPECT_EQ(HeliocentricCorrectionFieldText(0.0000051), "  .00001");
    EXPECT_EQ(HeliocentricCorrectionFieldText(-0.0000051), " -.00001");
    EXPECT_EQ(HeliocentricCorrectionFieldText(0.00005), "  .00005");
}

}  // namespace
}  // namespace orrivane
