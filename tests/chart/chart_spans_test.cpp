// The chart's time axis and background: hour ticks where the local clock
// shows a whole hour, in any offset and across a daylight-saving change, and
// the sun's bands with their boundaries where the altitude crosses -0.8333,
// -6, -12 and -18 degrees.
#include <gtest/gtest.h>

#include "chart/hour_ticks.hpp"
#include "chart/sun_bands.hpp"
#include "plan_fixture.hpp"

namespace orrivane::chart {
namespace {

constexpr double kHoursTolerance = 1e-6;

TEST(LocalHourTicks, StandWhereTheLocalClockShowsAWholeHour) {
    struct Case {
        const char* name;
        int offsetMinutes;
        double firstHours;  // the first sample, hours after the starting noon
        double firstTick;   // hours after the starting noon
    };
    // Samples start at 16:23 local; in a zone of whole hours the first tick
    // is 17:00 local, 37 minutes later.  The noon itself is 12:00 local in
    // any zone, so a half-hour zone ticks at the same places.
    for (const Case& c :
         {Case{"whole hours", -480, 4.0 + 23.0 / 60.0, 5.0}, Case{"half-hour zone", 330, 4.0 + 23.0 / 60.0, 5.0},
          Case{"on a whole hour", -480, 5.0, 5.0}}) {
        FixtureNight night;
        night.offsetMinutes = [&c](double) { return c.offsetMinutes; };
        night.firstHours = c.firstHours;
        night.sampleCount = 19;  // three hours at 10 minutes
        const std::vector<HourTick> ticks = LocalHourTicks(FixturePlan(night), 1);
        ASSERT_GE(ticks.size(), 3u) << c.name;
        EXPECT_NEAR(ticks[0].hours, c.firstTick, kHoursTolerance) << c.name;
        EXPECT_EQ(ticks[0].label, "17h") << c.name;
        EXPECT_NEAR(ticks[1].hours, c.firstTick + 1.0, kHoursTolerance) << c.name;
        EXPECT_EQ(ticks[1].label, "18h") << c.name;
    }
}

TEST(LocalHourTicks, RunPastMidnightAndSkipOddHoursWhenAskedForEveryOther) {
    FixtureNight night;
    night.firstHours = 6.0;          // 18:00 local
    night.sampleCount = 13 * 6 + 1;  // to 07:00 local
    std::vector<std::string> labels;
    for (const HourTick& tick : LocalHourTicks(FixturePlan(night), 2)) labels.push_back(tick.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"18h", "20h", "22h", "00h", "02h", "04h", "06h"}));
}

TEST(LocalHourTicks, FollowTheNewClockAfterADaylightSavingChange) {
    // Clocks go forward one hour at 14 hours after noon (02:00 local).
    FixtureNight night;
    night.offsetMinutes = [](double hours) { return hours < 14.0 ? 60 : 120; };
    night.firstHours = 12.0;  // 00:00 local
    night.sampleCount = 4 * 6 + 1;
    std::vector<std::string> labels;
    std::vector<double> places;
    for (const HourTick& tick : LocalHourTicks(FixturePlan(night), 1)) {
        labels.push_back(tick.label);
        places.push_back(tick.hours);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"00h", "01h", "03h", "04h", "05h"}));
    EXPECT_NEAR(places[2], 14.0, kHoursTolerance);
}

TEST(SunBands, PartTheNightWhereTheSunCrossesEachTwilightAltitude) {
    // The sun goes down 5 degrees an hour from 30 degrees at noon: sunset at
    // 6.16666 hours, civil dusk at 7.2, nautical at 8.4, astronomical at 9.6.
    FixtureNight night;
    night.sampleCount = 60;  // 4 to 14 hours after noon
    const std::vector<SunBand> bands = SunBands(FixturePlan(night));
    ASSERT_EQ(bands.size(), 5u);
    const double boundaries[] = {4.0, 6.16666, 7.2, 8.4, 9.6, 4.0 + 59.0 / 6.0};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        EXPECT_EQ(bands[i].state, static_cast<SunState>(i));
        EXPECT_NEAR(bands[i].fromHours, boundaries[i], 1e-4) << i;
        EXPECT_NEAR(bands[i].toHours, boundaries[i + 1], 1e-4) << i;
    }
}

TEST(SunBands, KeepEveryStateWhenOneStepPassesSeveral) {
    // Two-hour samples: the sun falls 10 degrees a step, so one step passes
    // from civil twilight straight into astronomical twilight and on.
    FixtureNight night;
    night.stepMinutes = 120.0;
    night.sampleCount = 6;
    std::vector<SunState> states;
    for (const SunBand& band : SunBands(FixturePlan(night))) states.push_back(band.state);
    EXPECT_EQ(states, (std::vector<SunState>{SunState::kDay, SunState::kCivil, SunState::kNautical,
                                             SunState::kAstronomical, SunState::kNight}));
}

TEST(SunBands, AreOneDayBandWhenTheSunNeverSets) {
    FixtureNight night;
    night.sunAltDeg = [](double hours) { return 5.0 + hours / 10.0; };
    const std::vector<SunBand> bands = SunBands(FixturePlan(night));
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].state, SunState::kDay);
}

TEST(SunStateAt, TakesEachBoundaryAltitudeAsTheLowerState) {
    struct Case {
        double altitudeDeg;
        SunState state;
    };
    for (const Case& c :
         {Case{0.0, SunState::kDay}, Case{-0.8333, SunState::kDay}, Case{-0.84, SunState::kCivil},
          Case{-6.0, SunState::kCivil}, Case{-6.01, SunState::kNautical}, Case{-12.5, SunState::kAstronomical},
          Case{-18.01, SunState::kNight}, Case{-90.0, SunState::kNight}}) {
        EXPECT_EQ(SunStateAt(c.altitudeDeg), c.state) << c.altitudeDeg;
    }
}

}  // namespace
}  // namespace orrivane::chart
