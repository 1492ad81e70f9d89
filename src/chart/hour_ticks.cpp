#include "chart/hour_ticks.hpp"

#include <cmath>
#include <cstdio>

namespace orrivane::chart {

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

// "YYYY-MM-DDTHH:MM:SS" comes before the offset of a local time.
constexpr std::size_t kOffsetStart = 19;

// Minutes of the local clock (0 to 1440, with the seconds as a fraction) at
// the instant of a local time text.
double LocalClockMinutes(std::string_view local) {
    constexpr std::size_t kHourStart = 11;
    if (local.size() < kOffsetStart) return 0.0;
    const auto twoDigits = [local](std::size_t at) { return (local[at] - '0') * 10 + (local[at + 1] - '0'); };
    return twoDigits(kHourStart) * kMinutesPerHour + twoDigits(kHourStart + 3) +
           twoDigits(kHourStart + 6) / static_cast<double>(kMinutesPerHour);
}

std::string HourLabel(int clockMinutes) {
    const int hour = ((clockMinutes / kMinutesPerHour) % 24 + 24) % 24;
    char label[8];
    std::snprintf(label, sizeof label, "%02d:00", hour);
    return label;
}

}  // namespace

int LocalOffsetMinutes(std::string_view local) {
    if (local.size() < kOffsetStart + 6) return 0;
    const std::string_view offset = local.substr(kOffsetStart);
    const int sign = offset[0] == '-' ? -1 : 1;
    const int hours = (offset[1] - '0') * 10 + (offset[2] - '0');
    const int minutes = (offset[4] - '0') * 10 + (offset[5] - '0');
    return sign * (hours * kMinutesPerHour + minutes);
}

double HoursSinceStart(const night::NightPlan& plan, const night::NightInstant& instant) {
    return (instant.jd - plan.night.from.jd) * kHoursPerDay;
}

std::vector<HourTick> LocalHourTicks(const night::NightPlan& plan, int everyHours) {
    std::vector<HourTick> ticks;
    const auto& samples = plan.samples;
    if (samples.empty() || everyHours < 1) return ticks;
    const double tickMinutes = everyHours * kMinutesPerHour;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double from = HoursSinceStart(plan, samples[i].when);
        const bool last = i + 1 == samples.size();
        const double to = last ? from : HoursSinceStart(plan, samples[i + 1].when);
        // The local clock at this sample and the next whole tick from it.
        const double clock = LocalClockMinutes(samples[i].when.local);
        for (double tick = std::ceil(clock / tickMinutes) * tickMinutes;; tick += tickMinutes) {
            const double at = from + (tick - clock) / kMinutesPerHour;
            if (last ? at > from : at >= to) break;
            ticks.push_back({at, HourLabel(static_cast<int>(tick) % kMinutesPerDay)});
        }
    }
    return ticks;
}

}  // namespace orrivane::chart
