// A planet's or the Moon's place through the night.
#include "night/internal/body_track.hpp"

#include <cmath>

#include "night/internal/angle_units.hpp"
#include "night/internal/node_interpolation.hpp"

namespace orrivane::night {

namespace {

// Nodes before the sky's span: Neptune's light time (4.2 hours) plus the
// two nodes the four-point interpolation needs.
constexpr int kNodesBefore = 4;
constexpr int kNodesAfter = 2;
// Light time converges by the ratio of the body's speed to light's:
// three passes leave far less than a microsecond.
constexpr int kLightTimePasses = 3;
constexpr double kJ2000Years = 2000.0;

// The planet from the Sun (au, ICRS axes) at a UTC instant, from ERFA's series.
std::array<double, 3> PlanetFromSun(const NightSky& sky, Body planet, double jdUtc) {
    double pv[2][3];
    eraPlan94(TdbOf(sky, jdUtc), 0.0, PlanetNumber(planet), pv);
    return {pv[0][0], pv[0][1], pv[0][2]};
}

}  // namespace

BodyTrack TrackBody(const NightSky& sky, Body body) {
    BodyTrack track;
    track.body = body;
    if (body == Body::kMoon) return track;
    track.firstNodeJd = sky.firstNodeJd - kNodesBefore * kSkyNodeStepDays;
    const std::size_t count = sky.nodes.size() + kNodesBefore + kNodesAfter;
    for (std::size_t i = 0; i < count; ++i) {
        track.heliocentric.push_back(
            PlanetFromSun(sky, body, track.firstNodeJd + static_cast<double>(i) * kSkyNodeStepDays));
    }
    return track;
}

Astrometric BodyAstrometric(const NightSky& sky, const BodyTrack& track, double jdUtc) {
    if (track.body == Body::kMoon) return MoonAstrometric(sky, jdUtc);
    // The planet where it was when the light left it, from the Earth where
    // it is now; the Sun's own barycentric motion is followed too.
    const std::array<double, 3> earthNow = EarthAt(sky, jdUtc).barycentric;
    Astrometric place;
    double lightDays = 0.0;
    for (int pass = 0; pass < kLightTimePasses; ++pass) {
        const double then = jdUtc - lightDays;
        const EarthState earthThen = EarthAt(sky, then);
        place.fromSun = InterpolateNodes(track.heliocentric, track.firstNodeJd, kSkyNodeStepDays, then);
        for (std::size_t i = 0; i < 3; ++i) {
            const double sunThen = earthThen.barycentric[i] - earthThen.heliocentric[i];
            place.fromEarth[i] = place.fromSun[i] + sunThen - earthNow[i];
        }
        lightDays = eraPm(place.fromEarth.data()) * ERFA_AULT / ERFA_DAYSEC;
    }
    return place;
}

std::array<double, 3> BodyIcrsDirection(const NightSky& sky, const BodyTrack& track, double jdUtc) {
    std::array<double, 3> toward = BodyAstrometric(sky, track, jdUtc).fromEarth;
    std::array<double, 3> unit;
    double distance = 0.0;
    eraPn(toward.data(), &distance, unit.data());
    return unit;
}

MeanPlace BodyMeanPlace(const NightSky& sky, const BodyTrack& track, double jdUtc) {
    std::array<double, 3> unit = BodyIcrsDirection(sky, track, jdUtc);
    double ra = 0.0, dec = 0.0;
    eraC2s(unit.data(), &ra, &dec);
    return MeanPlace{eraAnp(ra) * kDegPerRad, dec * kDegPerRad, kJ2000Years};
}

CirsPlace BodyCirs(const NightSky& sky, const BodyTrack& track, const eraASTROM& frame, double jdUtc) {
    return ApparentCirs(sky, frame, jdUtc, BodyAstrometric(sky, track, jdUtc).fromEarth);
}

}  // namespace orrivane::night
