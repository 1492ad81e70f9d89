// The Moon through the night: its rises and sets, the spans it is up, its
// illuminated fraction at local midnight and at the observation instant,
// and its path for the targets' separations.
#pragma once

#include <array>
#include <vector>

#include "night/internal/night_scene.hpp"

namespace orrivane::night {

// The Moon's report, and the spans when it is above the horizon (its
// centre above -0.8333 deg, topocentric).
struct MoonPlan {
    MoonReport report;
    std::vector<Interval> up;
};
MoonPlan PlanMoon(const NightScene& scene);

// The Moon's topocentric CIRS unit vector every ten minutes through the
// night, shared by every target's separations.
struct MoonPath {
    double firstJd = 0.0;  // UTC
    std::vector<std::array<double, 3>> directions;
};
MoonPath TraceMoon(const NightScene& scene);

// The angle (rad) between a unit vector and the Moon's direction at a UTC instant.
double MoonSeparationRad(const MoonPath& path, const std::array<double, 3>& direction, double jd);

}  // namespace orrivane::night
