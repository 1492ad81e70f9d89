// The Moon and the planets by name, their series numbers and radii.
#include "night/solar_system_bodies.hpp"

#include <algorithm>
#include <array>

namespace orrivane::night {

namespace {

struct BodyFacts {
    Body body;
    std::string_view name;
    int planetNumber;  // ERFA's series; 0 for the Moon
    double radiusKm;   // equatorial (IAU WGCCRE 2015)
};

constexpr std::array<BodyFacts, 8> kBodies{{
    {Body::kMoon, "moon", 0, 1737.4},
    {Body::kMercury, "mercury", 1, 2440.53},
    {Body::kVenus, "venus", 2, 6051.8},
    {Body::kMars, "mars", 4, 3396.19},
    {Body::kJupiter, "jupiter", 5, 71492.0},
    {Body::kSaturn, "saturn", 6, 60268.0},
    {Body::kUranus, "uranus", 7, 25559.0},
    {Body::kNeptune, "neptune", 8, 24764.0},
}};

const BodyFacts& FactsOf(Body body) { return kBodies[static_cast<std::size_t>(body)]; }

// ASCII letters lowered, whatever the process locale.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view typed, std::string_view lowercase) {
    return std::equal(typed.begin(), typed.end(), lowercase.begin(), lowercase.end(),
                      [](char a, char b) { return LowerAscii(a) == b; });
}

}  // namespace

std::optional<Body> BodyNamed(std::string_view name) {
    for (const BodyFacts& facts : kBodies) {
        if (SameLetters(name, facts.name)) return facts.body;
    }
    return std::nullopt;
}

int PlanetNumber(Body body) { return FactsOf(body).planetNumber; }

double EquatorialRadiusKm(Body body) { return FactsOf(body).radiusKm; }

}  // namespace orrivane::night
