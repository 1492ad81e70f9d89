// The rows of the night window's events table: the sun's, the Moon's and
// the target's events of a planned night, each a local time or a state in
// words, never a made-up time.
#pragma once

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
// moonset in time order with the Moon's illumination; the target's rise,
// transit with its altitude, set, best time and dark hours above the limit.
std::vector<EventRow> NightEventRows(const night::NightPlan& plan);

}  // namespace orrivane
