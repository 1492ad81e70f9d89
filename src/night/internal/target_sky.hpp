// Where a target is through the night: a fixed target's places per hourly
// context, or the Moon's or a planet's nodes.
#pragma once

#include <array>

#include "night/internal/body_track.hpp"
#include "night/internal/night_input.hpp"
#include "night/internal/night_scene.hpp"

namespace orrivane::night {

struct TargetSky {
    TargetKind kind = TargetKind::kFixed;
    SkyTarget fixed;
    BodyTrack body;
};
TargetSky PrepareTargetSky(const NightScene& scene, const TargetInput& input);

// The target's topocentric CIRS direction (ri, di; rad) at a UTC instant, seen in `frame`.
std::array<double, 2> TargetDirection(const NightScene& scene, const TargetSky& target, const eraASTROM& frame,
                                      double jd);

}  // namespace orrivane::night
