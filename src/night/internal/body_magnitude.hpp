// Apparent visual magnitudes of the Moon and the planets.
#pragma once

#include "night/solar_system_bodies.hpp"

namespace orrivane::night {

// What a body's magnitude depends on.
struct MagnitudeGeometry {
    double sunDistanceAu = 0.0;    // from the Sun to the body
    double earthDistanceAu = 0.0;  // from the Earth to the body
    double phaseAngleDeg = 0.0;    // Sun - body - Earth
    // Planetocentric latitudes (deg) of the points below the Sun and below
    // the Earth: Saturn's ring tilt, Uranus's pole; unused for the others.
    double subSolarLatitudeDeg = 0.0;
    double subEarthLatitudeDeg = 0.0;
    double julianYear = 2000.0;  // Neptune brightened from 1980 to 2000
};

// Visual magnitude of the body seen from the Earth.
double ApparentMagnitude(Body body, const MagnitudeGeometry& geometry);

}  // namespace orrivane::night
