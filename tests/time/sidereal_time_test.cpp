/*
 * Checks the local sidereal time, in hours, for a Julian Date and a longitude in degrees that
 * counts west as positive. Worked values come first, then a sweep over dates and longitudes
 * against a plain step-by-step calculation kept here as the yardstick. Longitudes beyond half a
 * turn are tested apart, because the yardstick corrects the local time by one day at most.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "time/sidereal_time.hpp"

namespace orrivane {
namespace {

// The text packs hours, minutes and seconds into one number: 18.697374 h is 18h 41m 50.54s and
// reads 18.415054.
struct SiderealCase {
    double jd;
    double longitude;
    float lst;
    const char* text;
};

// Single-precision results given to eight digits.
constexpr double kEightDigits = 5e-7;

TEST(LocalSiderealTime, WorkedValues) {
    const SiderealCase cases[] = {
        {2451545.0, 0.0, 18.69737434387207f, " 18.415054"},
        {2446895.5, 0.0, 13.179546f, " 13.104637"},  // 13h 10m 46.4s
        {2451545.0, 122.84761111153496, 10.507534f, " 10.302712"},
        {2451545.0, -150.0, 4.697374f, " 4.4150547"},  // 28.697374 lowered by 24
    };
    for (const auto& c : cases) {
        const float lst = LocalSiderealTime(c.jd, c.longitude);
        EXPECT_NEAR(lst, c.lst, kEightDigits) << c.jd << ", " << c.longitude;
        EXPECT_EQ(SiderealTimeFieldText(static_cast<double>(lst)), c.text) << c.jd << ", " << c.longitude;
    }
    EXPECT_EQ(LocalSiderealTime(2451545.0, 0.0), 18.69737434387207f);
}

TEST(LocalSiderealTime, AtZeroHoursUtTheResultIsTheGreenwichValue) {
    // jd0 = 2451544.5, T = -1.3689253935660506e-05.
    constexpr double kGreenwichAt0h = 6.664519645790463;
    // At 0h no time has passed since jd0, so the Greenwich polynomial alone remains, rounded once
    // to single precision.
    EXPECT_EQ(LocalSiderealTime(2451544.5, 0.0), static_cast<float>(kGreenwichAt0h));
    // A western longitude that takes the time below 0 is lifted by 24 hours.
    EXPECT_EQ(LocalSiderealTime(2451544.5, 150.0), static_cast<float>(kGreenwichAt0h - 150.0 / 15 + 24));
}

// The reduction into one day exactly as described: loops of 24 hours for
// the Greenwich time, one step of 24 hours for the local time.
float DescribedSiderealTime(double jd, double longitude) {
    // The 0h at or before jd: Julian Dates change at noon, so 2451545.0 gives 2451544.5.
    const double jd0 = std::floor(jd + 0.5) - 0.5;
    const double t = (jd0 - 2451545.0) / 36525.0;
    const double g = ((t * 2.5862e-05) * t) + ((t * 2400.051336907) + 6.697374558) - (((t * 1.72e-09) * t) * t);
    double s = (jd - jd0) * 24 * 1.00273790934 + g;
    while (s > 24) s -= 24;
    while (s < 0) s += 24;
    // One step is enough up to 180 degrees: s lies in 0 to 24 and the longitude moves it by 12
    // hours at most, so l lies in -12 to 36.
    double l = s - longitude / 15;
    if (l < 0) l += 24;
    if (l > 24) l -= 24;
    return static_cast<float>(l);
}

TEST(LocalSiderealTime, ReductionGivesTheSameBitsAsStepsOfADay) {
    const double longitudes[] = {-180.0, -150.0, -45.5, 0.0, 0.0001, 122.84761111153496, 180.0};
    // The step is not a whole number of days, so the time of day varies along with the date.
    for (double jd = 990923.5; jd < 5373483.5; jd += 12345.678) {
        for (const double longitude : longitudes) {
            EXPECT_EQ(LocalSiderealTime(jd, longitude), DescribedSiderealTime(jd, longitude))
                << jd << ", " << longitude;
        }
    }
}

TEST(LocalSiderealTime, LongitudesBeyondHalfATurnAreReducedIntoOneDay) {
    // At 1e300 taking off 24 does not change the double, so repeated steps of a day could never
    // bring it into range.
    for (const double longitude : {400.0, -400.0, 720.0, -1e6, 1e300}) {
        const float lst = LocalSiderealTime(2451545.0, longitude);
        EXPECT_GE(lst, 0.0f) << longitude;
        EXPECT_LE(lst, 24.0f) << longitude;
    }
    EXPECT_NEAR(LocalSiderealTime(2451545.0, 400.0), LocalSiderealTime(2451545.0, 40.0), 1e-5);
    EXPECT_NEAR(LocalSiderealTime(2451545.0, -400.0), LocalSiderealTime(2451545.0, -40.0), 1e-5);
    // An infinite longitude has no place in the day and must come out as NaN.
    EXPECT_TRUE(std::isnan(LocalSiderealTime(2451545.0, std::numeric_limits<double>::infinity())));
}

}  // namespace
}  // namespace orrivane
