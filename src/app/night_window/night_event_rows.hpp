// The rows of the night window's events table: the sun's, the Moon's and
// the target's events of a planned night, each a local time (with its
// offset where the clocks going back show it twice) or a state in words,
// never a made-up time.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "night/night_plan.hpp"

namespace orrivane {

struct EventRow {
    std::string event;  // "Sunset", "Nautical dusk (-12°)", "Moonrise", "Transit"
    std::string value;  // "18:01:20", "sun stays above −18°", "circumpolar"
};

// Sunset, the dusks from the highest altitude down, the dawns back up and
// sunrise (the user's twilight in its place among them); each moonrise and
// moonset in time order with the Moon's illumination; the rise, transit
// with its altitude, set, best time and dark hours above the limit of the
// target at place `target` in plan.targets (none when there is no such).
std::vector<EventRow> NightEventRows(const night::NightPlan& plan, std::size_t target);

// A number with a fixed count of decimals, "−" before negative values,
// whatever the process locale; with "°" after it.
std::string FixedText(double value, int decimals);
std::string DegreesText(double degrees, int decimals);

// A target's rise, transit or set: "18:01:20" ("01:30:00-07:00" in the
// hour the clock shows twice), or its state in words
// ("circumpolar", "never rises", "not in this night").
std::string TargetEventText(const night::TargetEvent& event);

// "02:10:00, 74.7°", or why there is no best time, in words.
std::string BestText(const night::BestInstant& best, double twilightAltitudeDeg);

// Why there is no best time, in words: "sun stays above −18°", "below the
// horizon in darkness".
std::string NoBestText(night::BestState state, double twilightAltitudeDeg);

}  // namespace orrivane
