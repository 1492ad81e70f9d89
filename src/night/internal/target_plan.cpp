// One target through the night: rise, transit and set, the dark hours above
// the altitude limit, the best instant, and its place at the observation instant.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "night/internal/angle_units.hpp"
#include "night/internal/target_plan.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

// Sidereal turns of the Earth per solar day: the hour angle's rate.
constexpr double kSiderealTurnsPerDay = 1.00273781191135448;
constexpr double kRadPerDay = 2.0 * std::numbers::pi * kSiderealTurnsPerDay;
constexpr int kHourAngleRefinements = 3;

// Kasten and Young (1989) air mass of an apparent altitude (deg).
constexpr double kKastenYoungA = 0.50572;
constexpr double kKastenYoungB = 6.07995;
constexpr double kKastenYoungC = 1.6364;

std::optional<double> AirMass(double apparentAltDeg) {
    if (apparentAltDeg < 0.0) return std::nullopt;
    return 1.0 / (std::sin(apparentAltDeg / kDegPerRad) +
                  kKastenYoungA * std::pow(apparentAltDeg + kKastenYoungB, -kKastenYoungC));
}

Observed TargetObserved(const NightScene& scene, const SkyTarget& target, double jd) {
    const std::array<double, 2> cirs = TargetCirsAt(scene.sky, target, jd);
    return ObserveCirs(FrameAt(scene.sky, jd), cirs[0], cirs[1]);
}

// The instants in [fromJd - a day, toJd + a day] where the target's hour
// angle equals `hourAngleRad` (0: upper transit, pi: lower transit).
std::vector<double> HourAngleInstants(const NightScene& scene, const SkyTarget& target, double hourAngleRad) {
    const auto offset = [&](double jd) { return eraAnpm(TargetObserved(scene, target, jd).haRad - hourAngleRad); };
    std::vector<double> instants;
    for (double guess = scene.fromJd - eraAnpm(offset(scene.fromJd)) / kRadPerDay - 1.0; guess < scene.toJd + 1.0;
         guess += 1.0 / kSiderealTurnsPerDay) {
        double jd = guess;
        for (int i = 0; i < kHourAngleRefinements; ++i) jd -= offset(jd) / kRadPerDay;
        instants.push_back(jd);
    }
    return instants;
}

// Of the instants inside the night, the one nearest local midnight as the
// event and the others under `also`; no_crossing when there are none.
TargetEvent NearestMidnight(const NightScene& scene, std::vector<double> instants) {
    std::erase_if(instants, [&](double jd) { return jd < scene.fromJd || jd > scene.toJd; });
    TargetEvent event;
    if (instants.empty()) return event;
    const auto nearest = std::min_element(instants.begin(), instants.end(), [&](double a, double b) {
        return std::fabs(a - scene.midnightJd) < std::fabs(b - scene.midnightJd);
    });
    event.event = EventAt(scene, *nearest);
    for (const double jd : instants) {
        if (jd != *nearest) event.also.push_back(InstantOf(scene, jd));
    }
    return event;
}

std::vector<double> CrossingInstants(const std::vector<Crossing>& crossings, bool rising) {
    std::vector<double> instants;
    for (const Crossing& crossing : crossings) {
        if (crossing.rising == rising) instants.push_back(crossing.jd);
    }
    return instants;
}

// The parts of `a` that also lie in `b`; both ascending and disjoint.
std::vector<Interval> Intersection(const std::vector<Interval>& a, const std::vector<Interval>& b) {
    std::vector<Interval> both;
    for (const Interval& x : a) {
        for (const Interval& y : b) {
            const double from = std::max(x.fromJd, y.fromJd);
            const double to = std::min(x.toJd, y.toJd);
            if (to > from) both.push_back({from, to});
        }
    }
    return both;
}

