#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "coords/precession.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/legacy_refusal.hpp"
#include "numeric/packed_dms.hpp"

namespace orrivane {
namespace {

constexpr double kQuarterTurn = 1.5707963267948966;

// The typed right ascension (packed hours) and declination (packed
// degrees) in radians, as the calculation run makes them.
double TypedRaRad(double packedHours) { return UnpackDms(packedHours).decimal * 15 / kRunDegreesPerRadian; }
double TypedDecRad(double packedDegrees) { return UnpackDms(packedDegrees).decimal / kRunDegreesPerRadian; }

struct PrecessionCase {
    double packedRa;
    double packedDec;
    double fromEpoch;
    double toEpoch;
    const char* raText;
    const char* decText;
};

TEST(Precess, FieldsOfTheWorkedPositions) {
    const PrecessionCase cases[] = {
        {12.34, 56.28, 2000.0, 1950.0, " 12.31406", " 56.44300"},
        {12.34, 56.28, 1950.0, 2000.0, " 12.36184", " 56.11314"},
        // The right ascension comes out negative and is lifted by a full turn;
        // a negative packed value below 1 has no zero before the point.
        {0.0, 0.0, 2000.0, 1950.0, " 23.57262", "-.1640263"},
    };
    for (const auto& c : cases) {
        const RaDec moved = Precess(c.fromEpoch, TypedRaRad(c.packedRa), TypedDecRad(c.packedDec), c.toEpoch);
        EXPECT_EQ(PrecessedRaFieldText(moved.raRad), c.raText) << c.packedRa << " " << c.fromEpoch;
        EXPECT_EQ(PrecessedDecFieldText(moved.decRad), c.decText) << c.packedDec << " " << c.fromEpoch;
    }
}

TEST(Precess, NegativeRightAscensionIsLiftedByTheRoundedFullTurn) {
    EXPECT_EQ(Precess(2000.0, 0.0, 0.0, 1950.0).raRad, 6.272001430861358);
}

struct EqualEpochCase {
    double raRad;
    double decRad;
    double epoch;
    double raShift;
};

// With no turn only rounding moves the position, except for the rounded
// turns: in the left half-plane the half turn 3.14159265 moves the right
// ascension by about -3.6e-9 radians, and in the fourth quadrant the full
// turn 6.2831853 moves it by about -7.2e-9.
TEST(Precess, EqualEpochsGiveTheInputUpToTheRoundedTurns) {
    const double halfTurnShift = 3.14159265 - 3.141592653589793;
    const double fullTurnShift = 6.2831853 - 6.283185307179586;
    const EqualEpochCase cases[] = {
        {0.5, 0.3, 2000.0, 0.0},
        {1.0, 1.5, 1950.0, 0.0},
        {2.0, 0.9, 2000.0, halfTurnShift},
        {3.5, -0.4, 1875.0, halfTurnShift},
        {5.9, -1.2, 1875.0, fullTurnShift},
    };
    for (const auto& c : cases) {
        const RaDec same = Precess(c.epoch, c.raRad, c.decRad, c.epoch);
        EXPECT_NEAR(same.raRad - c.raRad, c.raShift, 1e-13) << c.raRad;
        EXPECT_NEAR(same.decRad, c.decRad, 1e-15) << c.decRad;
    }
}

struct PoleCase {
    double decDeg;
    double epoch;
};

// 90 degrees typed at 1875.0 or 2000.0 has a sine of exactly 1 and no turn
// at the constellation and galactic stages; at 1006.0 the rounding of the
// turn matrix puts the vector a hair beyond the pole.  Either way the
// declination is a quarter turn and the right ascension 0, never NaN.
TEST(Precess, PositionAtOrBeyondThePoleGivesQuarterTurn) {
    const PoleCase cases[] = {
        {90.0, 1875.0}, {90.0, 2000.0}, {-90.0, 1875.0}, {-90.0, 2000.0}, {90.0, 1006.0}, {-90.0, 1006.0},
    };
    for (const auto& c : cases) {
        const RaDec pole = Precess(c.epoch, 1.0, c.decDeg / kRunDegreesPerRadian, c.epoch);
        EXPECT_EQ(pole.raRad, 0.0) << c.decDeg << " " << c.epoch;
        EXPECT_EQ(pole.decRad, std::copysign(kQuarterTurn, c.decDeg)) << c.decDeg << " " << c.epoch;
        EXPECT_EQ(PrecessedDecFieldText(pole.decRad), c.decDeg > 0 ? " 90" : "-90");
        EXPECT_EQ(PrecessedRaFieldText(pole.raRad), " 0");
    }
}

struct PlaneCase {
    double toEpoch;
    double raRad;
    double decRad;
    double expectedRaRad;
};

// Positions found so that the turned vector has x exactly 0: the right
// ascension is a quarter turn for y > 0 and the rounded full turn less a
// quarter turn for y < 0, as x a hair above 0 would give.
TEST(Precess, TurnedVectorOnThePlaneXZero) {
    const PlaneCase cases[] = {
        {1800.0, 0.75, -1.5453216883591727, kQuarterTurn},
        {1800.0, 4.75, 0.35200895591874964, 6.2831853 - kQuarterTurn},
        {1000.0, 2.0, 1.1271180845482573, kQuarterTurn},
        {1000.0, 5.5, -1.3916187656479466, 6.2831853 - kQuarterTurn},
    };
    for (const auto& c : cases) {
        const RaDec moved = Precess(2000.0, c.raRad, c.decRad, c.toEpoch);
        EXPECT_EQ(moved.raRad, c.expectedRaRad) << c.raRad;
        EXPECT_TRUE(std::isfinite(moved.decRad)) << c.raRad;
    }
}

TEST(Precess, ResultsStayFiniteAndInRangeForFiniteInput) {
    const double big = std::numeric_limits<double>::max() / 4;
    const double angles[] = {0.0,  -0.0,  1e-300, 1.5707963267948966, -1.5707963267948966, 3.14159265358979,
                             1e10, -1e300};
    const double epochs[] = {2000.0, 1875.0, -1e6, 1e6, big, -big};
    for (double ra : angles) {
        for (double dec : angles) {
            for (double from : epochs) {
                for (double to : epochs) {
                    const RaDec moved = Precess(from, ra, dec, to);
                    EXPECT_TRUE(moved.raRad >= 0 && moved.raRad < 6.2831854)
                        << ra << " " << dec << " " << from << " " << to;
                    EXPECT_TRUE(std::fabs(moved.decRad) <= kQuarterTurn)
                        << ra << " " << dec << " " << from << " " << to;
                }
            }
        }
    }
}

// Epochs so large that their sum or difference overflows cannot be
// precessed between; the run refuses them instead of showing NaN.
TEST(Precess, EpochsBeyondDoubleRangeAreRefused) {
    const double max = std::numeric_limits<double>::max();
    EXPECT_THROW(Precess(max, 0.1, 0.1, -max), LegacyRefusal);
    EXPECT_THROW(Precess(max, 0.1, 0.1, max), LegacyRefusal);
    EXPECT_THROW(Precess(-max, 0.1, 0.1, -max), LegacyRefusal);
}

TEST(PrecessedFieldText, ShowsTheDoubleHeldPackedValue) {
    // 22.1232 packed is held as 22.123199462890625, so digits beyond single
    // precision show; 12.35 likewise reads 12.35000.
    EXPECT_EQ(PrecessedRaFieldText(UnpackDms(22.1232).decimal * 15 / kRunDegreesPerRadian), " 22.12319");
    EXPECT_EQ(PrecessedRaFieldText(UnpackDms(12.35).decimal * 15 / kRunDegreesPerRadian), " 12.35000");
    EXPECT_EQ(PrecessedDecFieldText(UnpackDms(-52.41).decimal / kRunDegreesPerRadian), "-52.40999");
}

}  // namespace
}  // namespace orrivane
