// How a body looks at one instant: its phase, size, distance, elongation
// from the Sun and brightness.
#pragma once

#include "night/internal/body_track.hpp"
#include "night/night_plan.hpp"

namespace orrivane::night {

// The body's appearance at a UTC instant (the Moon's diameter seen from the
// site grows by up to 1.7% towards the zenith).
BodyAppearance AppearanceOf(const NightSky& sky, const BodyTrack& track, const eraASTROM& frame, double jdUtc);

}  // namespace orrivane::night
