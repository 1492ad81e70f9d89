// Samples through the night at a fixed step: the sun, the Moon and every
// target at each instant.
#pragma once

#include <vector>

#include "night/internal/target_sky.hpp"

namespace orrivane::night {

// The samples from an hour before sunset to an hour after sunrise (the
// whole span when the sun does not set or rise), on whole multiples of the
// step counted from the local noon of the evening's date.
std::vector<NightSample> PlanSamples(const NightScene& scene, const SunEvents& sun,
                                     const std::vector<TargetSky>& targets);

}  // namespace orrivane::night