// Greatest altitude while the sun is below the twilight altitude: at an
// upper transit inside a dark span or at a span's end.  A greatest
// altitude below the horizon is no best time: the state says so.
BestInstant BestInDark(const NightScene& scene, const AltitudeFunction& altitude, const std::vector<double>& transits,
                       const std::vector<Interval>& dark) {
    BestInstant best;
    const auto consider = [&](double jd) {
        const double alt = altitude(jd);
        if (best.state != BestState::kInstant || alt > best.altitudeDeg)
            best = BestInstant{BestState::kInstant, InstantOf(scene, jd), alt};
    };
    for (const Interval& span : dark) {
        consider(span.fromJd);
        consider(span.toJd);
        for (const double jd : transits) {
            if (jd > span.fromJd && jd < span.toJd) consider(jd);
        }
    }
    if (best.state == BestState::kInstant && best.altitudeDeg < kStarRiseAltitudeDeg)
        best = BestInstant{BestState::kNotAboveHorizonInDarkness, {}, 0.0};
    return best;
}

}  // namespace

TargetPlace PlaceOf(const NightScene& scene, const eraASTROM& frame, const SkyTarget& target, double jd,
                    const std::array<double, 3>& moonTopocentric) {
    const std::array<double, 2> cirs = TargetCirsAt(scene.sky, target, jd);
    const Observed observed = ObserveCirs(frame, cirs[0], cirs[1]);
    TargetPlace place;
    place.altDeg = observed.altRad * kDegPerRad;
    place.apparentAltDeg = ApparentAltitudeRad(scene.sky, frame, cirs[0], cirs[1]) * kDegPerRad;
    place.azDeg = observed.azRad * kDegPerRad;
    place.airmass = AirMass(place.apparentAltDeg);
    place.hourAngleHours = observed.haRad * kHoursPerRad;
    place.parallacticDeg = eraHd2pa(observed.haRad, observed.decRad, scene.sky.phiRad) * kDegPerRad;
    double direction[3];
    eraS2c(cirs[0], cirs[1], direction);
    place.moonSeparationDeg = eraSepp(direction, const_cast<double*>(moonTopocentric.data())) * kDegPerRad;
    return place;
}

TargetReport PlanTarget(const NightScene& scene, const TargetInput& input, const SkyTarget& target,
                        const std::vector<Interval>& dark, const ObservationSky& atTime) {
    const AltitudeFunction altitude = [&](double jd) { return TargetObserved(scene, target, jd).altRad * kDegPerRad; };
    const std::vector<double> transits = HourAngleInstants(scene, target, 0.0);
    std::vector<double> extrema = HourAngleInstants(scene, target, std::numbers::pi);
    extrema.insert(extrema.end(), transits.begin(), transits.end());
    std::sort(extrema.begin(), extrema.end());

    TargetReport report;
    report.name = input.name;
    report.place = input.place;
    const double startAltitude = altitude(scene.fromJd);
    const std::vector<Crossing> horizon =
        FindCrossings(altitude, kStarRiseAltitudeDeg, scene.fromJd, scene.toJd, extrema);
    report.rise = NearestMidnight(scene, CrossingInstants(horizon, true));
    report.set = NearestMidnight(scene, CrossingInstants(horizon, false));
    if (horizon.empty()) {
        const EventState state =
            startAltitude > kStarRiseAltitudeDeg ? EventState::kAlwaysAbove : EventState::kAlwaysBelow;
        report.rise.event.state = report.set.event.state = state;
    }
    report.transit = NearestMidnight(scene, transits);
    if (report.transit.event.state == EventState::kInstant)
        report.transit.altitudeDeg = altitude(report.transit.event.when.jd);

    const double limit = scene.input.minAltitudeDeg;
    const std::vector<Interval> aboveLimit =
        IntervalsAbove(FindCrossings(altitude, limit, scene.fromJd, scene.toJd, extrema), startAltitude > limit,
                       scene.fromJd, scene.toJd);
    for (const Interval& span : Intersection(aboveLimit, dark)) {
        report.darkHoursAboveLimit += (span.toJd - span.fromJd) * kHoursPerDay;
    }
    report.best = BestInDark(scene, altitude, transits, dark);

    const double jd = scene.input.observationJd;
    report.atTime.when = InstantOf(scene, jd);
    report.atTime.place = PlaceOf(scene, atTime.frame, target, jd, atTime.moon.topocentric);
    report.atTime.moonAltDeg = atTime.moonAltDeg;
    const Barycentric barycentric = BarycentricAt(scene.sky, target, jd);
    report.atTime.bjdTdb = barycentric.bjdTdb;
    report.atTime.barycentricCorrectionS = (barycentric.bjdTdb - barycentric.jdTdb) * ERFA_DAYSEC;
    return report;
}

}  // namespace orrivane::night
