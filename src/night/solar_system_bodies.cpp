// The Moon and the planets by name, their series numbers and radii.
#include "night/solar_system_bodies.hpp"

#include <algorithm>
#include <array>

#include "numeric/trimmed_text.hpp"

namespace orrivane::night {

namespace {

// The blanks around a typed name.
constexpr std::string_view kNameBlanks = " ";

struct BodyFacts {
    Body body;
    std::string_view name;
    int planetNumber;  // ERFA's series; 0 for the Moon
    double radiusKm;   // equatorial (IAU WGCCRE 2015)
};

constexpr std::array<BodyFacts, 8> kBodies{{
    {Body::kMoon, "Moon", 0, 1737.4},
    {Body::kMercury, "Mercury", 1, 2440.53},
    {Body::kVenus, "Venus", 2, 6051.8},
    {Body::kMars, "Mars", 4, 3396.19},
    {Body::kJupiter, "Jupiter", 5, 71492.0},
    {Body::kSaturn, "Saturn", 6, 60268.0},
    {Body::kUranus, "Uranus", 7, 25559.0},
    {Body::kNeptune, "Neptune", 8, 24764.0},
}};

const BodyFacts& FactsOf(Body body) { return kBodies[static_cast<std::size_t>(body)]; }

// ASCII letters lowered, whatever the process locale.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace

std::optional<Body> BodyNamed(std::string_view name) {
    for (const BodyFacts& facts : kBodies) {
        if (SameLetters(name, facts.name)) return facts.body;
    }
    return std::nullopt;
}

std::optional<Body> BodyOfTypedName(std::string_view typed) { return BodyNamed(TrimmedText(typed, kNameBlanks)); }

std::string_view BodyName(Body body) { return FactsOf(body).name; }

std::string_view BodyTypeWord(Body body) { return body == Body::kMoon ? "moon" : "planet"; }

int PlanetNumber(Body body) { return FactsOf(body).planetNumber; }

double EquatorialRadiusKm(Body body) { return FactsOf(body).radiusKm; }

}  // namespace orrivane::night
