// The sun through the night: sunset, sunrise and the three twilights and the
// observer's own, each an instant or a state.
#include <algorithm>

#include "night/internal/sun_plan.hpp"

namespace orrivane::night {

namespace {

// The sun's extrema are looked for with the rate of its altitude every two hours.
constexpr double kSunScanDays = 2.0 / 24.0;

// Dusk and dawn at one level: the first downward crossing after the span's
// start and the last upward crossing before its end; a state where the sun
// stays on one side, or crosses only one way.
void DuskAndDawn(const NightScene& scene, const std::vector<Crossing>& crossings, bool aboveAtStart, NightEvent& dusk,
                 NightEvent& dawn) {
    if (crossings.empty()) {
        dusk.state = dawn.state = aboveAtStart ? EventState::kAlwaysAbove : EventState::kAlwaysBelow;
        return;
    }
    const auto down = std::find_if(crossings.begin(), crossings.end(), [](const Crossing& c) { return !c.rising; });
    const auto up = std::find_if(crossings.rbegin(), crossings.rend(), [](const Crossing& c) { return c.rising; });
    dusk = down == crossings.end() ? NightEvent{} : EventAt(scene, down->jd);
    dawn = up == crossings.rend() ? NightEvent{} : EventAt(scene, up->jd);
}

}  // namespace

SunPlan PlanSun(const NightScene& scene) {
    const AltitudeFunction altitude = SunAltitude(scene);
    const std::vector<double> extrema = FindRateExtrema(altitude, scene.fromJd, scene.toJd, kSunScanDays);
    const double startAltitude = altitude(scene.fromJd);
    const auto crossingsAt = [&](double level) {
        return FindCrossings(altitude, level, scene.fromJd, scene.toJd, extrema);
    };
    SunPlan plan;
    SunEvents& e = plan.events;
    DuskAndDawn(scene, crossingsAt(kSunriseAltitudeDeg), startAltitude > kSunriseAltitudeDeg, e.sunset, e.sunrise);
    DuskAndDawn(scene, crossingsAt(kCivilDeg), startAltitude > kCivilDeg, e.civilDusk, e.civilDawn);
    DuskAndDawn(scene, crossingsAt(kNauticalDeg), startAltitude > kNauticalDeg, e.nauticalDusk, e.nauticalDawn);
    DuskAndDawn(scene, crossingsAt(kAstronomicalDeg), startAltitude > kAstronomicalDeg, e.astronomicalDusk,
                e.astronomicalDawn);
    const double twilight = scene.input.twilightDeg;
    const std::vector<Crossing> twilightCrossings = crossingsAt(twilight);
    DuskAndDawn(scene, twilightCrossings, startAltitude > twilight, e.twilightDusk, e.twilightDawn);
    plan.dark = Complement(IntervalsAbove(twilightCrossings, startAltitude > twilight, scene.fromJd, scene.toJd),
                           scene.fromJd, scene.toJd);
    return plan;
}

}  // namespace orrivane::night
