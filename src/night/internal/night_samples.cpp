// Samples through the night at a fixed step: the sun, the Moon and the
// targets at each instant, the sun and Moon computed once per instant.
#include "night/internal/night_samples.hpp"

#include <algorithm>
#include <cmath>

#include "night/internal/target_plan.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

constexpr double kSampleMarginDays = 1.0 / 24.0;  // an hour before sunset and after sunrise
constexpr double kStepSlack = 1e-9;               // in steps: keeps a sample that falls exactly on an end

}  // namespace

std::vector<double> SampleInstants(const NightScene& scene, const SunEvents& sun) {
    const double first = sun.sunset.state == EventState::kInstant
                             ? std::max(scene.fromJd, sun.sunset.when.jd - kSampleMarginDays)
                             : scene.fromJd;
    const double last = sun.sunrise.state == EventState::kInstant
                            ? std::min(scene.toJd, sun.sunrise.when.jd + kSampleMarginDays)
                            : scene.toJd;
    const double stepDays = scene.input.stepMinutes / kMinutesPerDay;
    std::vector<double> instants;
    for (double k = std::ceil((first - scene.gridOriginJd) / stepDays - kStepSlack);; k += 1.0) {
        const double jd = scene.gridOriginJd + k * stepDays;
        if (jd > last + kStepSlack * stepDays) break;
        instants.push_back(jd);
    }
    return instants;
}

NightSample SampleAt(const NightScene& scene, const NightInstant& when, std::span<const TargetSky> targets,
                     std::span<const std::size_t> indices) {
    const double jd = when.jd;
    const eraASTROM frame = FrameAt(scene.sky, jd);
    const CirsPlace moon = MoonCirs(scene.sky, frame, jd);
    NightSample sample;
    sample.when = when;
    sample.lastHours = ApparentSiderealHours(scene.sky, jd);
    sample.sunAltDeg = AltitudeDeg(frame, SunCirs(scene.sky, frame, jd).topocentric);
    sample.moonAltDeg = AltitudeDeg(frame, moon.topocentric);
    sample.targets.reserve(indices.size());
    for (const std::size_t index : indices)
        sample.targets.push_back(PlaceOf(scene, frame, targets[index], jd, moon.topocentric));
    return sample;
}

}  // namespace orrivane::night
