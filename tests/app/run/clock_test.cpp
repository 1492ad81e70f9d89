#include <gtest/gtest.h>

#include "app/run/clock.hpp"

namespace orrivane {
namespace {

TEST(ParseClockReading, TakesOnlyTheMonthDayYearAndTwentyFourHourShape) {
    ClockReading reading;
    ASSERT_TRUE(ParseClockReading("03-05-2024 21:05:34", reading));
    EXPECT_EQ(reading.date, "03-05-2024");
    EXPECT_EQ(reading.time, "21:05:34");
    for (const char* bad : {"", "3-5-2024 21:05:34", "03-05-2024T21:05:34", "03/05/2024 21:05:34",
                            "03-05-2024 21:05", "03-05-2024 21:05:34 ", "0a-05-2024 21:05:34", "yesterday"}) {
        EXPECT_FALSE(ParseClockReading(bad, reading)) << '"' << bad << '"';
    }
}

TEST(SystemClock, ReadsInTheShapeTheRunExpects) {
    ClockReading reading;
    const ClockReading now = SystemClock().Now();
    EXPECT_TRUE(ParseClockReading(now.date + " " + now.time, reading)) << now.date << " " << now.time;
}

}  // namespace
}  // namespace orrivane
