// A made-up planned night for the chart's tests: samples at a fixed step
// from a local clock time, with the local times' texts in a given offset,
// and the sun's, the Moon's and one target's altitude from functions of the
// hours since the night's starting noon.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "night/night_plan.hpp"

namespace orrivane::chart {

inline constexpr double kFixtureNoonJd = 2460375.0;  // the night's starting noon (UTC)

// "2024-03-05T18:10:00-08:00" for minutes of the local clock since the
// starting noon's day began (may run past 1440) at an offset east of UTC.
inline std::string FixtureLocalText(double clockMinutes, int offsetMinutes) {
    const long whole = static_cast<long>(clockMinutes * 60.0 + 0.5);
    const long day = whole / 86400;
    const long second = whole % 86400;
    const int offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "2024-03-%02ldT%02ld:%02ld:%02ld%c%02d:%02d", 5 + day, second / 3600,
                  second / 60 % 60, second % 60, offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return text;
}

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

// Local noon at the starting noon's offset is the clock's 720 minutes.
inline night::NightInstant FixtureInstant(const FixtureNight& night, double hours) {
    const int offset = night.offsetMinutes(hours);
    const int startOffset = night.offsetMinutes(0.0);
    return {kFixtureNoonJd + hours / 24.0, FixtureLocalText(720.0 + hours * 60.0 + offset - startOffset, offset), ""};
}

inline night::NightPlan FixturePlan(const FixtureNight& night) {
    night::NightPlan plan;
    plan.site.name = "Test site";
    plan.site.timeZone = "UTC-08:00";
    plan.night.date = "2024-03-05";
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
