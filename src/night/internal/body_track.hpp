// The Moon and the planets through one night: a planet's heliocentric place
// from ERFA's series at nodes every six hours, interpolated between them,
// and any body's apparent place at an instant (light time iterated, annual
// aberration, the frame of date, the site's parallax).
#pragma once

#include <array>
#include <vector>

#include "night/internal/night_sky.hpp"
#include "night/night_plan.hpp"
#include "night/solar_system_bodies.hpp"

namespace orrivane::night {

struct BodyTrack {
    Body body = Body::kMoon;
    double firstNodeJd = 0.0;                         // UTC; nodes every kSkyNodeStepDays
    std::vector<std::array<double, 3>> heliocentric;  // au, ICRS axes; empty for the Moon (the sky holds it)
};

// The body's nodes over the sky's span, with margins for the light time.
BodyTrack TrackBody(const NightSky& sky, Body body);

// The body's light-time-corrected place at a UTC instant.
Astrometric BodyAstrometric(const NightSky& sky, const BodyTrack& track, double jdUtc);

// The body's direction from the Earth's centre (unit vector, ICRS axes),
// light time corrected, at a UTC instant.
std::array<double, 3> BodyIcrsDirection(const NightSky& sky, const BodyTrack& track, double jdUtc);

// The body's geocentric astrometric place at a UTC instant as a mean place
// of epoch 2000 (ICRS axes): RA 0..360 and Dec in degrees.
MeanPlace BodyMeanPlace(const NightSky& sky, const BodyTrack& track, double jdUtc);

// The body's apparent geocentric and topocentric CIRS vectors (au) at a UTC instant.
CirsPlace BodyCirs(const NightSky& sky, const BodyTrack& track, const eraASTROM& frame, double jdUtc);

}  // namespace orrivane::night
