// The hour ticks of the night chart's time axis: where the site's local
// clock shows a whole hour, from the planner's instants and their offsets.
#pragma once

#include <string>
#include <vector>

#include "night/night_plan.hpp"

namespace orrivane::chart {

// One tick: its place on the time axis (hours since the night's starting
// noon) and its label, the local clock's hour ("18h").
struct HourTick {
    double hours = 0.0;
    std::string label;
};

// Hours from the night's start to an instant.
double HoursSinceStart(const night::NightPlan& plan, const night::NightInstant& instant);

// The whole local hours from the first sample to the last, every
// `everyHours` hours of the local clock (1 for every hour).  Between two
// samples the offset of the earlier one holds, so after a daylight-saving
// change the labels follow the new local clock from the next sample on.
std::vector<HourTick> LocalHourTicks(const night::NightPlan& plan, int everyHours);

}  // namespace orrivane::chart
