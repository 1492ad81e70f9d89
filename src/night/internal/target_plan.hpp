// One target through the night: its rise, transit and set, its dark hours
// above the limit, its best instant and its place at an instant.
#pragma once

#include <array>
#include <vector>

#include "night/internal/night_scene.hpp"

namespace orrivane::night {

// The sky at the observation instant, shared by every target: the hour's
// frame refreshed for the instant, the Moon's place and its geometric
// altitude (degrees).
struct ObservationSky {
    eraASTROM frame{};
    CirsPlace moon{};
    double moonAltDeg = 0.0;
};

// One target's events, dark hours, best instant and place at the
// observation instant; the spans of darkness and the sky at the
// observation instant are the caller's, shared by every target.
TargetReport PlanTarget(const NightScene& scene, const TargetInput& input, const SkyTarget& target,
                        const std::vector<Interval>& dark, const ObservationSky& atTime);

// A target's place at one instant, the sun and the Moon computed by the caller once for all targets.
TargetPlace PlaceOf(const NightScene& scene, const eraASTROM& frame, const SkyTarget& target, double jd,
                    const std::array<double, 3>& moonTopocentric);

}  // namespace orrivane::night
