// The sun seen from a site at one instant, from ERFA.  UT1 is taken as UTC (no DUT1) and polar motion as zero.
#pragma once

namespace orrivane::night {

// An observer on the Earth.
struct Site {
    double longitudeWestDeg = 0.0;  // degrees, positive west
    double latitudeDeg = 0.0;       // degrees, positive north
    double heightM = 0.0;           // metres above sea level
};

// The sun's topocentric geometric altitude (degrees) at a UTC Julian Date.
double SunAltitudeDeg(const Site& site, double jdUtc);

}  // namespace orrivane::night
