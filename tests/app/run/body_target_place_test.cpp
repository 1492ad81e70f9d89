// A body as the run's target: the run's instant read from the fields as
// the run reads them, the body's place there written as the fields take
// it, and the words of its note.
#include <gtest/gtest.h>

#include "app/run/body_target_place.hpp"
#include "app/run/night_request_fields.hpp"
#include "app/run/target_place_texts.hpp"
#include "dated_fields.hpp"
#include "night/plan_night.hpp"

namespace orrivane {
namespace {

TEST(RunInstantOf, IsTheRunsUniversalInstantWithTheZonesOffset) {
    const struct {
        const char* date;
        const char* time;
        const char* zone;
        double jd;
        std::int64_t offsetEastS;
    } cases[] = {
        {"2025.0116", "23", "7", 2460692.75, -7 * 3600},           // local evening, next UT day
        {"2024.0621", "1.30", "-10", 2460482.1458333, 10 * 3600},  // east of Greenwich, previous UT day
        {"0", "12", "0", 2460375.3788657, 0},                      // a date of 0 takes the clock's date and time
    };
    for (const auto& c : cases) {
        const std::optional<night::NightInstant> instant = RunInstantOf(WithDate(c.date, c.time, c.zone), kTestClock);
        ASSERT_TRUE(instant) << c.date;
        EXPECT_NEAR(instant->jd, c.jd, 1e-6) << c.date;
        EXPECT_EQ(instant->offsetEastS, c.offsetEastS) << c.date;
    }
    EXPECT_FALSE(RunInstantOf(WithDate("2025.0116", "23", "40000"), kTestClock));
}

// The fields get the planner's own place of the body at the run's
// instant: the legacy reading of the date, time and zone meets the
// planner's reading of the same texts.
TEST(PutBodyPlace, FillsThePlannersPlaceAtTheRunsInstant) {
    for (const char* name : {"Mars", "Moon", "Venus"}) {
        FieldTexts fields = WithDate("2025.0116", "23.1530", "7");
        const night::Body body = night::BodyNamed(name).value();
        PutBodyPlace(body, RunInstantOf(fields, kTestClock)->jd, fields);
        const night::NightPlan plan =
            night::PlanNight(NightRequestOfFields(WithDate("2025.0116", "23.1530", "7"), name));
        ASSERT_EQ(plan.targets.size(), 1U);
        const night::MeanPlace& planned = plan.targets[0].place;
        EXPECT_EQ(fields[kRightAscensionField], PackedHoursText(planned.raDeg)) << name;
        EXPECT_EQ(fields[kDeclinationField], PackedDegreesText(planned.decDeg)) << name;
        EXPECT_EQ(fields[kAboveEpochField], "2000") << name;
    }
    FieldTexts untouched = DefaultFieldTexts();
    EXPECT_THROW(PutBodyPlace(night::Body::kMars, 2400000.5, untouched), night::NightInputError);
    EXPECT_EQ(untouched, DefaultFieldTexts());
}

TEST(BodyMovesText, NamesTheInstantAtItsOffsetOrInUtc) {
    const night::NightInstant evening{2460692.75, -7 * 3600};
    EXPECT_EQ(BodyMovesText(night::Body::kMars, evening), "Mars moves: its place is for 2025-01-16 23:00 local time");
    EXPECT_EQ(BodyMovesUtcText(night::Body::kMoon, evening.jd), "Moon moves: its place is for 2025-01-17 06:00 UTC");
}

}  // namespace
}  // namespace orrivane
