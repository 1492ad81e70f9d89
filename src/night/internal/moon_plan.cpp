// The Moon through the night: its rises and sets, and its illuminated
// fraction at local midnight and at the observation instant.
#include <cmath>

#include "night/internal/angle_units.hpp"
#include "night/internal/moon_plan.hpp"

namespace orrivane::night {

namespace {

// The Moon's altitude turns faster than the sun's: its rate is looked at every hour.
constexpr double kMoonScanDays = 1.0 / 24.0;

// Geocentric illuminated fraction and phase angle, from the elongation of
// the geocentric Moon from the geocentric sun.
MoonIllumination IlluminationAt(const NightScene& scene, double jd) {
    const eraASTROM frame = FrameAt(scene.sky, jd);
    std::array<double, 3> moon = MoonCirs(scene.sky, frame, jd).geocentric;
    std::array<double, 3> sun = SunCirs(scene.sky, frame, jd).geocentric;
    const double elongation = eraSepp(moon.data(), sun.data());
    const double sunDistance = eraPm(sun.data());
    const double moonDistance = eraPm(moon.data());
    const double phase =
        std::atan2(sunDistance * std::sin(elongation), moonDistance - sunDistance * std::cos(elongation));
    return MoonIllumination{(1.0 + std::cos(phase)) / 2.0, phase * kDegPerRad};
}

}  // namespace

MoonReport PlanMoon(const NightScene& scene) {
    const AltitudeFunction altitude = MoonAltitude(scene);
    const std::vector<double> extrema = FindRateExtrema(altitude, scene.fromJd, scene.toJd, kMoonScanDays);
    MoonReport report;
    for (const Crossing& crossing : FindCrossings(altitude, kSunriseAltitudeDeg, scene.fromJd, scene.toJd, extrema)) {
        report.events.push_back(
            {crossing.rising ? MoonEventKind::kRise : MoonEventKind::kSet, InstantOf(scene, crossing.jd)});
    }
    if (report.events.empty()) {
        report.state =
            altitude(scene.fromJd) > kSunriseAltitudeDeg ? EventState::kAlwaysAbove : EventState::kAlwaysBelow;
    }
    report.illuminationMidnight = IlluminationAt(scene, scene.midnightJd);
    report.illuminationAtTime = IlluminationAt(scene, scene.input.observationJd);
    return report;
}

}  // namespace orrivane::night
