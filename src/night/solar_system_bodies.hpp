// The Moon and the planets that can be planned as targets, by name.
#pragma once

#include <optional>
#include <string_view>

namespace orrivane::night {

enum class Body { kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune };

// The body a target's name stands for ("Moon", "Mercury" ... "Neptune", in
// any case); none for any other name.
std::optional<Body> BodyNamed(std::string_view name);

// ERFA's planet number for the planetary series (1 Mercury, 2 Venus, 4 Mars
// ... 8 Neptune: 3 is the Earth-Moon barycentre); 0 for the Moon.
int PlanetNumber(Body body);

// The body's equatorial radius (km), IAU values.
double EquatorialRadiusKm(Body body);

}  // namespace orrivane::night
