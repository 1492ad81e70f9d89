#include <gtest/gtest.h>

#include <cmath>

#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "sun/sun_position.hpp"

namespace orrivane {
namespace {

struct SunCase {
    double jd;
    double raHours;
    const char* packedRaText;  // 7-digit text of the packed right ascension
    const char* raField;
    double decDeg;
    const char* decField;
};

TEST(SunPosition, WorkedDates) {
    const SunCase cases[] = {
        // 2000 January 1, 12h UT.
        {2451545.0, 18.739575, " 18.44225", " 18.4422", -23.041201, "-23.0228"},
        // The epoch of the mean longitude itself, 1974 December 31, 0h UT.
        {2442412.5, 18.647544, " 18.38512", " 18.3851", -23.132629, "-23.0757"},
        // 1968 May 24, 0h UT: before the epoch, the mean longitude is brought up into range.
        {2440000.5, 4.061096, " 4.033995", " 4.03399", 20.745340, " 20.4443"},
    };
    // The tolerances are one step of a single-precision packed value near 20.
    for (const auto& c : cases) {
        const float ra = SunRightAscension(c.jd);
        const float dec = SunDeclination(c.jd);
        EXPECT_NEAR(UnpackDms(static_cast<double>(ra)).decimal, c.raHours, 6e-6) << c.jd;
        EXPECT_EQ(BlankLedTextSingle(ra), c.packedRaText) << c.jd;
        EXPECT_EQ(SunPositionFieldText(ra), c.raField) << c.jd;
        EXPECT_NEAR(UnpackDms(static_cast<double>(dec)).decimal, c.decDeg, 6e-6) << c.jd;
        EXPECT_EQ(SunPositionFieldText(dec), c.decField) << c.jd;
    }
    EXPECT_EQ(BlankLedTextSingle(SunDeclination(2451545.0)), "-23.02283");
}

// Across four years in steps of an hour the right ascension never goes
// negative, stays below 24 hours and only ever increases, apart from the
// one wrap from 24 to 0 each year: the quadrant rule puts the arctangent
// in the quadrant of the longitude at every boundary.
TEST(SunPosition, RightAscensionRunsOnThroughEveryQuadrant) {
    const double start = 2451544.5;
    double previous = UnpackDms(static_cast<double>(SunRightAscension(start))).decimal;
    int wraps = 0;
    for (int hour = 1; hour <= 4 * 8766; ++hour) {
        const double jd = start + hour / 24.0;
        const double ra = UnpackDms(static_cast<double>(SunRightAscension(jd))).decimal;
        ASSERT_GE(ra, 0.0) << jd;
        ASSERT_LT(ra, 24.0) << jd;
        if (ra < previous) {
            ++wraps;
            EXPECT_GT(previous, 23.9) << jd;
            EXPECT_LT(ra, 0.1) << jd;
        }
        previous = ra;
    }
    EXPECT_EQ(wraps, 4);
}

TEST(SunPosition, DeclinationStaysWithinTheObliquity) {
    for (int day = -4000; day <= 4000; day += 7) {
        const double dec = UnpackDms(static_cast<double>(SunDeclination(2451545.0 + day))).decimal;
        EXPECT_LE(std::fabs(dec), 23.433 + 1e-6) << day;
    }
}

// Whole turns of the mean longitude come off in one step, so distant dates
// are as quick as near ones and still give a place on the sky.
TEST(SunPosition, DistantDatesGiveAPlaceInRange) {
    for (double jd : {1e12, -1e12, 5e15}) {
        const double ra = UnpackDms(static_cast<double>(SunRightAscension(jd))).decimal;
        const double dec = UnpackDms(static_cast<double>(SunDeclination(jd))).decimal;
        EXPECT_TRUE(ra >= 0 && ra < 24) << jd;
        EXPECT_LE(std::fabs(dec), 23.433 + 1e-6) << jd;
    }
}

}  // namespace
}  // namespace orrivane
