// One target through the night: rise, transit and set, the dark and
// Moon-free hours above the altitude limit, the best instant, and its place
// at the observation instant.  A fixed target's altitude turns at its
// transits; a moving body's (the Moon, a planet) wherever its rate turns.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "night/internal/angle_units.hpp"
#include "night/internal/body_appearance.hpp"
#include "night/internal/moon_free_hours.hpp"
#include "night/internal/target_plan.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

// Sidereal turns of the Earth per solar day: the hour angle's rate.
constexpr double kSiderealTurnsPerDay = 1.00273781191135448;
constexpr double kRadPerDay = 2.0 * std::numbers::pi * kSiderealTurnsPerDay;
constexpr int kHourAngleRefinements = 3;
// A moving body's altitude rate and hour angle are looked at every hour.
constexpr double kBodyScanDays = 1.0 / 24.0;

// Kasten and Young (1989) air mass of an apparent altitude (deg).
constexpr double kKastenYoungA = 0.50572;
constexpr double kKastenYoungB = 6.07995;
constexpr double kKastenYoungC = 1.6364;

std::optional<double> AirMass(double apparentAltDeg) {
    if (apparentAltDeg < 0.0) return std::nullopt;
    return 1.0 / (std::sin(apparentAltDeg / kDegPerRad) +
                  kKastenYoungA * std::pow(apparentAltDeg + kKastenYoungB, -kKastenYoungC));
}

// The target's air mass at an instant (UTC Julian Date); none below the
// horizon.
std::optional<double> AirMassAt(const NightScene& scene, const TargetSky& target, double jd) {
    const eraASTROM frame = FrameAt(scene.sky, jd);
    const std::array<double, 2> cirs = TargetDirection(scene, target, frame, jd);
    return AirMass(ApparentAltitudeRad(scene.sky, frame, cirs[0], cirs[1]) * kDegPerRad);
}

Observed TargetObserved(const NightScene& scene, const TargetSky& target, double jd) {
    const eraASTROM frame = FrameAt(scene.sky, jd);
    const std::array<double, 2> cirs = TargetDirection(scene, target, frame, jd);
    return ObserveCirs(frame, cirs[0], cirs[1]);
}

