// How a body looks at one instant: its phase, size, distance, elongation
// from the Sun and brightness.
#pragma once

#include "night/internal/body_track.hpp"

namespace orrivane::night {

struct BodyAppearance {
    double illumination = 0.0;    // illuminated fraction of the disc, 0..1
    double phaseAngleDeg = 0.0;   // Sun - body - Earth, 0..180
    double diameterArcsec = 0.0;  // equatorial, as seen from the site
    double elongationDeg = 0.0;   // from the Sun, positive east of it, -180..180
    double distanceAu = 0.0;      // from the Earth's centre
    double magnitude = 0.0;       // visual
};

// The body's appearance at a UTC instant.  Phase, elongation, distance and
// magnitude are geocentric, as the almanacs give them; the diameter is the
// one seen from the site (the Moon's grows by up to 1.7% towards the zenith).
BodyAppearance AppearanceOf(const NightSky& sky, const BodyTrack& track, const eraASTROM& frame, double jdUtc);

}  // namespace orrivane::night
