// Samples through the night at a fixed step: the sun, the Moon and the
// targets at each instant.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "night/internal/target_sky.hpp"

namespace orrivane::night {

// The instants of the samples (UTC Julian Dates, ascending), from an hour
// before sunset to an hour after sunrise (the whole span when the sun does
// not set or rise), on whole multiples of the step counted from the local
// noon of the evening's date.
std::vector<double> SampleInstants(const NightScene& scene, const SunEvents& sun);

// The sample at an instant of the night: the sidereal time, the sun,
// the Moon and the places of the targets at `indices` in `targets`, in the
// order of `indices`, the frame, the sun and the Moon computed once for all
// of them.
NightSample SampleAt(const NightScene& scene, const NightInstant& when, std::span<const TargetSky> targets,
                     std::span<const std::size_t> indices);

}  // namespace orrivane::night
