// Calendar dates and instants written as scripts read them, whatever the
// process's locale.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "time/julian_date.hpp"

namespace orrivane {

// "YYYY-MM-DD", the year with at least four digits and its sign
// ("2024-03-05", "-0044-03-15"); the parts are written as they stand.
std::string IsoDateText(long long year, long long month, long long day);

// "YYYY-MM-DD" of a calendar date.
std::string IsoDateText(const CalendarDate& date);

// The date the run's Julian Date counts for a date's parts, a month or a
// day past its end carried on ("2025.1315" is 2026-01-15, "2025.0230"
// 2025-03-02); none when the run's 16-bit steps cannot hold it.
std::optional<CalendarDate> CountedDate(const CalendarDate& parts);

// "YYYY-MM-DD HH:MM:SS" of an instant.
std::string InstantText(std::chrono::sys_seconds instant);

}  // namespace orrivane
