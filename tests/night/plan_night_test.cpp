// The shape of a night's plan: its span, its samples, and what targets share.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "night/plan_night.hpp"
#include "palomar_request.hpp"

namespace orrivane::night {
namespace {

// Each test plans a night from PalomarRequest with a few fields changed, then checks relations
// within the plan instead of a reference table: the noon-to-noon span, samples tied to the sun's
// events, and target summaries that agree with those samples. Here the rule for the date is pinned
// at its edge: 03:00 on 22 March belongs to the night of the 21st, while 12:00 on the 22nd already
// opens the next one.
TEST(PlanNight, EarlyMorningBelongsToTheEveningsNight) {
    const NightPlan plan = PlanNight(PalomarRequest("2024.0322", "3"));
    EXPECT_EQ(plan.night.date, "2024-03-21");
    EXPECT_EQ(plan.night.from.local, "2024-03-21T12:00:00-08:00");
    EXPECT_EQ(plan.night.to.local, "2024-03-22T12:00:00-08:00");
    EXPECT_EQ(plan.observation.local, "2024-03-22T03:00:00-08:00");
    EXPECT_EQ(PlanNight(PalomarRequest("2024.0322", "12")).night.date, "2024-03-22");
}

TEST(PlanNight, SamplesRunFromAnHourBeforeSunsetToAnHourAfterSunriseOnWholeSteps) {
    NightRequest request = PalomarRequest("2024.0305", "22");
    request.stepMinutes = 15;
    const NightPlan plan = PlanNight(request);
    ASSERT_EQ(plan.sun.sunset.state, EventState::kInstant);
    ASSERT_FALSE(plan.samples.empty());
    const double step = 15.0 / 1440.0;
    // The first sample is the first whole step at or after an hour before sunset. With sunset at
    // 17:50 the limit is 16:50, and 15-minute steps counted from noon give 17:00.
    EXPECT_GE(plan.samples.front().when.jd, plan.sun.sunset.when.jd - 1.0 / 24.0);
    EXPECT_LT(plan.samples.front().when.jd, plan.sun.sunset.when.jd - 1.0 / 24.0 + step);
    EXPECT_LE(plan.samples.back().when.jd, plan.sun.sunrise.when.jd + 1.0 / 24.0);
    EXPECT_GT(plan.samples.back().when.jd, plan.sun.sunrise.when.jd + 1.0 / 24.0 - step);
    for (const NightSample& sample : plan.samples) {
        // Steps count from the span's start, not from sunset, so the samples fall on round local
        // times.
        const double steps = (sample.when.jd - plan.night.from.jd) / step;
        EXPECT_NEAR(steps, std::round(steps), 1e-6);
        ASSERT_EQ(sample.targets.size(), 1u);
    }
    // Character 14 is where the minutes start in 2024-03-05T17:00:00-08:00.
    EXPECT_EQ(plan.samples.front().when.local.substr(14), "00:00-08:00") << plan.samples.front().when.local;
}

TEST(PlanNight, DarkHoursAndBestAgreeWithTheSamples) {
    NightRequest request = PalomarRequest("2024.0305", "22");
    request.stepMinutes = 1;
    const NightPlan plan = PlanNight(request);
    const TargetReport& target = plan.targets[0];
    double sampledHours = 0.0;
    double highest = -90.0;
    for (const NightSample& sample : plan.samples) {
        if (sample.sunAltDeg >= plan.twilightAltitudeDeg) continue;
        highest = std::max(highest, sample.targets[0].altDeg);
        // With a step of one minute, each dark sample above the limit stands for a sixtieth of an
        // hour.
        if (sample.targets[0].altDeg > plan.minAltitudeDeg) sampledHours += 1.0 / 60.0;
    }
    // Counting samples can miss by up to about a minute at each end of a stretch, hence two
    // minutes.
    EXPECT_NEAR(target.darkHoursAboveLimit, sampledHours, 2.0 / 60.0);
    ASSERT_TRUE(target.best.has_value());
    // The best instant may fall between samples, so it can be higher than all of them but not
    // lower. The sky turns 0.25 degrees a minute, which bounds the excess.
    EXPECT_GE(target.best->altitudeDeg, highest - 1e-6);
    EXPECT_LT(target.best->altitudeDeg, highest + 0.3);  // a minute's motion at most
}

// Packed H.MMSS text of decimal hours in [0, 24).
std::string PackedHours(double hours) {
    // Rounding can reach a full day: 23.99999 hours gives 86400 s, which wraps to 0.0000 instead
    // of 24.0000. 5.5 hours gives 5.3000.
    const long seconds = std::lround(hours * 3600.0) % 86400;
    char text[32];
    std::snprintf(text, sizeof text, "%ld.%02ld%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

TEST(PlanNight, TwoTransitsInTheSpanGiveTheOneNearerMidnight) {
    // A target of RA 0h finds where the sky stands; the target whose
    // transit comes three minutes after the span's noon transits again
    // a minute before the next noon, farther from midnight.
    NightRequest request = PalomarRequest("2024.0921", "22");
    request.targets[0] = {"probe", "0", "10", "2000"};
    const NightPlan probe = PlanNight(request);
    const double fromJd = probe.night.from.jd;
    const double sinceTransitDays = fromJd + 3.0 / 1440.0 - probe.targets[0].transit.event.when.jd;
    // The right ascension on the meridian is the sidereal time since RA 0h crossed it. If the
    // probe transits 12 h after noon, the wait is -11.95 h, or -11.98 sidereal; adding 48 keeps
    // fmod from going negative and gives 12.02 h.
    const double ra = std::fmod(sinceTransitDays * 24.0 * 1.0027379 + 48.0, 24.0);
    request.targets[0] = {"noon", PackedHours(ra), "10", "2000"};
    const NightPlan plan = PlanNight(request);
    const TargetEvent& transit = plan.targets[0].transit;
    ASSERT_EQ(transit.event.state, EventState::kInstant);
    ASSERT_EQ(transit.also.size(), 1u);
    EXPECT_NEAR((transit.event.when.jd - fromJd) * 1440.0, 3.0, 0.1);
    EXPECT_LT(std::fabs(transit.event.when.jd - plan.night.midnight.jd),
              std::fabs(transit.also[0].jd - plan.night.midnight.jd));
    // Transits recur after 23 h 56 min 4 s, so two fit in a 24-hour span only when the first comes
    // within its first four minutes; three minutes leaves room at both ends.
    EXPECT_NEAR(transit.also[0].jd - transit.event.when.jd, 1.0 / 1.0027379, 1e-4);
}

TEST(PlanNight, NoTwilightDarknessLeavesNoBestInstant) {
    NightRequest request = PalomarRequest("2024.0621", "23");
    // At this latitude the midsummer sun stays about 2 degrees up at its lowest, so it never nears
    // -18 either.
    request.latitude = "69";
    const NightPlan plan = PlanNight(request);
    EXPECT_EQ(plan.sun.astronomicalDusk.state, EventState::kAlwaysAbove);
    EXPECT_FALSE(plan.targets[0].best.has_value());
    EXPECT_EQ(plan.targets[0].darkHoursAboveLimit, 0.0);
    // The sun never sets: the samples cover the whole span.
    EXPECT_NEAR(plan.samples.front().when.jd, plan.night.from.jd, 1e-9);
    EXPECT_NEAR(plan.samples.back().when.jd, plan.night.to.jd, 1e-9);
}

TEST(PlanNight, AirMassOnlyAboveTheHorizon) {
    const NightPlan plan = PlanNight(PalomarRequest("2024.0305", "22"));
    for (const NightSample& sample : plan.samples) {
        const TargetPlace& place = sample.targets[0];
        // Presence follows the apparent altitude, so a target that refraction lifts over the
        // horizon has an air mass though its true altitude is negative.
        EXPECT_EQ(place.airmass.has_value(), place.apparentAltDeg >= 0.0) << sample.when.local;
        if (place.airmass && place.apparentAltDeg > 80.0) {
            EXPECT_NEAR(*place.airmass, 1.0, 0.02);
        }
    }
}

TEST(PlanNight, YearsBeyondLeapSecondTableWarn) {
    const NightPlan plan = PlanNight(PalomarRequest("2090.0305", "22"));
    // Exactly one warning is expected, even though the whole night lies outside the table; the
    // assertion also guards the index below.
    ASSERT_EQ(plan.warnings.size(), 1u);
    EXPECT_NE(plan.warnings[0].find("2090"), std::string::npos);
    EXPECT_TRUE(PlanNight(PalomarRequest("2024.0305", "22")).warnings.empty());
}

}  // namespace
}  // namespace orrivane::night
