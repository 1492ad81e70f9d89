/*
 * Checks the parser that turns one line of text into a clock reading, first its shape, then its
 * calendar and time ranges, and finally uses it to judge what the system clock returns.
 */
#include <gtest/gtest.h>

#include "app/run/clock.hpp"

namespace orrivane {
namespace {

TEST(ParseClockReading, TakesOnlyTheMonthDayYearAndTwentyFourHourShape) {
    ClockReading reading;
    ASSERT_TRUE(ParseClockReading("03-05-2024 21:05:34", reading));
    EXPECT_EQ(reading.date, "03-05-2024");
    EXPECT_EQ(reading.time, "21:05:34");
    // Each text departs from the shape in its own way, such as a missing zero, another separator,
    // missing seconds or a trailing blank.
    for (const char* bad : {"", "3-5-2024 21:05:34", "03-05-2024T21:05:34", "03/05/2024 21:05:34", "03-05-2024 21:05",
                            "03-05-2024 21:05:34 ", "0a-05-2024 21:05:34", "yesterday"}) {
        EXPECT_FALSE(ParseClockReading(bad, reading)) << '"' << bad << '"';
    }
}

TEST(ParseClockReading, TakesOnlyRealDatesAndTimes) {
    ClockReading reading;
    // Includes the edges that must pass: the leap day of 2000, the year 0000 and the last second
    // of a day.
    for (const char* good :
         {"02-29-2024 00:00:00", "12-31-1999 23:59:59", "01-01-0000 12:00:00", "02-29-2000 01:02:03"}) {
        EXPECT_TRUE(ParseClockReading(good, reading)) << good;
    }
    // 1900 has no leap day, and neither hour 24 nor second 60 is taken.
    for (const char* bad : {"13-05-2024 21:05:34", "00-05-2024 21:05:34", "02-30-2024 21:05:34", "02-29-2023 21:05:34",
                            "02-29-1900 21:05:34", "04-31-2024 21:05:34", "03-00-2024 21:05:34", "03-05-2024 24:00:00",
                            "03-05-2024 21:60:34", "03-05-2024 21:05:60"}) {
        EXPECT_FALSE(ParseClockReading(bad, reading)) << bad;
    }
}

// The current time cannot be predicted, so only its form is tested.
TEST(SystemClock, ReadsInTheShapeTheRunExpects) {
    ClockReading reading;
    const ClockReading now = SystemClock().Now();
    EXPECT_TRUE(ParseClockReading(now.date + " " + now.time, reading)) << now.date << " " << now.time;
}

}  // namespace
}  // namespace orrivane
