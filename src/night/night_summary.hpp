// A night's plan as a readable summary with an hourly table.
#pragma once

#include <ostream>

#include "night/plan_night.hpp"

namespace orrivane::night {

// The site and night, the sun's events, the Moon, a table of one line per
// target sorted by best time (one short record kept per target), each
// target's events and place at the observation instant, then one table row
// per local hour; each report and sample is made as it is written.
void WriteNightSummary(std::ostream& out, const NightPlanner& planner);

}  // namespace orrivane::night
