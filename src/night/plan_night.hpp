// The night planner's entry procedure.
#pragma once

#include "night/night_plan.hpp"
#include "night/night_request.hpp"

namespace orrivane::night {

// Plans the night (the sun's upper transit at the site to the next) that holds the request's
// observation instant: sun, Moon and every target, sharing the sun and Moon
// between targets.  Throws NightInputError naming the input for bad input
// (latitude beyond +-90, unknown zone, step outside 1..120 min, year outside
// 1900..2100, a local time in the spring gap, ...).
NightPlan PlanNight(const NightRequest& request);

}  // namespace orrivane::night
