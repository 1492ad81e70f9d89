// What every part of a night's plan shares: the checked input, the night's
// span and the sky over the site.
#pragma once

#include <vector>

#include "night/internal/crossing_search.hpp"
#include "night/internal/night_input.hpp"
#include "night/internal/night_sky.hpp"
#include "night/night_plan.hpp"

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

// The instant with the zone's offset in force at it, and whether the local
// clock shows its time twice.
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

// The parts of `a` that also lie in `b`; both ascending and disjoint.
std::vector<Interval> Intersection(const std::vector<Interval>& a, const std::vector<Interval>& b);

// The length of spans, hours.
double HoursOf(const std::vector<Interval>& spans);

}  // namespace orrivane::night
