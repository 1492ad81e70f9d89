/*
 * Holds the angle functions to exact doubles: every table row is compared with EXPECT_EQ, so a
 * different half turn or another order of arithmetic can fail it. The constants differ by function
 * and are part of the expected results: AngleFromXY builds on 3.14159265358959, ArcSin and ArcCos
 * on 1.5707963268 and 3.1415926535. EXPECT_NEAR serves only beside the y axis, where the general
 * formula meets the special case for x = 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numeric/angle_functions.hpp"

namespace orrivane {
namespace {

struct XYCase {
    double x;
    double y;
    double angle;
};

// Angles run from 0 towards a full turn, never negative. With h = 3.14159265358959, (-1, 1) gives
// h - 0.7853981633974483 and (1, -1) gives 2h - 0.7853981633974483 = 5.497787143781732.
TEST(AngleFromXY, QuadrantsFollowTheOwnHalfTurn) {
    const XYCase cases[] = {
        {1.0, 1.0, 0.7853981633974483},   {-1.0, 1.0, 2.356194490192142},  // not 3pi/4 = 2.356194490192345
        {-1.0, -1.0, 3.9269908169870384}, {1.0, -1.0, 5.497787143781732}, {1.0, 0.0, 0.0},
        {-1.0, 0.0, 3.14159265358959},
    };
    for (const auto& c : cases) EXPECT_EQ(AngleFromXY(c.x, c.y), c.angle) << c.x << ", " << c.y;
}

// With x = 0 the sign of y alone decides, however small y is, and -0.0 counts as 0.
TEST(AngleFromXY, ZeroXGivesAQuarterOrThreeQuarterTurn) {
    const XYCase cases[] = {
        {0.0, 1.0, 3.14159265358959 / 2.0},
        {0.0, 1e-300, 3.14159265358959 / 2.0},
        {-0.0, 2.0, 3.14159265358959 / 2.0},
        {0.0, -1.0, 3.14159265358959 + 3.14159265358959 / 2.0},
        {0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(AngleFromXY(c.x, c.y), c.angle) << c.x << ", " << c.y;
    // Close to the axis the general formula lands next to these.
    EXPECT_NEAR(AngleFromXY(1e-12, 1.0), 3.14159265358959 / 2.0, 1e-11);
    EXPECT_NEAR(AngleFromXY(1e-12, -1.0), 3.14159265358959 * 1.5, 1e-11);
}

struct ArcCase {
    double x;
    double angle;
};

TEST(ArcSin, WorkedValues) {
    const ArcCase cases[] = {
        {0.5, 0.5235987755982989},
        {-0.5, -0.5235987755982989},
        {0.0, 0.0},
    };
    for (const auto& c : cases) EXPECT_EQ(ArcSin(c.x), c.angle) << c.x;
}

// 1.0000000000000002 is the next double above 1; there 1 - x * x is negative, and its square root
// would be NaN.
TEST(ArcSin, ArgumentsAtOrAHairBeyondOneGiveAQuarterTurn) {
    const ArcCase cases[] = {
        {1.0, 1.5707963268},
        {-1.0, -1.5707963268},
        {1.0000000000000002, 1.5707963268},
        {-1.0000000000000002, -1.5707963268},
    };
    for (const auto& c : cases) EXPECT_EQ(ArcSin(c.x), c.angle) << c.x;
}

// Negative arguments count back from 3.1415926535: for -0.5 that is 3.1415926535 -
// 1.0471975511965976. Near 0 the result snaps to 1.5707963268, at 5e-9 still but no longer at
// 2e-8.
TEST(ArcCos, WorkedValues) {
    const ArcCase cases[] = {
        {0.5, 1.0471975511965976},
        {-0.5, 2.0943951023034026},  // exact 2pi/3 is 2.0943951023931957
        {1.0, 0.0},
        {-1.0, 3.1415926535},
        {0.0, 1.5707963268},
        {5e-9, 1.5707963268},
        {-5e-9, 1.5707963268},
        {2e-8, 1.5707963067948967},
    };
    for (const auto& c : cases) EXPECT_EQ(ArcCos(c.x), c.angle) << c.x;
}

TEST(ArcCos, ArgumentsAHairBeyondOneAreTakenAsOne) {
    const ArcCase cases[] = {
        {1.0000000000000002, 0.0},
        {-1.0000000000000002, 3.1415926535},
    };
    for (const auto& c : cases) EXPECT_EQ(ArcCos(c.x), c.angle) << c.x;
}

// NaN equals nothing, itself included, so these need isnan.
TEST(AngleFunctions, NotANumberPassesThrough) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(AngleFromXY(nan, 1.0)));
    EXPECT_TRUE(std::isnan(AngleFromXY(1.0, nan)));
    EXPECT_TRUE(std::isnan(ArcSin(nan)));
    EXPECT_TRUE(std::isnan(ArcCos(nan)));
}

}  // namespace
}  // namespace orrivane
