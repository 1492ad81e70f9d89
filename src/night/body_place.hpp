// A body's place at one instant, for a reader of fixed right ascension and
// declination: its astrometric place from the Earth's centre, light time
// iterated, on ICRS axes (a mean place of epoch 2000), from the planner's
// own ephemeris.
#pragma once

#include "night/night_plan.hpp"
#include "night/night_request.hpp"
#include "night/solar_system_bodies.hpp"

namespace orrivane::night {

// The body's geocentric astrometric place (RA 0..360 and Dec, degrees,
// epoch 2000) at a UTC Julian Date.  Throws NightInputError (kDate) for an
// instant outside the years the planner plans (1900 to 2100, UTC).
MeanPlace BodyJ2000Place(Body body, double jdUtc);

}  // namespace orrivane::night
