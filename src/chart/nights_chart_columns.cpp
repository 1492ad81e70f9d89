// The columns of the observability chart, from the calendar's nights.
#include "chart/nights_chart_columns.hpp"

#include <algorithm>
#include <array>
#include <chrono>

#include "night/instant_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::chart {

namespace {

// Turns planned nights into plain numbers that a chart can draw. Instants pass through one
// conversion to local clock hours counted from the evening date's noon, so nights with different
// dates share one axis. For a night's column, the sun's events become spans below four altitude
// levels, and the span edges cut the night into pieces whose state is the number of levels
// covering them. The Moon's rises and sets are walked in order to give its spans, while target
// spans are only converted. A separate pass over the nights finds the range of hours to show. No
// state is kept between calls.
constexpr double kNoonHours = 12.0;
constexpr double kMarginHours = 1.0;
constexpr double kWholeDayHours = 24.0;

// A serial day count makes differences right across month and year ends: 2024-03-01 less
// 2024-02-29 is 1.
std::int64_t DayNumber(const night::NightDate& date) {
    const std::chrono::sys_days days = std::chrono::year{date.year} /
                                       std::chrono::month{static_cast<unsigned>(date.month)} /
                                       std::chrono::day{static_cast<unsigned>(date.day)};
    return days.time_since_epoch().count();
}

// The span of a night below one level of the sun: between its dusk and its
// dawn, from the span's start or to its end when one of them is missing,
// all of it or none of it for the states.
std::vector<ClockSpan> BelowLevel(const night::NightEvent& dusk, const night::NightEvent& dawn, const ClockSpan& whole,
                                  const night::NightDate& evening) {
    using night::EventState;
    // Only the dusk's state is asked for the two constant cases.
    if (dusk.state == EventState::kAlwaysBelow) return {whole};
    if (dusk.state == EventState::kAlwaysAbove) return {};
    const bool hasDusk = dusk.state == EventState::kInstant;
    const bool hasDawn = dawn.state == EventState::kInstant;
    if (!hasDusk && !hasDawn) return {};
    const double from = hasDusk ? ClockHoursSinceEveningNoon(evening, dusk.when) : whole.fromHours;
    const double to = hasDawn ? ClockHoursSinceEveningNoon(evening, dawn.when) : whole.toHours;
    if (to > from) return {{from, to}};
    // A dawn before the dusk: below the level at both ends of the span.
    return {{whole.fromHours, to}, {from, whole.toHours}};
}

// Spans are half-open, so an hour where one ends and the next begins belongs to the later one
// only.
bool Covers(const std::vector<ClockSpan>& spans, double hours) {
    return std::any_of(spans.begin(), spans.end(),
                       [hours](const ClockSpan& span) { return span.fromHours <= hours && hours < span.toHours; });
}

}  // namespace

// For evening 1 January, 02:30 on 2 January gives 1 * 24 + 2.5 - 12 = 14.5; a time before the
// evening's noon comes out negative.
double ClockHoursSinceEveningNoon(const night::NightDate& evening, const night::NightInstant& instant) {
    const night::LocalClock clock = night::LocalClockOf(instant);
    return static_cast<double>(DayNumber(clock.date) - DayNumber(evening)) * kWholeDayHours + clock.hour +
           clock.minute / kMinutesPerHour + clock.second / kSecondsPerHour - kNoonHours;
}

