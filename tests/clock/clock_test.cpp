#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <tuple>

#include "clock/clock.hpp"
#include "support/machine_zone.hpp"

namespace orrivane {
namespace {

// The parts of a reading as one tuple, to compare at once.
auto Parts(const ClockReading& r) { return std::tuple(r.year, r.month, r.day, r.hour, r.minute, r.second); }

TEST(ParseClockReading, TakesOnlyTheMonthDayYearAndTwentyFourHourShape) {
    ClockReading reading;
    ASSERT_TRUE(ParseClockReading("03-05-2024 21:05:34", reading));
    EXPECT_EQ(Parts(reading), std::tuple(2024, 3, 5, 21, 5, 34));
    ASSERT_TRUE(ParseClockReading("12-31-0999 00:59:08", reading));
    EXPECT_EQ(Parts(reading), std::tuple(999, 12, 31, 0, 59, 8));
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

// Year first, then month; a century is a leap year only when it divides by 400.
TEST(DaysInMonth, GregorianMonthLengths) {
    struct Case {
        int year;
        int month;
        int days;
    };
    const Case cases[] = {{2024, 1, 31}, {2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                          {2100, 2, 28}, {2024, 4, 30}, {2024, 9, 30}, {2024, 12, 31}};
    for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

// The machine's clock shows an instant as its own zone has it, daylight
// saving included, whatever the site the reading is later taken for.
TEST(MachineReadingAt, ShowsTheInstantInTheMachinesZone) {
    constexpr std::time_t kInstant = 1709672734;        // 2024-03-05 21:05:34 UTC
    constexpr std::time_t kSummerInstant = 1719867934;  // 2024-07-01 21:05:34 UTC
    const struct {
        const char* machineZone;
        std::time_t instant;
        ClockReading reading;
    } cases[] = {
        {"UTC", kInstant, {2024, 3, 5, 21, 5, 34}},
        {"Asia/Tokyo", kInstant, {2024, 3, 6, 6, 5, 34}},
        {"America/New_York", kInstant, {2024, 3, 5, 16, 5, 34}},
        {"America/New_York", kSummerInstant, {2024, 7, 1, 17, 5, 34}},
        {"Asia/Kolkata", kInstant, {2024, 3, 6, 2, 35, 34}},
    };
    for (const auto& c : cases) {
        const MachineZone machine(c.machineZone);
        EXPECT_EQ(Parts(MachineReadingAt(c.instant)), Parts(c.reading)) << c.machineZone;
    }
}

// A test's machine zone ends with its scope: the zone before it, or no TZ
// at all, is back for the tests after it.
TEST(MachineZone, PutsTheZoneBeforeItBack) {
    constexpr std::time_t kInstant = 1709672734;
    const char* kept = std::getenv("TZ");
    const std::optional<std::string> before = kept ? std::optional<std::string>(kept) : std::nullopt;
    {
        const MachineZone outer("Asia/Tokyo");
        { const MachineZone inner("UTC"); }
        EXPECT_STREQ(std::getenv("TZ"), "Asia/Tokyo");
        EXPECT_EQ(MachineReadingAt(kInstant).hour, 6);
    }
    const char* after = std::getenv("TZ");
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, before);
}

// The system clock's reading is the machine's reading of its present
// instant, in the machine's own zone.
TEST(SystemClock, ReadsItsPresentInstantInTheMachinesZone) {
    const MachineZone machine("Asia/Kolkata");
    const SystemClock clock;
    const std::time_t before = clock.PresentInstant();
    const ClockReading reading = clock.Now();
    const std::time_t after = clock.PresentInstant();
    const auto shown = Parts(reading);
    EXPECT_TRUE(shown == Parts(MachineReadingAt(before)) || shown == Parts(MachineReadingAt(after)));
    EXPECT_LE(after - before, 1);
}

// A fixed clock reads its reading on a machine whose zone is UTC, the
// leap day and the years before 1970 included.
TEST(FixedClock, ItsPresentInstantIsItsReadingTakenAsUtc) {
    const struct {
        ClockReading reading;
        std::time_t instant;
    } cases[] = {
        {{2024, 3, 5, 21, 5, 34}, 1709672734},
        {{2024, 2, 29, 0, 0, 0}, 1709164800},
        {{1969, 12, 31, 23, 59, 59}, -1},
    };
    for (const auto& c : cases) {
        const FixedClock clock(c.reading);
        EXPECT_EQ(clock.PresentInstant(), c.instant) << c.instant;
        EXPECT_EQ(Parts(clock.Now()), Parts(c.reading)) << c.instant;
        const MachineZone machine("UTC");
        EXPECT_EQ(Parts(MachineReadingAt(clock.PresentInstant())), Parts(c.reading)) << c.instant;
    }
}

}  // namespace
}  // namespace orrivane