// The instants in [fromJd - a day, toJd + a day] where a fixed target's hour
// angle equals `hourAngleRad` (0: upper transit, pi: lower transit).
std::vector<double> HourAngleInstants(const NightScene& scene, const TargetSky& target, double hourAngleRad) {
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

// A moving body's upper transits in the night: its hour angle passing 0
// upwards between two hourly looks, refined by bisection.
std::vector<double> MovingTransits(const NightScene& scene, const TargetSky& target) {
    const AltitudeFunction hourAngle = [&](double jd) { return TargetObserved(scene, target, jd).haRad; };
    std::vector<double> transits;
    double previousJd = scene.fromJd;
    double previous = hourAngle(previousJd);
    while (previousJd < scene.toJd) {
        const double jd = std::min(previousJd + kBodyScanDays, scene.toJd);
        const double next = hourAngle(jd);
        if (previous < 0.0 && next >= 0.0 && next - previous < std::numbers::pi) {
            if (const std::optional<double> transit = FindCrossing(hourAngle, 0.0, previousJd, jd)) {
                transits.push_back(*transit);
            }
        }
        previousJd = jd;
        previous = next;
    }
    return transits;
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

// Greatest altitude while the sun is below the twilight altitude: at a
// culmination inside a dark span or at a span's end.  A greatest altitude
// below the horizon (`horizonDeg`) is no best time: the state says so.
BestInstant BestInDark(const NightScene& scene, const AltitudeFunction& altitude,
                       const std::vector<double>& culminations, const std::vector<Interval>& dark, double horizonDeg) {
    BestInstant best;
    const auto consider = [&](double jd) {
        const double alt = altitude(jd);
        if (best.state != BestState::kInstant || alt > best.altitudeDeg)
            best = BestInstant{BestState::kInstant, InstantOf(scene, jd), alt, std::nullopt};
    };
    for (const Interval& span : dark) {
        consider(span.fromJd);
        consider(span.toJd);
        for (const double jd : culminations) {
            if (jd > span.fromJd && jd < span.toJd) consider(jd);
        }
    }
    if (best.state == BestState::kInstant && best.altitudeDeg < horizonDeg)
        best = BestInstant{BestState::kNotAboveHorizonInDarkness, {}, 0.0, std::nullopt};
    return best;
}

// The instants between which the target's altitude is monotonic, and
// those where it may be greatest.
struct AltitudeTurns {
    std::vector<double> extrema;
    std::vector<double> culminations;
    std::vector<double> transits;
};

AltitudeTurns TurnsOf(const NightScene& scene, const TargetSky& target, const AltitudeFunction& altitude) {
    AltitudeTurns turns;
    if (target.kind == TargetKind::kFixed) {
        turns.transits = HourAngleInstants(scene, target, 0.0);
        turns.culminations = turns.transits;
        turns.extrema = HourAngleInstants(scene, target, std::numbers::pi);
        turns.extrema.insert(turns.extrema.end(), turns.transits.begin(), turns.transits.end());
        std::sort(turns.extrema.begin(), turns.extrema.end());
        return turns;
    }
    turns.transits = MovingTransits(scene, target);
    turns.extrema = FindRateExtrema(altitude, scene.fromJd, scene.toJd, kBodyScanDays);
    turns.culminations = turns.extrema;
    return turns;
}

// The target's topocentric unit vector, for its separations from the Moon.
DirectionFunction DirectionOf(const NightScene& scene, const TargetSky& target) {
    return [&scene, &target](double jd) {
        const std::array<double, 2> cirs = TargetDirection(scene, target, FrameAt(scene.sky, jd), jd);
        std::array<double, 3> unit;
        eraS2c(cirs[0], cirs[1], unit.data());
        return unit;
    };
}

// The target's direction on ICRS axes at a UTC instant, for its barycentric
// time: a fixed target's catalogue place, a body's astrometric place.
std::array<double, 3> IcrsDirection(const NightScene& scene, const TargetSky& target, double jd) {
    if (target.kind == TargetKind::kFixed) return target.fixed.icrs;
    return BodyIcrsDirection(scene.sky, target.body, jd);
}

}  // namespace

TargetPlace PlaceOf(const NightScene& scene, const eraASTROM& frame, const TargetSky& target, double jd,
                    const std::array<double, 3>& moonTopocentric) {
    const std::array<double, 2> cirs = TargetDirection(scene, target, frame, jd);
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

TargetReport PlanTarget(const NightScene& scene, const TargetInput& input, const TargetSky& target,
                        const SharedSky& shared, TargetSpans* spans) {
    const AltitudeFunction altitude = [&](double jd) { return TargetObserved(scene, target, jd).altRad * kDegPerRad; };
    const AltitudeTurns turns = TurnsOf(scene, target, altitude);

    TargetReport report;
    report.name = input.name;
    report.kind = target.kind;
    report.place = target.kind == TargetKind::kFixed ? input.place
                                                     : BodyMeanPlace(scene.sky, target.body, scene.input.observationJd);
    const double startAltitude = altitude(scene.fromJd);
    const double horizon = target.kind == TargetKind::kMoon ? kSunriseAltitudeDeg : kStarRiseAltitudeDeg;
    const std::vector<Crossing> crossings = FindCrossings(altitude, horizon, scene.fromJd, scene.toJd, turns.extrema);
    report.rise = NearestMidnight(scene, CrossingInstants(crossings, true));
    report.set = NearestMidnight(scene, CrossingInstants(crossings, false));
    if (crossings.empty()) {
        const EventState state = startAltitude > horizon ? EventState::kAlwaysAbove : EventState::kAlwaysBelow;
        report.rise.event.state = report.set.event.state = state;
    }
    report.transit = NearestMidnight(scene, turns.transits);
    if (report.transit.event.state == EventState::kInstant)
        report.transit.altitudeDeg = altitude(report.transit.event.when.jd);

    const double limit = scene.input.minAltitudeDeg;
    std::vector<Interval> aboveLimit =
        IntervalsAbove(FindCrossings(altitude, limit, scene.fromJd, scene.toJd, turns.extrema), startAltitude > limit,
                       scene.fromJd, scene.toJd);
    const std::vector<Interval> darkAbove = Intersection(aboveLimit, shared.dark);
    report.darkHoursAboveLimit = HoursOf(darkAbove);
    MoonFreeHours moonFree = MoonFreeDarkHours(shared.moon, DirectionOf(scene, target), darkAbove, shared.moonUp,
                                               scene.input.moonSeparationDeg);
    if (spans != nullptr) *spans = TargetSpans{std::move(aboveLimit), std::move(moonFree.spans)};
    report.moonFreeDarkHours = moonFree.hours;
    report.minMoonSeparationDarkDeg = moonFree.minSeparationDeg;
    report.best = BestInDark(scene, altitude, turns.culminations, shared.dark, horizon);
    if (report.best.state == BestState::kInstant) report.best.airmass = AirMassAt(scene, target, report.best.when.jd);

    const double jd = scene.input.observationJd;
    const eraASTROM& frame = shared.atTime.frame;
    report.atTime.when = InstantOf(scene, jd);
    report.atTime.place = PlaceOf(scene, frame, target, jd, shared.atTime.moon.topocentric);
    report.atTime.moonAltDeg = shared.atTime.moonAltDeg;
    const SiteBarycentre& barycentre = shared.atTime.barycentre;
    report.atTime.bjdTdb = BarycentricJd(barycentre, IcrsDirection(scene, target, jd));
    report.atTime.barycentricCorrectionS = (report.atTime.bjdTdb - barycentre.jdTdb) * ERFA_DAYSEC;
    if (target.kind != TargetKind::kFixed) report.atTime.appearance = AppearanceOf(scene.sky, target.body, frame, jd);
    return report;
}

}  // namespace orrivane::night
