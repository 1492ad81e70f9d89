// The Moon through the night: its rises and sets, the spans it is up, its
// illuminated fraction at local midnight and at the observation instant,
// and its path for the targets' separations.
#include <cmath>

#include "night/internal/angle_units.hpp"
#include "night/internal/body_appearance.hpp"
#include "night/internal/moon_plan.hpp"
#include "night/internal/node_interpolation.hpp"

namespace orrivane::night {

namespace {

// The Moon's altitude turns faster than the sun's: its rate is looked at every hour.
constexpr double kMoonScanDays = 1.0 / 24.0;
// The Moon's direction for separations is tabulated every ten minutes, with
// two nodes beyond each end for the interpolation.
constexpr double kPathStepDays = 10.0 / (24.0 * 60.0);
constexpr int kPathMargin = 2;

MoonIllumination IlluminationAt(const NightScene& scene, const BodyTrack& moon, double jd) {
    const BodyAppearance look = AppearanceOf(scene.sky, moon, FrameAt(scene.sky, jd), jd);
    return MoonIllumination{look.illumination, look.phaseAngleDeg};
}

}  // namespace

MoonPlan PlanMoon(const NightScene& scene) {
    const AltitudeFunction altitude = MoonAltitude(scene);
    const std::vector<double> extrema = FindRateExtrema(altitude, scene.fromJd, scene.toJd, kMoonScanDays);
    MoonPlan plan;
    MoonReport& report = plan.report;
    const std::vector<Crossing> crossings =
        FindCrossings(altitude, kSunriseAltitudeDeg, scene.fromJd, scene.toJd, extrema);
    for (const Crossing& crossing : crossings) {
        report.events.push_back(
            {crossing.rising ? MoonEventKind::kRise : MoonEventKind::kSet, InstantOf(scene, crossing.jd)});
    }
    const bool upAtStart = altitude(scene.fromJd) > kSunriseAltitudeDeg;
    if (report.events.empty()) report.state = upAtStart ? EventState::kAlwaysAbove : EventState::kAlwaysBelow;
    plan.up = IntervalsAbove(crossings, upAtStart, scene.fromJd, scene.toJd);
    const BodyTrack moon = TrackBody(scene.sky, Body::kMoon);
    report.illuminationMidnight = IlluminationAt(scene, moon, scene.midnightJd);
    report.illuminationAtTime = IlluminationAt(scene, moon, scene.input.observationJd);
    return plan;
}

MoonPath TraceMoon(const NightScene& scene) {
    MoonPath path;
    path.firstJd = scene.fromJd - kPathMargin * kPathStepDays;
    const long count = std::lround((scene.toJd - scene.fromJd) / kPathStepDays) + 2 * kPathMargin + 1;
    for (long i = 0; i < count; ++i) {
        const double jd = path.firstJd + static_cast<double>(i) * kPathStepDays;
        std::array<double, 3> moon = MoonCirs(scene.sky, FrameAt(scene.sky, jd), jd).topocentric;
        std::array<double, 3> unit;
        double distance = 0.0;
        eraPn(moon.data(), &distance, unit.data());
        path.directions.push_back(unit);
    }
    return path;
}

double MoonSeparationRad(const MoonPath& path, const std::array<double, 3>& direction, double jd) {
    std::array<double, 3> moon = InterpolateNodes(path.directions, path.firstJd, kPathStepDays, jd);
    return eraSepp(moon.data(), const_cast<double*>(direction.data()));
}

}  // namespace orrivane::night
