// Finding when an altitude curve crosses a level: extrema bracket the
// crossings, and each crossing is refined by bisection.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "numeric/time_units.hpp"

namespace orrivane::night {

// Altitude in degrees at a UTC Julian Date.
using AltitudeFunction = std::function<double(double jd)>;

inline constexpr double kSecondDays = 1.0 / kSecondsPerDay;

// The instant in [jdFrom, jdTo] where `altitude` crosses `levelDeg`, given
// that it lies on opposite sides of the level at the two ends (none
// otherwise); refined until the bracket is narrower than `toleranceDays`.
std::optional<double> FindCrossing(const AltitudeFunction& altitude, double levelDeg, double jdFrom, double jdTo,
                                   double toleranceDays = kSecondDays);

// The instants in [jdFrom, jdTo] where the altitude's rate of change
// turns sign (its maxima and minima), for a body whose extrema lie away
// from its transits (the sun and the Moon change declination).  The rate
// is looked at every `scanDays`; each turn is refined by bisection of the
// rate to `toleranceDays`.  Two extrema closer together than `scanDays`
// bound an altitude change far below a second of arc's worth of time.
std::vector<double> FindRateExtrema(const AltitudeFunction& altitude, double jdFrom, double jdTo, double scanDays,
                                    double toleranceDays = kSecondDays);

// One crossing of a level: its instant and whether the curve rises through it.
struct Crossing {
    double jd = 0.0;
    bool rising = false;
};

// Every crossing of `levelDeg` in [jdFrom, jdTo], bracketed between the
// consecutive extrema `extrema` (ascending UTC JDs inside the span) and the
// span's ends, each refined to `toleranceDays`; in time order.
std::vector<Crossing> FindCrossings(const AltitudeFunction& altitude, double levelDeg, double jdFrom, double jdTo,
                                    const std::vector<double>& extrema, double toleranceDays = kSecondDays);

}  // namespace orrivane::night
