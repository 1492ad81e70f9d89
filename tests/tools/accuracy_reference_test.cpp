// The modern references against values worked out independently (with
// astropy 5.2, and the published sidereal time at J2000.0), so that the
// errors the tool reports belong to the legacy results, not to a reference
// called the wrong way round.
#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include "legacy_run.hpp"
#include "reference_places.hpp"
#include "reference_time.hpp"

namespace orrivane::accuracy {
namespace {

constexpr double kArcsecondDeg = 1.0 / 3600.0;
constexpr double kHoursPerDegree = 1.0 / 15.0;

double RaHours(const SkyPlace& p) { return p.raRad * ERFA_DR2D * kHoursPerDegree; }
double DecDegrees(const SkyPlace& p) { return p.decRad * ERFA_DR2D; }

// Catalogue place 12h 34m, +56° 28′ (ICRS).
const SkyPlace kTarget{(12.0 + 34.0 / 60.0) * 15.0 * ERFA_DD2R, (56.0 + 28.0 / 60.0) * ERFA_DD2R};

TEST(AccuracyReference, SunApparentPlaceAgreesWithAstropy) {
    struct Case {
        UtInstant ut;
        double raHours;
        double decDegrees;
    };
    const Case cases[] = {
        {{2000, 1, 1, 12, 0, 0.0f}, 18.75189263894919, -23.032429623883242},
        {{1950, 6, 15, 3, 0, 0.0f}, 5.524528838593485, 23.286256509049124},
        {{2080, 9, 30, 18, 30, 0.0f}, 12.521488415447028, -3.3755919650070236},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ut.year);
        const SkyPlace sun = SunApparentPlace(ReferenceJulianDate(c.ut));
        EXPECT_NEAR(RaHours(sun), c.raHours, 0.1 * kArcsecondDeg * kHoursPerDegree);
        EXPECT_NEAR(DecDegrees(sun), c.decDegrees, 0.1 * kArcsecondDeg);
    }
}

TEST(AccuracyReference, TerrestrialTimeFollowsTheLeapSecondTable) {
    // 32.184 s before 1960 (no leap seconds yet), 32.184 + 37 s from 2017 on.
    const TwoPartDate before = TerrestrialTime(ReferenceJulianDate({1950, 6, 15, 3, 0, 0.0f}));
    const TwoPartDate after = TerrestrialTime(ReferenceJulianDate({2080, 9, 30, 18, 30, 0.0f}));
    EXPECT_NEAR(before.Days(), 2433447.6253725, 1e-8);
    EXPECT_NEAR(after.Days(), 2481038.271634074, 1e-8);
}

TEST(AccuracyReference, MeanSiderealTimeAtJ2000) {
    // 18h 41m 50.54841s at 2000 January 1, 12h UT1.
    const double gmst = GreenwichMeanSiderealHours(ReferenceJulianDate({2000, 1, 1, 12, 0, 0.0f}));
    EXPECT_NEAR(gmst, 18.0 + 41.0 / 60.0 + 50.54841 / 3600.0, 0.001 / 3600.0);
}

TEST(AccuracyReference, LightTimesAgreeWithAstropy) {
    const LightTimeCorrections c = LightTimeTo(ReferenceJulianDate({2024, 3, 17, 22, 12, 32.0f}), kTarget);
    EXPECT_NEAR(c.heliocentricSeconds, 276.68950077200924, 0.001);
    EXPECT_NEAR(c.barycentricSeconds, 278.3969933737976, 0.001);
}

TEST(AccuracyReference, ObservedPlaceAgreesWithAstropyWithWestLongitudesPositive) {
    // Site 122° 50.8′ W, 53° 45.5′ N at sea level, standard atmosphere.
    const ObservedPlace seen = ObservedPlaceOf(kTarget, ReferenceJulianDate({2024, 3, 17, 22, 12, 32.0f}),
                                               122.0 + 50.8 / 60.0, 53.0 + 45.5 / 60.0);
    EXPECT_NEAR(seen.azimuthRad * ERFA_DR2D, 10.268864004075764, 2 * kArcsecondDeg);
    EXPECT_NEAR(90.0 - seen.zenithRad * ERFA_DR2D, 21.056233334711628, 2 * kArcsecondDeg);
}

TEST(AccuracyReference, KastenYoungAirMass) {
    // The fit's published values: 0.9997 at the zenith, 37.92 at the horizon.
    EXPECT_NEAR(KastenYoungAirMass(0.0), 0.9997, 0.0001);
    EXPECT_NEAR(KastenYoungAirMass(90.0), 37.92, 0.01);
}

TEST(AccuracyReference, PrecessionRoundTripAndCatalogueFrame) {
    // 2000.0 to 2100.0 and back returns the place; the J2000.0 mean place is
    // the ICRS up to the frame bias (under 0.03″).
    const SkyPlace there = PrecessMeanPlace(JulianEpochDate(2000.0), kTarget, JulianEpochDate(2100.0));
    const SkyPlace back = PrecessMeanPlace(JulianEpochDate(2100.0), there, JulianEpochDate(2000.0));
    EXPECT_LT(SkySeparation(back, kTarget) * ERFA_DR2AS, 1e-6);
    EXPECT_LT(SkySeparation(MeanPlaceToIcrs(JulianEpochDate(2000.0), kTarget), kTarget) * ERFA_DR2AS, 0.03);
}

TEST(AccuracyReference, PackedFieldsReadAsAnObserverReadsThem) {
    struct Case {
        const char* text;
        double units;
    };
    const Case cases[] = {
        {" 12.31406", 12.0 + 31.0 / 60.0 + 40.6 / 3600.0},
        {"-.1640263", -(16.0 / 60.0 + 40.263 / 3600.0)},
        {" 5.019999", 5.0 + 2.0 / 60.0},                    // 01m 99.99s: the whole minute a hair low
        {"-73.55999", -(73.0 + 56.0 / 60.0)},               // the same in degrees
        {" 4.599999", 5.0},                                 // the carry reaches the whole units
        {" 4.595999", 4.0 + 59.0 / 60.0 + 59.99 / 3600.0},  // 59.99 s stand as they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(PackedFieldValue(c.text), c.units, 1e-9);
    }
    EXPECT_TRUE(ExponentCutAway(0.000176505));
    EXPECT_FALSE(ExponentCutAway(0.0));
    EXPECT_FALSE(ExponentCutAway(0.5));
}

}  // namespace
}  // namespace orrivane::accuracy
