// The crossing search on curves whose crossings are known exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "night/internal/crossing_search.hpp"

namespace orrivane::night {
namespace {

constexpr double kSecond = kSecondDays;

// A day-long sinusoid: altitude 40 cos(2 pi t), extrema at whole and half days.
double Sinusoid(double jd) { return 40.0 * std::cos(2.0 * std::numbers::pi * jd); }

TEST(FindCrossings, SinusoidCrossingsBetweenItsExtremaToOneSecond) {
    const std::vector<Crossing> found = FindCrossings(Sinusoid, 20.0, 0.0, 1.0, {0.5});
    ASSERT_EQ(found.size(), 2u);
    // cos(2 pi t) = 0.5 at t = 1/6 (falling) and 5/6 (rising).
    EXPECT_NEAR(found[0].jd, 1.0 / 6.0, kSecond);
    EXPECT_FALSE(found[0].rising);
    EXPECT_NEAR(found[1].jd, 5.0 / 6.0, kSecond);
    EXPECT_TRUE(found[1].rising);
}

TEST(FindCrossings, GrazingPeakSecondsAboveTheLevelGivesBothCrossings) {
    // A peak at t = 0.5 that rises 1e-7 deg above the level: the curve is
    // above it for only a few seconds either side of the peak.
    const auto peak = [](double jd) { return -100.0 * (jd - 0.5) * (jd - 0.5) + 1e-7; };
    const std::vector<Crossing> found = FindCrossings(peak, 0.0, 0.0, 1.0, {0.5});
    ASSERT_EQ(found.size(), 2u);
    const double half = std::sqrt(1e-9);  // days from the peak to each crossing (about 2.7 s)
    EXPECT_NEAR(found[0].jd, 0.5 - half, kSecond);
    EXPECT_NEAR(found[1].jd, 0.5 + half, kSecond);
    EXPECT_TRUE(found[0].rising);
    EXPECT_FALSE(found[1].rising);
}

TEST(FindCrossings, PeakJustBelowTheLevelHasNone) {
    const auto peak = [](double jd) { return -100.0 * (jd - 0.5) * (jd - 0.5) - 1e-7; };
    EXPECT_TRUE(FindCrossings(peak, 0.0, 0.0, 1.0, {0.5}).empty());
}

TEST(FindCrossings, NoExtremaMeansOneBracketOverTheSpan) {
    const auto line = [](double jd) { return jd * 10.0 - 3.0; };
    const std::vector<Crossing> found = FindCrossings(line, 0.0, 0.0, 1.0, {});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].jd, 0.3, kSecond);
}

TEST(FindRateExtrema, FindsTheTurnsOfASlowlyDriftingWobble) {
    // As the sun at latitude 89.9: a drift of 0.4 deg a day and a daily wobble
    // of 0.1 deg; the turns lie where 0.4 = 0.1 * 2 pi sin(2 pi t), far from
    // the wobble's own extrema at whole and half days.
    const auto polar = [](double jd) { return 0.4 * jd + 0.1 * std::cos(2.0 * std::numbers::pi * jd); };
    const std::vector<double> turns = FindRateExtrema(polar, 0.0, 1.0, 1.0 / 12.0);
    ASSERT_EQ(turns.size(), 2u);
    const double phase = std::asin(0.4 / (0.2 * std::numbers::pi)) / (2.0 * std::numbers::pi);
    EXPECT_NEAR(turns[0], phase, 2.0 * kSecond);
    EXPECT_NEAR(turns[1], 0.5 - phase, 2.0 * kSecond);
}

TEST(FindRateExtrema, MonotoneCurveHasNone) {
    const auto rising = [](double jd) { return 1.0 + 0.4 * jd + 0.01 * std::cos(2.0 * std::numbers::pi * jd); };
    EXPECT_TRUE(FindRateExtrema(rising, 0.0, 1.0, 1.0 / 12.0).empty());
}

}  // namespace
}  // namespace orrivane::night
