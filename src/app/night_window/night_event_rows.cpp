/*
 * Turns a planned night into the label and value pairs of the events table. NightEventRows passes
 * one list through the sun, Moon and target steps, each of which appends to it, so the order of
 * those calls is the order of the table. An event's state decides whether a clock time or a phrase
 * is written, and its instant is read only when the state is kInstant. All numbers pass through
 * FixedText, which keeps signs and decimals alike in each row.
 */
#include "app/night_window/night_event_rows.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "night/instant_text.hpp"
#include "night/night_plan.hpp"
#include "numeric/fixed_point_text.hpp"

namespace orrivane {

namespace {

const std::string kMinusSign = "\xE2\x88\x92";
const std::string kDegree = "\xC2\xB0";

}  // namespace

// Works on the rounded text, not on value, so the sign depends on what is shown. At one decimal, a
// value written as "-0.0" loses its hyphen, holds nothing but zeros and a point, and comes back as
// "0.0", while "-18" comes back as "−18".
std::string FixedText(double value, int decimals) {
    std::string written = FixedPointText(value, decimals);
    if (!written.empty() && written.front() == '-') {
        written.erase(0, 1);
        if (written.find_first_not_of("0.") != std::string::npos) written = kMinusSign + written;
    }
    return written;
}

std::string DegreesText(double degrees, int decimals) { return FixedText(degrees, decimals) + kDegree; }

namespace {

// One twilight of the sun with its dusk and dawn.
struct SunCrossing {
    std::string name;  // "Civil", "Twilight"
    double altitudeDeg;
    // Both pointers refer into the plan's sun events, so a SunCrossing must not outlive the plan
    // it was built from.
    const night::NightEvent* dusk;
    const night::NightEvent* dawn;
};

// For sunrise and sunset the words name no altitude, so altitudeDeg counts only when
// sunriseOrSunset is false. A kNoCrossing event leaves the switch for the last line.
std::string SunEventText(const night::NightEvent& event, double altitudeDeg, bool sunriseOrSunset) {
    switch (event.state) {
        case night::EventState::kInstant:
            return night::ClockText(event.when);
        case night::EventState::kAlwaysAbove:
            return sunriseOrSunset ? "sun never sets" : "sun stays above " + DegreesText(altitudeDeg, 0);
        case night::EventState::kAlwaysBelow:
            return sunriseOrSunset ? "sun never rises" : "sun stays below " + DegreesText(altitudeDeg, 0);
        case night::EventState::kNoCrossing:
            break;
    }
    return "not in this night";
}

// The upper transit's clock time and altitude, or, on a night without one
// (a night shortened by the change to summer time), why not.
std::string TransitText(const night::TargetEvent& transit) {
    if (transit.event.state != night::EventState::kInstant) return TargetEventText(transit);
    return night::ClockText(transit.event.when) + ", " + DegreesText(transit.altitudeDeg, 1);
}

void AddSunRows(std::vector<EventRow>& rows, const night::NightPlan& plan) {
    const night::SunEvents& sun = plan.sun;
    std::vector<SunCrossing> crossings{
        {"Civil", night::kCivilDeg, &sun.civilDusk, &sun.civilDawn},
        {"Nautical", night::kNauticalDeg, &sun.nauticalDusk, &sun.nauticalDawn},
        {"Astronomical", night::kAstronomicalDeg, &sun.astronomicalDusk, &sun.astronomicalDawn},
        {"Twilight", plan.twilightAltitudeDeg, &sun.twilightDusk, &sun.twilightDawn},
    };
    // Highest altitude first is the order in which a sinking sun meets them, so a user's twilight
    // of -15 lands between nautical and astronomical. The sort is stable so that a twilight equal
    // to a standard one keeps its place after it.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [](const SunCrossing& a, const SunCrossing& b) { return a.altitudeDeg > b.altitudeDeg; });
    const auto row = [&rows](const SunCrossing& crossing, const night::NightEvent& event, const char* part) {
        rows.push_back({crossing.name + " " + part + " (" + DegreesText(crossing.altitudeDeg, 0) + ")",
                        SunEventText(event, crossing.altitudeDeg, false)});
    };
    rows.push_back({"Sunset", SunEventText(sun.sunset, night::kSunriseAltitudeDeg, true)});
    for (const SunCrossing& crossing : crossings) row(crossing, *crossing.dusk, "dusk");
    // The morning sun climbs through the same altitudes in reverse, so the dawns walk the sorted
    // list backwards and no second sort is needed.
    for (auto crossing = crossings.rbegin(); crossing != crossings.rend(); ++crossing) {
        row(*crossing, *crossing->dawn, "dawn");
    }
    rows.push_back({"Sunrise", SunEventText(sun.sunrise, night::kSunriseAltitudeDeg, true)});
}

void AddMoonRows(std::vector<EventRow>& rows, const night::MoonReport& moon) {
    for (const night::MoonEvent& event : moon.events) {
        rows.push_back(
            {event.kind == night::MoonEventKind::kRise ? "Moonrise" : "Moonset", night::ClockText(event.when)});
    }
    // Without a rise or set the Moon stays on one side of the horizon, and its state says which,
    // so the table has a Moon row in either case.
    if (moon.events.empty()) {
        rows.push_back({"Moon", moon.state == night::EventState::kAlwaysAbove ? "up all night" : "down all night"});
    }
    rows.push_back({"Moon illuminated", FixedText(moon.illuminationMidnight.fraction * 100.0, 0) + "% at midnight"});
}

void AddTargetRows(std::vector<EventRow>& rows, const night::NightPlan& plan, std::size_t index) {
    // An index past the end, as with an empty target list, adds no target rows and leaves the sun
    // and Moon rows in place.
    if (index >= plan.targets.size()) return;
    const night::TargetReport& target = plan.targets[index];
    rows.push_back({"Target rise", TargetEventText(target.rise)});
    rows.push_back({"Transit", TransitText(target.transit)});
    rows.push_back({"Target set", TargetEventText(target.set)});
    rows.push_back({"Best", BestText(target.best, plan.twilightAltitudeDeg)});
    rows.push_back(
        {"Dark hours above " + DegreesText(plan.minAltitudeDeg, 0), FixedText(target.darkHoursAboveLimit, 1) + " h"});
    // With a separation of 0 only the Moon being down counts, so the label leaves out the
    // distance.
    const std::string freeLabel = plan.moonSeparationDeg > 0.0
                                      ? "Moon-free (down or " + DegreesText(plan.moonSeparationDeg, 0) + " away)"
                                      : std::string("Moon-free (Moon down)");
    rows.push_back({freeLabel, FixedText(target.moonFreeDarkHours, 1) + " h"});
    // The value is optional, and without it the row is left out instead of showing a made-up
    // number.
    if (target.minMoonSeparationDarkDeg) {
        rows.push_back({"Closest to the Moon", DegreesText(*target.minMoonSeparationDarkDeg, 1)});
    }
    // These four rows appear only for a target that carries an appearance. The sign of the
    // elongation becomes a letter: -45.2 is shown as "45.2° W", and zero counts as east.
    if (const std::optional<night::BodyAppearance>& look = target.atTime.appearance) {
        rows.push_back({"Illuminated", FixedText(look->illumination * 100.0, 0) + "%"});
        rows.push_back({"Magnitude", FixedText(look->magnitude, 1)});
        rows.push_back({"Diameter", FixedText(look->diameterArcsec, 1) + "″"});
        rows.push_back(
            {"Elongation", DegreesText(std::fabs(look->elongationDeg), 1) + (look->elongationDeg < 0.0 ? " W" : " E")});
    }
}

}  // namespace

std::string TargetEventText(const night::TargetEvent& event) {
    switch (event.event.state) {
        case night::EventState::kInstant:
            return night::ClockText(event.event.when);
        case night::EventState::kAlwaysAbove:
            return "circumpolar";
        case night::EventState::kAlwaysBelow:
            return "never rises";
        case night::EventState::kNoCrossing:
            break;
    }
    return "not in this night";
}

// The altitude and time of best are read only for kInstant; the other states go to NoBestText.
std::string BestText(const night::BestInstant& best, double twilightAltitudeDeg) {
    if (best.state == night::BestState::kInstant) {
        return night::ClockText(best.when) + ", " + DegreesText(best.altitudeDeg, 1);
    }
    return NoBestText(best.state, twilightAltitudeDeg);
}

std::string NoBestText(night::BestState state, double twilightAltitudeDeg) {
    switch (state) {
        // BestText handles kInstant before it calls here, so the case is listed only to complete
        // the switch and shares the closing phrase with kNoDarkness.
        case night::BestState::kInstant:
        case night::BestState::kNoDarkness:
            break;
        case night::BestState::kNotAboveHorizonInDarkness:
            return "below the horizon in darkness";
    }
    return "sun stays above " + DegreesText(twilightAltitudeDeg, 0);
}

std::vector<EventRow> NightEventRows(const night::NightPlan& plan, std::size_t target) {
    std::vector<EventRow> rows;
    AddSunRows(rows, plan);
    AddMoonRows(rows, plan.moon);
    AddTargetRows(rows, plan, target);
    return rows;
}

}  // namespace orrivane
