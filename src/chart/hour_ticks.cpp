#include "chart/hour_ticks.hpp"

#include <cstdio>

#include "night/instant_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::chart {

namespace {

constexpr double kHalfSecondHours = 0.5 / kSecondsPerHour;

// Seconds of the local clock (0 to 86399) at an instant, to the nearest second.
long LocalClockSeconds(const night::NightInstant& instant) {
    const night::LocalClock clock = night::LocalClockOf(instant);
    return (clock.hour * kWholeMinutesPerHour + clock.minute) * kWholeSecondsPerMinute + clock.second;
}

std::string HourLabel(long clockSeconds) {
    const long hour = clockSeconds / kWholeSecondsPerHour % kWholeHoursPerDay;
    char label[8];
    std::snprintf(label, sizeof label, "%02ldh", hour);
    return label;
}

}  // namespace

double HoursSinceStart(const night::NightPlan& plan, const night::NightInstant& instant) {
    return (instant.jd - plan.night.from.jd) * kHoursPerDay;
}

std::vector<HourTick> LocalHourTicks(const night::NightPlan& plan, int everyHours) {
    std::vector<HourTick> ticks;
    const auto& samples = plan.samples;
    if (samples.empty() || everyHours < 1) return ticks;
    const long tickSeconds = everyHours * kWholeSecondsPerHour;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double from = HoursSinceStart(plan, samples[i].when);
        const bool last = i + 1 == samples.size();
        // The local clock is read to the second: a tick within half a
        // second of the next sample belongs to that sample.
        const double to =
            last ? from + kHalfSecondHours : HoursSinceStart(plan, samples[i + 1].when) - kHalfSecondHours;
        const long clock = LocalClockSeconds(samples[i].when);
        for (long tick = (clock + tickSeconds - 1) / tickSeconds * tickSeconds;; tick += tickSeconds) {
            const double at = from + static_cast<double>(tick - clock) / kSecondsPerHour;
            if (at >= to) break;
            ticks.push_back({at, HourLabel(tick)});
        }
    }
    return ticks;
}

}  // namespace orrivane::chart
