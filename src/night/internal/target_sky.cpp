// A target's place through the night, fixed or moving.
#include "night/internal/target_sky.hpp"

#include "night/internal/angle_units.hpp"

namespace orrivane::night {

// Prepares once what TargetDirection then evaluates at each instant: a place in radians for a
// fixed target, a track for the Moon or a planet. Only the member that matches `kind` is filled,
// so `kind` must be checked before either is read.
TargetSky PrepareTargetSky(const NightScene& scene, const TargetInput& input) {
    TargetSky target;
    if (!input.body) {
        const MeanPlace& place = input.place;
        target.fixed = PrepareTarget(scene.sky, place.raDeg * kRadPerDeg, place.decDeg * kRadPerDeg, place.epochYears);
        return target;
    }
    target.kind = *input.body == Body::kMoon ? TargetKind::kMoon : TargetKind::kPlanet;
    target.body = TrackBody(scene.sky, *input.body);
    return target;
}

std::array<double, 2> TargetDirection(const NightScene& scene, const TargetSky& target, const eraASTROM& frame,
                                      double jd) {
    // A fixed target's direction comes from the scene's sky and `jd` alone; `frame` matters only
    // for a moving body.
    if (target.kind == TargetKind::kFixed) return TargetCirsAt(scene.sky, target.fixed, jd);
    std::array<double, 3> topocentric = BodyCirs(scene.sky, target.body, frame, jd).topocentric;
    double ri = 0.0, di = 0.0;
    // eraC2s ignores the vector's length and gives `ri` from -pi to pi, not 0 to 2 pi.
    eraC2s(topocentric.data(), &ri, &di);
    return {ri, di};
}

}  // namespace orrivane::night
