// A calendar of nights: for each evening date of a range, the night that
// the planner plans for an instant inside it, without its samples, and the
// night's hours of darkness.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "night/night_plan.hpp"
#include "night/night_request.hpp"

namespace orrivane::night {

// The most evening dates a calendar takes: ten years.
inline constexpr int kMostCalendarDates = 3660;

// A span of time within a night.
struct TimeSpan {
    NightInstant from, to;
};

// One night of a calendar.  Its plan is PlanNight's for the span's middle
// (to the whole second) as the observation instant, samples left out; the
// Moon's illumination at that instant is the plan's `illuminationAtTime`.
struct CalendarNight {
    NightPlan plan;
    double darkHours = 0.0;          // the sun below the twilight altitude, hours
    double moonFreeDarkHours = 0.0;  // of them, with the Moon below the horizon
    // Each target's spans above the altitude limit within the night, and
    // its Moon-free dark spans above it (those of its moonFreeDarkHours),
    // in the order of the targets.
    std::vector<std::vector<TimeSpan>> aboveLimit;
    std::vector<std::vector<TimeSpan>> moonFree;
};

// What every night of a calendar shares: the site, the range of evening
// dates, the settings and the targets' names, for the writers' headers.
struct CalendarSettings {
    SiteReport site;
    NightDate first, last;
    double twilightAltitudeDeg = 0.0;
    double minAltitudeDeg = 0.0;
    double moonSeparationDeg = 0.0;
    std::vector<std::string> targetNames;  // in the request's order
};

struct CalendarInput;

// The nights whose span starts on a local date from `first` to `last`
// (both included), at the request's site and for its targets; the
// request's date and time are not used.  Every span is a row, polar days
// and nights with their states; a night is named by the local date at its
// start, so that a date the zone skipped has no row of its own and the
// night across it is named by the evening before.  Planning is shared by
// threads: each call of PlanDates keeps its own store of the series.
class NightCalendar {
public:
    // Reads and checks the request; throws NightInputError naming the
    // input, kDate when the range is reversed, longer than
    // kMostCalendarDates or outside the planner's years.
    NightCalendar(const NightRequest& request, const NightDate& first, const NightDate& last);

    // The number of evening dates from `first` to `last`.
    int DateCount() const;

    const CalendarSettings& Settings() const;

    // Plans the nights of the evening dates `firstDate` to `firstDate +
    // count - 1` (counted from 0 at `first`), in time order, handing each to
    // `each` as it is done; the Sun's and the Moon's series are shared by
    // abutting nights.
    void PlanDates(int firstDate, int count, const std::function<void(CalendarNight&&)>& each) const;

private:
    std::shared_ptr<const CalendarInput> input_;
    CalendarSettings settings_;
    std::int64_t firstDay_ = 0;  // days from 1970-01-01
    int dateCount_ = 0;
};

// Every night of the calendar, from its first evening date to its last, in time order.
std::vector<CalendarNight> AllNights(const NightCalendar& calendar);

}  // namespace orrivane::night
