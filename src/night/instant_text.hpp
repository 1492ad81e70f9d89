// The texts of the planner's instants and dates, made by the writers of its
// reports, the events table and the chart: an instant's local clock at the
// offset it carries and its UTC clock, rounded to the nearest second,
// whatever the process locale.
#pragma once

#include <cstdint>
#include <string>

#include "night/night_plan.hpp"

namespace orrivane::night {

// The whole second nearest to an instant, counted from 1970-01-01 0h UTC.
std::int64_t NearestUnixSecond(double jd);

// The local calendar date and clock of an instant at its offset, to the
// nearest second.
struct LocalClock {
    NightDate date;
    int hour = 0, minute = 0, second = 0;
};
LocalClock LocalClockOf(const NightInstant& instant);

// "2024-03-05".
std::string DateText(const NightDate& date);

// "+05:30", "-08:00": an offset east of Greenwich in seconds; "-00:44:30"
// when the offset has seconds, so that a local text reads back to its instant.
std::string OffsetText(std::int64_t offsetEastS);

// "2024-03-05T18:01:20-08:00", for scripts.
std::string LocalIsoText(const NightInstant& instant);

// "2024-03-06T02:01:20Z".
std::string UtcIsoText(const NightInstant& instant);

// "2024-03-05 18:01:20-08:00", for readers.
std::string LocalReadableText(const NightInstant& instant);

// "2024-03-05 18:01", the local date and the clock's minute.
std::string LocalMinuteText(const NightInstant& instant);

// "-07:00", the offset of an instant whose local clock time shows twice
// (the clocks going back repeat its hour), which a clock text needs to
// tell the instant; "" for any other instant.
std::string RepeatedClockOffsetText(const NightInstant& instant);

// "18:01:20", the local clock, with the offset where the clock shows the
// time twice: "01:30:00-07:00".
std::string ClockText(const NightInstant& instant);

// "18:01", the local clock's minute alone.
std::string ClockMinuteText(const NightInstant& instant);

}  // namespace orrivane::night
