// A made-up planned night for the chart's tests: samples at a fixed step
// from a local clock time, each instant with the zone's offset of the
// moment, and the sun's, the Moon's and one target's altitude from
// functions of the hours since the night's starting noon.
#pragma once

#include <functional>

#include "night/night_plan.hpp"

namespace orrivane::chart {

// 2024-03-05 12:00 UTC; the night starts at local noon of that date.
inline constexpr double kFixtureUtcNoonJd = 2460375.0;

struct FixtureNight {
    double firstHours = 4.0;  // first sample, hours after the starting noon
    double stepMinutes = 10.0;
    int sampleCount = 100;
    // The offset east of UTC (minutes) at a number of hours after the noon.
    std::function<int(double)> offsetMinutes = [](double) { return -480; };
    std::function<double(double)> sunAltDeg = [](double hours) { return 30.0 - 5.0 * hours; };
    std::function<double(double)> moonAltDeg = [](double hours) { return 10.0 + hours; };
    std::function<double(double)> targetAltDeg = [](double hours) { return 20.0 + 2.0 * hours; };
};

// The instant a number of hours after the starting local noon, with the
// offset in force then.
inline night::NightInstant FixtureInstant(const FixtureNight& night, double hours) {
    const double startOffsetDays = night.offsetMinutes(0.0) / 1440.0;
    return {kFixtureUtcNoonJd - startOffsetDays + hours / 24.0, night.offsetMinutes(hours) * 60};
}

inline night::NightPlan FixturePlan(const FixtureNight& night) {
    night::NightPlan plan;
    plan.site.name = "Test site";
    plan.site.timeZone = "UTC-08:00";
    plan.night.date = {2024, 3, 5};
    plan.night.from = FixtureInstant(night, 0.0);
    plan.night.to = FixtureInstant(night, 24.0);
    plan.twilightAltitudeDeg = -10.0;
    plan.minAltitudeDeg = 30.0;
    plan.stepMinutes = night.stepMinutes;
    plan.targets.push_back({});
    plan.targets.front().name = "Target";
    for (int i = 0; i < night.sampleCount; ++i) {
        const double hours = night.firstHours + i * night.stepMinutes / 60.0;
        night::NightSample sample;
        sample.when = FixtureInstant(night, hours);
        sample.sunAltDeg = night.sunAltDeg(hours);
        sample.moonAltDeg = night.moonAltDeg(hours);
        night::TargetPlace target;
        target.altDeg = night.targetAltDeg(hours);
        sample.targets.push_back(target);
        plan.samples.push_back(sample);
    }
    return plan;
}

}  // namespace orrivane::chart
