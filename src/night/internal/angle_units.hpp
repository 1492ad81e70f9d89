// Angle and time units of the night planner.
#pragma once

#include <numbers>

#include "numeric/time_units.hpp"

namespace orrivane::night {

inline constexpr double kRadPerDeg = std::numbers::pi / 180.0;
inline constexpr double kDegPerRad = 180.0 / std::numbers::pi;
inline constexpr double kHoursPerRad = 12.0 / std::numbers::pi;  // hour angle and sidereal time

}  // namespace orrivane::night
