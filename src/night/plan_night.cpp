// The night planner's entry procedure.
#include "night/plan_night.hpp"

namespace orrivane::night {

const char* EventStateName(EventState state) {
    switch (state) {
        case EventState::kAlwaysAbove: return "always_above";
        case EventState::kAlwaysBelow: return "always_below";
        case EventState::kNoCrossing: return "no_crossing";
        case EventState::kInstant: break;
    }
    return "";
}

NightPlan PlanNight(const NightRequest& request) {
    NightPlan plan;
    plan.site.name = request.siteName;
    return plan;
}

}  // namespace orrivane::night
