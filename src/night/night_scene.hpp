// What every part of a night's plan shares: the checked input, the night's
// span and the sky over the site.
#pragma once

#include <vector>

#include "night/crossing_search.hpp"
#include "night/night_input.hpp"
#include "night/night_plan.hpp"
#include "night/night_sky.hpp"

namespace orrivane::night {

struct NightScene {
    NightInput input;
    double fromJd = 0.0;        // the sun's upper transit that starts the night, UTC
    double toJd = 0.0;          // the next upper transit
    double midnightJd = 0.0;    // the night's midnight between them
    double gridOriginJd = 0.0;  // local noon of the evening's date: samples fall on whole steps from it
    NightSky sky;
};

// A span of time inside the night, UTC Julian Dates.
struct Interval {
    double fromJd = 0.0;
    double toJd = 0.0;
};

// The instant with the zone's offset in force at it.
NightInstant InstantOf(const NightScene& scene, double jd);

// An event of one instant.
NightEvent EventAt(const NightScene& scene, double jd);

// Geometric topocentric altitudes (degrees) of the sun and the Moon.
AltitudeFunction SunAltitude(const NightScene& scene);
AltitudeFunction MoonAltitude(const NightScene& scene);

// The spans inside [fromJd, toJd] where a curve is above its level, from its
// crossings and whether it starts above.
std::vector<Interval> IntervalsAbove(const std::vector<Crossing>& crossings, bool aboveAtStart, double fromJd,
                                     double toJd);

// The complement of `inside` within [fromJd, toJd].
std::vector<Interval> Complement(const std::vector<Interval>& inside, double fromJd, double toJd);

// The sun's ten events, and the spans when it is below the twilight altitude.
struct SunPlan {
    SunEvents events;
    std::vector<Interval> dark;
};
SunPlan PlanSun(const NightScene& scene);

MoonReport PlanMoon(const NightScene& scene);

// The sky at the observation instant, shared by every target: the hour's
// frame refreshed for the instant, the Moon's place and its geometric
// altitude (degrees).
struct ObservationSky {
    eraASTROM frame{};
    CirsPlace moon{};
    double moonAltDeg = 0.0;
};

// One target's events, dark hours, best instant and place at the
// observation instant; the spans of darkness and the sky at the
// observation instant are the caller's, shared by every target.
TargetReport PlanTarget(const NightScene& scene, const TargetInput& input, const SkyTarget& target,
                        const std::vector<Interval>& dark, const ObservationSky& atTime);

// A target's place at one instant, the sun and the Moon computed by the caller once for all targets.
TargetPlace PlaceOf(const NightScene& scene, const eraASTROM& frame, const SkyTarget& target, double jd,
                    const std::array<double, 3>& moonTopocentric);

// The samples from an hour before sunset to an hour after sunrise (the
// whole span when the sun does not set or rise), on whole multiples of the
// step counted from the local noon of the evening's date.
std::vector<NightSample> PlanSamples(const NightScene& scene, const SunEvents& sun,
                                     const std::vector<SkyTarget>& targets);

}  // namespace orrivane::night
