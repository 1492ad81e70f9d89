// The month lines of a calendar: for each local month and target, the
// nights that offered at least a number of hours, and the best of them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "night/night_calendar.hpp"

namespace orrivane::night {

// The hours a night offers a target (index into the request's targets):
// its Moon-free dark hours above the altitude limit.
double TargetHours(const CalendarNight& night, std::size_t target);

// One target over one month: how many nights offered at least the wanted
// hours, and the night that offered the most (the first of equals); none
// when no night offered any.
struct MonthTarget {
    int goodNights = 0;
    std::optional<NightDate> bestDate;
    double bestHours = 0.0;
};

struct MonthSummary {
    int year = 0;
    int month = 0;  // 1 to 12, of the nights' evening dates
    int nights = 0;
    std::vector<MonthTarget> targets;  // in the request's order
};

// "2024-03".
std::string MonthText(const MonthSummary& month);

// Gathers the nights, in time order, into months of their evening dates.
class MonthSummaries {
public:
    MonthSummaries(std::size_t targetCount, double minHours);

    // Counts the night in; gives the month before it when the night starts a new one.
    std::optional<MonthSummary> Add(const CalendarNight& night);

    // The last month, once every night was added; none when there were no nights.
    std::optional<MonthSummary> Finish();

private:
    std::size_t targetCount_;
    double minHours_;
    std::optional<MonthSummary> current_;
};

}  // namespace orrivane::night