NightsChartColumn NightsChartColumnOf(const night::CalendarNight& night) {
    const night::NightPlan& plan = night.plan;
    const night::NightDate& evening = plan.night.date;
    NightsChartColumn column;
    column.date = evening;
    const ClockSpan whole{ClockHoursSinceEveningNoon(evening, plan.night.from),
                          ClockHoursSinceEveningNoon(evening, plan.night.to)};
    const night::SunEvents& sun = plan.sun;
    // The order from sunset down to astronomical matters less than the count: each level must
    // match one step of SunState after kDay, since the state is found by counting.
    const std::array<std::vector<ClockSpan>, kSunStateCount - 1> below{
        BelowLevel(sun.sunset, sun.sunrise, whole, evening), BelowLevel(sun.civilDusk, sun.civilDawn, whole, evening),
        BelowLevel(sun.nauticalDusk, sun.nauticalDawn, whole, evening),
        BelowLevel(sun.astronomicalDusk, sun.astronomicalDawn, whole, evening)};
    std::vector<double> edges{whole.fromHours, whole.toHours};
    for (const std::vector<ClockSpan>& spans : below) {
        for (const ClockSpan& span : spans) edges.insert(edges.end(), {span.fromHours, span.toHours});
    }
    std::sort(edges.begin(), edges.end());
    // Shared edges, such as a span starting at the night's own start, would otherwise give pieces
    // of zero length.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        // No edge lies between two neighbours, so the state at the middle holds for the whole
        // piece.
        const double middle = 0.5 * (edges[i] + edges[i + 1]);
        if (middle < whole.fromHours || middle > whole.toHours) continue;
        int state = 0;
        // Below sunset and civil but not nautical counts 2, which is kNautical; covered by none is
        // 0, kDay.
        for (const std::vector<ClockSpan>& spans : below) state += Covers(spans, middle) ? 1 : 0;
        const auto sunState = static_cast<SunState>(state);
        // An edge that leaves the count unchanged extends the last band, so neighbouring bands
        // differ in state.
        if (!column.sun.empty() && column.sun.back().state == sunState) {
            column.sun.back().toHours = edges[i + 1];
        } else {
            column.sun.push_back({sunState, edges[i], edges[i + 1]});
        }
    }

    for (const night::NightEvent* crossing : {&sun.twilightDusk, &sun.twilightDawn}) {
        if (crossing->state == night::EventState::kInstant)
            column.twilight.push_back(ClockHoursSinceEveningNoon(evening, crossing->when));
    }

    const night::MoonReport& moon = plan.moon;
    // A first event that is a set means the Moon was already up when the night began; without
    // events the report's state decides.
    bool up = moon.events.empty() ? moon.state == night::EventState::kAlwaysAbove
                                  : moon.events.front().kind == night::MoonEventKind::kSet;
    double start = whole.fromHours;
    for (const night::MoonEvent& event : moon.events) {
        const double hours = ClockHoursSinceEveningNoon(evening, event.when);
        // The events must be in time order: a set at 3 and a rise at 15 give 0 to 3 here, and 15
        // to 24 after the loop.
        if (up) column.moonUp.push_back({start, hours});
        up = event.kind == night::MoonEventKind::kRise;
        start = hours;
    }
    if (up) column.moonUp.push_back({start, whole.toHours});

    const auto clockSpans = [&evening](const std::vector<night::TimeSpan>& spans) {
        std::vector<ClockSpan> shown;
        for (const night::TimeSpan& span : spans) {
            shown.push_back(
                {ClockHoursSinceEveningNoon(evening, span.from), ClockHoursSinceEveningNoon(evening, span.to)});
        }
        return shown;
    };
    // A target with no spans still adds an empty entry, which keeps the index equal to the
    // target's place in the calendar.
    for (const std::vector<night::TimeSpan>& spans : night.aboveLimit) column.targets.push_back(clockSpans(spans));
    for (const std::vector<night::TimeSpan>& spans : night.moonFree) column.moonFree.push_back(clockSpans(spans));
    return column;
}

ClockSpan ShownClockHours(const std::vector<night::CalendarNight>& nights) {
    // The limits start reversed so that the first night replaces both.
    double from = kWholeDayHours;
    double to = 0.0;
    bool bounded = !nights.empty();
    for (std::size_t i = 0; i < nights.size(); ++i) {
        const night::SunEvents& sun = nights[i].plan.sun;
        // One night without a sunset or a sunrise is enough to show the whole day for the entire
        // chart.
        if (sun.sunset.state != night::EventState::kInstant || sun.sunrise.state != night::EventState::kInstant) {
            bounded = false;
            break;
        }
        const night::NightDate& evening = nights[i].plan.night.date;
        from = std::min(from, ClockHoursSinceEveningNoon(evening, sun.sunset.when) - kMarginHours);
        to = std::max(to, ClockHoursSinceEveningNoon(evening, sun.sunrise.when) + kMarginHours);
    }
    if (!bounded) return {0.0, kWholeDayHours};
    // A sunset at 0.5 less the margin is -0.5, which is held to 0.
    return {std::max(0.0, from), std::min(kWholeDayHours, to)};
}

}  // namespace orrivane::chart
