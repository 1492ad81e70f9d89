// The writers of a calendar of nights: a readable table, CSV and JSON,
// each writing night by night as the nights are planned, and the month
// lines when they are asked for.
#pragma once

#include <memory>
#include <optional>
#include <ostream>

#include "night/night_calendar.hpp"

namespace orrivane::night {

// Takes the nights in time order and writes each at once.
class NightsWriter {
public:
    virtual ~NightsWriter() = default;
    virtual void Night(const CalendarNight& night) = 0;
    // Ends the output, after the last night.
    virtual void Finish() = 0;
};

// What the writers add to the nights: the month lines, with the Moon-free
// dark hours above the limit a night must offer a target to count, when
// they are asked for.
struct NightsOutput {
    std::optional<double> monthMinHours;
};

// A header naming the site and settings, one line per night (evening date,
// sunset, astronomical dusk and dawn and sunrise as local clock minutes or
// states, dark and Moon-free dark hours, the Moon's illumination, rises and
// sets) and under it one line per target (transit and its altitude, dark
// and Moon-free dark hours above the limit, best time and altitude); with month lines, one per target after
// each month's nights.
std::unique_ptr<NightsWriter> NightsTableWriter(std::ostream& out, const CalendarSettings& settings,
                                                const NightsOutput& output);

// One CRLF-ended row per night and target (one per night without targets):
// date, sunset, astronomical_dusk, astronomical_dawn, sunrise (local ISO
// times or states), dark_hours, moon_free_dark_hours, moon_illumination,
// moon_events ("rise ISO;set ISO", in time order), moon_state (for a Moon
// that neither rises nor sets), target, transit, transit_alt_deg,
// dark_hours_above_limit, moon_free_dark_hours_above_limit, best,
// best_alt_deg.  With month lines the rows are the months instead:
// month, target, nights, good_nights, best_date, best_hours.
std::unique_ptr<NightsWriter> NightsCsvWriter(std::ostream& out, const CalendarSettings& settings,
                                              const NightsOutput& output);

// {"site", "settings", "nights": [...]} with one night object a line:
// {"date", "sun": {"events"}, "moon": {"events", "state", "illumination",
// "phase_angle_deg"}, "dark_hours", "moon_free_dark_hours", "targets":
// [{"name", "transit", "dark_hours_above_limit", "moon_free_dark_hours",
// "best"}]}, events as in the night's JSON; with
// month lines, "months": [{"month", "nights", "targets": [{"name",
// "good_nights", "best"}]}] after the nights.
std::unique_ptr<NightsWriter> NightsJsonWriter(std::ostream& out, const CalendarSettings& settings,
                                               const NightsOutput& output);

}  // namespace orrivane::night
