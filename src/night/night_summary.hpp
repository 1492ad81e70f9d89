// A night's plan as a readable summary with an hourly table.
#pragma once

#include <ostream>

#include "night/night_plan.hpp"

namespace orrivane::night {

// The site and night, the sun's events, the Moon, each target's events and
// place at the observation instant, then one table row per local hour.
void WriteNightSummary(std::ostream& out, const NightPlan& plan);

}  // namespace orrivane::night
