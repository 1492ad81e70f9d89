// The columns of the observability chart: for each night of a calendar, the
// sun's bands, the Moon's time above the horizon and each target's time
// above the altitude limit, on the local clock.  It places what the planner
// returns and holds no astronomy.
#pragma once

#include <vector>

#include "chart/sun_bands.hpp"
#include "night/night_calendar.hpp"

namespace orrivane::chart {

// A span of one column, in hours of the local clock since the noon of the
// night's evening date: 6 is 18:00, 14 is 02:00 the next morning.  A span
// across a clock change keeps both ends on their own clock, so the nights
// after the change stand an hour higher or lower: a step, not a gap.
struct ClockSpan {
    double fromHours = 0.0;
    double toHours = 0.0;
};

struct NightsChartColumn {
    night::NightDate date;
    std::vector<SunBand> sun;  // from the span's start to its end, in time order, on the local clock
    std::vector<ClockSpan> moonUp;
    std::vector<double> twilight;  // the sun at the twilight altitude: its dusk, then its dawn, where it crosses
    std::vector<std::vector<ClockSpan>> targets;   // above the limit, in the order of the targets
    std::vector<std::vector<ClockSpan>> moonFree;  // Moon-free and dark above the limit, likewise
};

// Hours of the local clock since the noon of `evening` at an instant.
double ClockHoursSinceEveningNoon(const night::NightDate& evening, const night::NightInstant& instant);

// The column of one night: the sun's state between its events (day, civil,
// nautical and astronomical twilight, night, each level's dusk and dawn or
// its state), the dusk and dawn of the request's twilight altitude, which
// bound the dark hours, the Moon's spans above the horizon from its rises and sets,
// and the targets' spans above the limit and Moon-free in the dark.
NightsChartColumn NightsChartColumnOf(const night::CalendarNight& night);

// The local clock hours the chart shows: from an hour before the earliest
// sunset to an hour after the latest sunrise, held to the span from noon to
// noon (0 to 24); all of it when the sun never sets or never rises.
ClockSpan ShownClockHours(const std::vector<night::CalendarNight>& nights);

}  // namespace orrivane::chart
