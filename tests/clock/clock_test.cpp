/*
 * Checks that clock text is split into a date and a time, that an instant is shown in the
 * machine's zone, and that the system clock's own reading passes the same parser. The zone tests
 * change TZ for the whole process through scoped MachineZone objects, so later tests rely on those
 * scopes ending.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "clock/clock.hpp"
#include "support/machine_zone.hpp"

namespace orrivane {
namespace {

TEST(ParseClockReading, TakesOnlyTheMonthDayYearAndTwentyFourHourShape) {
    ClockReading reading;
    ASSERT_TRUE(ParseClockReading("03-05-2024 21:05:34", reading));
    EXPECT_EQ(reading.date, "03-05-2024");
    EXPECT_EQ(reading.time, "21:05:34");
    for (const char* bad : {"", "3-5-2024 21:05:34", "03-05-2024T21:05:34", "03/05/2024 21:05:34", "03-05-2024 21:05",
                            "03-05-2024 21:05:34 ", "0a-05-2024 21:05:34", "yesterday"}) {
        EXPECT_FALSE(ParseClockReading(bad, reading)) << '"' << bad << '"';
    }
}

// The Gregorian leap rule decides 29 February: 2000 divides by 400 and has one, 1900 does not.
// Hour 24 and second 60 are refused, while year 0000 is taken.
TEST(ParseClockReading, TakesOnlyRealDatesAndTimes) {
    ClockReading reading;
    for (const char* good :
         {"02-29-2024 00:00:00", "12-31-1999 23:59:59", "01-01-0000 12:00:00", "02-29-2000 01:02:03"}) {
        EXPECT_TRUE(ParseClockReading(good, reading)) << good;
    }
    for (const char* bad : {"13-05-2024 21:05:34", "00-05-2024 21:05:34", "02-30-2024 21:05:34", "02-29-2023 21:05:34",
                            "02-29-1900 21:05:34", "04-31-2024 21:05:34", "03-00-2024 21:05:34", "03-05-2024 24:00:00",
                            "03-05-2024 21:60:34", "03-05-2024 21:05:60"}) {
        EXPECT_FALSE(ParseClockReading(bad, reading)) << bad;
    }
}

// The machine's clock shows an instant as its own zone has it, daylight
// saving included, whatever the site the reading is later taken for.
TEST(MachineReadingAt, ShowsTheInstantInTheMachinesZone) {
    constexpr std::time_t kInstant = 1709672734;        // 2024-03-05 21:05:34 UTC
    constexpr std::time_t kSummerInstant = 1719867934;  // 2024-07-01 21:05:34 UTC
    const struct {
        const char* machineZone;
        std::time_t instant;
        const char* date;
        const char* time;
    } cases[] = {
        {"UTC", kInstant, "03-05-2024", "21:05:34"},
        {"Asia/Tokyo", kInstant, "03-06-2024", "06:05:34"},
        {"America/New_York", kInstant, "03-05-2024", "16:05:34"},
        {"America/New_York", kSummerInstant, "07-01-2024", "17:05:34"},
        {"Asia/Kolkata", kInstant, "03-06-2024", "02:35:34"},
    };
    for (const auto& c : cases) {
        const MachineZone machine(c.machineZone);
        const ClockReading reading = MachineReadingAt(c.instant);
        EXPECT_EQ(reading.date, c.date) << c.machineZone;
        EXPECT_EQ(reading.time, c.time) << c.machineZone;
    }
}

// A test's machine zone ends with its scope: the zone before it, or no TZ
// at all, is back for the tests after it.
TEST(MachineZone, PutsTheZoneBeforeItBack) {
    constexpr std::time_t kInstant = 1709672734;
    const char* kept = std::getenv("TZ");
    // The text is copied because a pointer from getenv may not outlive a change of the
    // environment. An empty optional keeps an unset TZ apart from one set to an empty text.
    const std::optional<std::string> before = kept ? std::optional<std::string>(kept) : std::nullopt;
    {
        const MachineZone outer("Asia/Tokyo");
        { const MachineZone inner("UTC"); }
        EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
        // The converted time is checked too, since a restored variable alone would not show that
        // the time functions follow it.
        EXPECT_EQ(MachineReadingAt(kInstant).time, "06:05:34");
    }
    const char* after = std::getenv("TZ");
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, before);
}

TEST(SystemClock, ReadsInTheShapeTheRunExpects) {
    ClockReading reading;
    const ClockReading now = SystemClock().Now();
    EXPECT_TRUE(ParseClockReading(now.date + " " + now.time, reading)) << now.date << " " << now.time;
}

}  // namespace
}  // namespace orrivane
