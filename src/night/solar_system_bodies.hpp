// The Moon and the planets that can be planned as targets, by name.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orrivane::night {

enum class Body { kMoon, kMercury, kVenus, kMars, kJupiter, kSaturn, kUranus, kNeptune };

// Every body, the Moon first, then the planets outwards from the Sun.
inline constexpr std::array<Body, 8> kAllBodies{Body::kMoon,    Body::kMercury, Body::kVenus,  Body::kMars,
                                                Body::kJupiter, Body::kSaturn,  Body::kUranus, Body::kNeptune};

// The body's name as a target: "Moon", "Mercury" ... "Neptune".
std::string_view BodyName(Body body);

// The word for the kind of body in a listing of objects: "moon" for the
// Moon, "planet" for the others.
std::string_view BodyTypeWord(Body body);

// The body a target's name stands for ("Moon", "Mercury" ... "Neptune", in
// any case); none for any other name.
std::optional<Body> BodyNamed(std::string_view name);

// The body a name typed by the user stands for, as BodyNamed tells it,
// blanks around the name aside (" Mars " is Mars).
std::optional<Body> BodyOfTypedName(std::string_view typed);

// ERFA's planet number for the planetary series (1 Mercury, 2 Venus, 4 Mars
// ... 8 Neptune: 3 is the Earth-Moon barycentre); 0 for the Moon.
int PlanetNumber(Body body);

// The body's equatorial radius (km), IAU values.
double EquatorialRadiusKm(Body body);

}  // namespace orrivane::night
