// A night's plan as JSON, for scripts.
#pragma once

#include <ostream>

#include "night/plan_night.hpp"

namespace orrivane::night {

// Writes the plan as one JSON object, indented, ended by a line feed:
// site, night, observation, settings, time_scales, warnings, sun {events},
// moon {events, illumination_midnight, phase_angle_midnight_deg,
// illumination_at_time, phase_angle_at_time_deg}, targets and samples.
// An event is {local, utc, jd} or {state}.  Each target's report and each
// sample is made as it is written and then dropped.
void WriteNightJson(std::ostream& out, const NightPlanner& planner);

// What the planner takes for the time scales, said in every report.
inline constexpr const char* kTimeScalesNote =
    "UT1 = UTC (no DUT1), no polar motion; TT = UTC + leap seconds + 32.184 s";

}  // namespace orrivane::night
