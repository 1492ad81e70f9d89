#include "chart/sun_bands.hpp"

#include <array>

#include "chart/hour_ticks.hpp"
#include "night/night_plan.hpp"

namespace orrivane::chart {

namespace {

// The upper altitude (degrees) of each state below day: the sun's centre at
// sunset, then the civil, nautical and astronomical twilight altitudes.
constexpr std::array<double, kSunStateCount - 1> kUpperAltitudeDeg{night::kSunriseAltitudeDeg, night::kCivilDeg,
                                                                   night::kNauticalDeg, night::kAstronomicalDeg};

// The altitude that parts two neighbouring states, a and b, a above b.
double BoundaryAltitude(SunState a, SunState b) {
    const int lower = static_cast<int>(a) < static_cast<int>(b) ? static_cast<int>(b) : static_cast<int>(a);
    return kUpperAltitudeDeg[static_cast<std::size_t>(lower - 1)];
}

}  // namespace

SunState SunStateAt(double sunAltDeg) {
    int state = 0;
    while (state < kSunStateCount - 1 && sunAltDeg < kUpperAltitudeDeg[static_cast<std::size_t>(state)]) ++state;
    return static_cast<SunState>(state);
}

std::vector<SunBand> SunBands(const night::NightPlan& plan) {
    std::vector<SunBand> bands;
    const auto& samples = plan.samples;
    if (samples.empty()) return bands;
    SunBand band{SunStateAt(samples.front().sunAltDeg), HoursSinceStart(plan, samples.front().when), 0.0};
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double fromAlt = samples[i - 1].sunAltDeg;
        const double toAlt = samples[i].sunAltDeg;
        const double fromHours = HoursSinceStart(plan, samples[i - 1].when);
        const double toHours = HoursSinceStart(plan, samples[i].when);
        // Within one sample step the sun may pass more than one boundary;
        // each is placed on the straight line between the two samples.
        for (SunState next = SunStateAt(toAlt); band.state != next;) {
            const int direction = static_cast<int>(next) > static_cast<int>(band.state) ? 1 : -1;
            const auto neighbour = static_cast<SunState>(static_cast<int>(band.state) + direction);
            const double boundary = BoundaryAltitude(band.state, neighbour);
            band.toHours = fromHours + (toHours - fromHours) * (boundary - fromAlt) / (toAlt - fromAlt);
            bands.push_back(band);
            band = {neighbour, band.toHours, 0.0};
        }
    }
    band.toHours = HoursSinceStart(plan, samples.back().when);
    bands.push_back(band);
    return bands;
}

}  // namespace orrivane::chart
