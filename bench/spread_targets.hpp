// The site and targets of the night planner's benchmarks: Palomar, and
// targets spread over the sky it sees, from a fixed seed, so that every
// run plans the same ones.
#pragma once

#include <cstdio>
#include <random>
#include <string>

#include "night/night_request.hpp"

namespace orrivane::bench {

inline constexpr unsigned kTargetSeed = 20240305;

// Palomar on Los Angeles time, astronomical twilight, without a date or targets.
inline night::NightRequest PalomarRequest() {
    night::NightRequest request;
    request.longitude = "116.5154";
    request.latitude = "33.2123";
    request.tzName = "America/Los_Angeles";
    request.twilight = "-18";
    return request;
}

// Packed text of a value with whole units and decimal minutes.
inline std::string Packed(double value) {
    const double magnitude = value < 0 ? -value : value;
    const int whole = static_cast<int>(magnitude);
    const int minutes = static_cast<int>((magnitude - whole) * 60.0);
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%02d", value < 0 ? "-" : "", whole, minutes);
    return text;
}

// Adds `count` targets named t0, t1, ...: RA 0 to 24 h, Dec -50 to +89 deg.
inline void AddSpreadTargets(night::NightRequest& request, std::size_t count) {
    std::mt19937 random(kTargetSeed);
    std::uniform_real_distribution<double> ra(0.0, 23.99), dec(-50.0, 89.0);
    for (std::size_t i = 0; i < count; ++i) {
        request.targets.push_back({"t" + std::to_string(i), Packed(ra(random)), Packed(dec(random)), "2000"});
    }
}

}  // namespace orrivane::bench
