// The sun through the night: sunset, sunrise and the three twilights and the
// observer's own, and the spans when it is below the twilight altitude.
#pragma once

#include <vector>

#include "night/internal/night_scene.hpp"

namespace orrivane::night {

// The sun's ten events, and the spans when it is below the twilight altitude.
struct SunPlan {
    SunEvents events;
    std::vector<Interval> dark;
};
SunPlan PlanSun(const NightScene& scene);

}  // namespace orrivane::night
