// The samples of a night's plan as CSV: one row per instant and target.
#pragma once

#include <ostream>

#include "night/night_plan.hpp"
#include "night/plan_night.hpp"

namespace orrivane::night {

// The header, then one CRLF-ended row per sample and target, with the
// names of the JSON sample objects: local, utc, jd, last_hours,
// sun_alt_deg, moon_alt_deg, target, alt_deg, apparent_alt_deg, az_deg,
// airmass (empty below the horizon), hour_angle_hours, parallactic_deg,
// moon_separation_deg.  A night without targets gives one row per instant
// with the target columns empty.  Each sample is made as it is written.
void WriteNightCsv(std::ostream& out, const NightPlanner& planner);

// The same rows from a collected night's samples and targets.
void WriteNightCsv(std::ostream& out, const NightPlan& plan);

}  // namespace orrivane::night
