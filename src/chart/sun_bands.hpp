// The background bands of the night chart: where the sun is up, in civil,
// nautical or astronomical twilight, or in night, from the planner's samples
// of the sun's altitude.
#pragma once

#include <vector>

#include "night/night_plan.hpp"

namespace orrivane::chart {

// The sun's state, from day to night.
enum class SunState { kDay, kCivil, kNautical, kAstronomical, kNight };

inline constexpr int kSunStateCount = static_cast<int>(SunState::kNight) + 1;

// The state of the sun at a geometric altitude (degrees): day above the
// sunset altitude -0.8333, then twilight down to -6, -12 and -18, and night
// below -18.
SunState SunStateAt(double sunAltDeg);

// A span of one state, in hours since the night's starting noon.
struct SunBand {
    SunState state = SunState::kDay;
    double fromHours = 0.0;
    double toHours = 0.0;
};

// The bands from the first sample to the last, each boundary where the
// sun's altitude, taken as straight between two samples, crosses the
// altitude that parts the two states.
std::vector<SunBand> SunBands(const night::NightPlan& plan);

}  // namespace orrivane::chart
