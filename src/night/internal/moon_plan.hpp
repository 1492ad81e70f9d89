// The Moon through the night: its rises and sets, and its illuminated
// fraction at local midnight and at the observation instant.
#pragma once

#include "night/internal/night_scene.hpp"

namespace orrivane::night {

MoonReport PlanMoon(const NightScene& scene);

}  // namespace orrivane::night
