// The pieces of the night planner's JSON that its writers share: instants,
// events and states, a target's events and best instant, the sun's events
// and the Moon's, with the digits every report keeps.
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "night/instant_text.hpp"
#include "night/internal/night_text.hpp"
#include "night/night_plan.hpp"

namespace orrivane::night {

using json = nlohmann::ordered_json;

// Digits kept after the point for the Moon's illuminated fraction and for seconds.
constexpr int kFractionDecimals = 5;
constexpr int kSecondDecimals = 4;

// 10 to the power `decimals`, exact for the digits of the reports.
constexpr double DecimalScale(int decimals) {
    constexpr double kBase = 10.0;
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= kBase;
    return scale;
}

// `value` rounded to `decimals` digits after the point.
inline double Rounded(double value, int decimals) {
    const double scale = DecimalScale(decimals);
    return std::round(value * scale) / scale;
}

inline json InstantJson(const NightInstant& instant) {
    return {{"local", LocalIsoText(instant)}, {"utc", UtcIsoText(instant)}, {"jd", Rounded(instant.jd, kJdDecimals)}};
}

inline json EventJson(const NightEvent& event) {
    if (event.state != EventState::kInstant) return {{"state", EventStateName(event.state)}};
    return InstantJson(event.when);
}

// A target's rise, set or transit, with its second occurrence under "also".
inline json TargetEventJson(const TargetEvent& event, bool withAltitude) {
    json out = EventJson(event.event);
    if (withAltitude && event.event.state == EventState::kInstant) {
        out["altitude_deg"] = Rounded(event.altitudeDeg, kAngleDecimals);
    }
    if (!event.also.empty()) {
        json also = json::array();
        for (const NightInstant& instant : event.also) also.push_back(InstantJson(instant));
        out["also"] = also;
    }
    return out;
}

// The sun's ten events by name.
inline json SunJson(const SunEvents& sun) {
    return {{"events",
             {{"sunset", EventJson(sun.sunset)},
              {"sunrise", EventJson(sun.sunrise)},
              {"civil_dusk", EventJson(sun.civilDusk)},
              {"civil_dawn", EventJson(sun.civilDawn)},
              {"nautical_dusk", EventJson(sun.nauticalDusk)},
              {"nautical_dawn", EventJson(sun.nauticalDawn)},
              {"astronomical_dusk", EventJson(sun.astronomicalDusk)},
              {"astronomical_dawn", EventJson(sun.astronomicalDawn)},
              {"twilight_dusk", EventJson(sun.twilightDusk)},
              {"twilight_dawn", EventJson(sun.twilightDawn)}}}};
}

// The Moon's rises and sets in time order, each {local, utc, jd, kind}.
inline json MoonEventsJson(const std::vector<MoonEvent>& events) {
    json out = json::array();
    for (const MoonEvent& event : events) {
        json item = InstantJson(event.when);
        item["kind"] = event.kind == MoonEventKind::kRise ? "rise" : "set";
        out.push_back(item);
    }
    return out;
}

// A target's best instant with its altitude, its state, or null without darkness.
inline json BestJson(const BestInstant& best) {
    if (best.state == BestState::kInstant) {
        json out = InstantJson(best.when);
        out["altitude_deg"] = Rounded(best.altitudeDeg, kAngleDecimals);
        return out;
    }
    if (best.state == BestState::kNotAboveHorizonInDarkness) return {{"state", "not_above_horizon_in_darkness"}};
    return nullptr;
}

// Writes a JSON value; names from a targets file may hold bytes that are
// not UTF-8: replaced, never a failure.
inline std::string JsonText(const json& value, int indent) {
    return value.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace orrivane::night
