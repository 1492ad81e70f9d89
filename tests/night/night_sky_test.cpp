// The night's sky: the interpolated Earth and Moon against ERFA's series
// called at the instant itself, and a leap second inside the night.
#include <gtest/gtest.h>

#include <cmath>

#include "night/internal/night_sky.hpp"

namespace orrivane::night {
namespace {

constexpr double kArcsecPerRad = 206264.80624709636;
const Site kPalomar{116.865, 33.356, 1712.0};

// The angle (arcsec) between two vectors.
double ArcsecBetween(const double a[3], const double b[3]) {
    return eraSepp(const_cast<double*>(a), const_cast<double*>(b)) * kArcsecPerRad;
}

TEST(NightSky, InterpolatedSunAndMoonMatchTheSeriesBetweenNodes) {
    const double from = 2460375.3333;  // 2024-03-05 12:00 PST
    const NightSky sky = BuildNightSky(kPalomar, from, from + 1.0);
    for (const double jd : {from + 0.0521, from + 0.4437, from + 0.9163}) {
        const double tt = jd + TtMinusUtcS(sky, jd) / 86400.0;
        double heliocentric[2][3], barycentric[2][3], moon[2][3];
        eraEpv00(tt, 0.0, heliocentric, barycentric);
        eraMoon98(tt, 0.0, moon);
        const eraASTROM frame = FrameAt(sky, jd);
        // Undo the frame's rotation to compare directions in ICRS axes.
        double sunIcrs[3], moonIcrs[3];
        const CirsPlace sun = SunCirs(sky, frame, jd);
        eraTrxp(const_cast<double(*)[3]>(frame.bpn), const_cast<double*>(sun.geocentric.data()), sunIcrs);
        const double antiEarth[3] = {-heliocentric[0][0], -heliocentric[0][1], -heliocentric[0][2]};
        // The apparent sun differs from the geometric one by the aberration (about 20.5").
        EXPECT_NEAR(ArcsecBetween(sunIcrs, antiEarth), 20.5, 0.5) << jd;
        const CirsPlace moonPlace = MoonCirs(sky, frame, jd);
        eraTrxp(const_cast<double(*)[3]>(frame.bpn), const_cast<double*>(moonPlace.geocentric.data()), moonIcrs);
        // Light time (about 1.3 s of the Moon's motion) and aberration nearly cancel.
        EXPECT_LT(ArcsecBetween(moonIcrs, moon[0]), 1.5) << jd;
    }
}

TEST(NightSky, LeapSecondAtTheUtcMidnightInsideTheNight) {
    // The night of 2016-12-31 in California: 2017-01-01 0h UTC falls at 16:00 local.
    const double from = 2457754.3333;
    const NightSky sky = BuildNightSky(kPalomar, from, from + 1.0);
    EXPECT_EQ(TtMinusUtcS(sky, 2457754.4999), 36.0 + 32.184);
    EXPECT_EQ(TtMinusUtcS(sky, 2457754.5001), 37.0 + 32.184);
    EXPECT_FALSE(sky.leapSecondsDubious);
}

TEST(NightSky, YearsOutsideTheLeapSecondTableAreDubious) {
    EXPECT_TRUE(BuildNightSky(kPalomar, 2433282.5, 2433283.5).leapSecondsDubious);  // 1950
    EXPECT_TRUE(BuildNightSky(kPalomar, 2469807.5, 2469808.5).leapSecondsDubious);  // 2050
}

}  // namespace
}  // namespace orrivane::night
