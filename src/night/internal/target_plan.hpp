// One target through the night: its rise, transit and set, its dark and
// Moon-free hours above the limit, its best instant and its place at an instant.
#pragma once

#include <array>
#include <vector>

#include "night/internal/moon_plan.hpp"
#include "night/internal/target_sky.hpp"

namespace orrivane::night {

// The sky at the observation instant, shared by every target: the hour's
// frame refreshed for the instant, the Moon's place and its geometric
// altitude (degrees), and the site's barycentric place.
struct ObservationSky {
    eraASTROM frame{};
    CirsPlace moon{};
    double moonAltDeg = 0.0;
    SiteBarycentre barycentre;
};

// What every target shares: the spans of darkness and of the Moon above
// the horizon, the Moon's path and the sky at the observation instant.
struct SharedSky {
    std::vector<Interval> dark;
    std::vector<Interval> moonUp;
    MoonPath moon;
    ObservationSky atTime;
};

// A target's spans above the altitude limit, and its Moon-free dark spans
// above it (those its Moon-free dark hours add up).
struct TargetSpans {
    std::vector<Interval> aboveLimit;
    std::vector<Interval> moonFree;
};

// One target's events, dark and Moon-free hours, best instant and place at
// the observation instant; its spans go to `spans` when it is not null.
TargetReport PlanTarget(const NightScene& scene, const TargetInput& input, const TargetSky& target,
                        const SharedSky& shared, TargetSpans* spans = nullptr);

// A target's place at one instant, the sun and the Moon computed by the caller once for all targets.
TargetPlace PlaceOf(const NightScene& scene, const eraASTROM& frame, const TargetSky& target, double jd,
                    const std::array<double, 3>& moonTopocentric);

}  // namespace orrivane::night
