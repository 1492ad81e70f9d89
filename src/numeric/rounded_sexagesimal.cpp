/*
 * Rounds the magnitude once to a whole count of the smallest steps, then splits that count by
 * integer division, so carries need no separate handling.
 */
#include "numeric/rounded_sexagesimal.hpp"

#include <cmath>

namespace orrivane {

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerUnit = 3600;

}  // namespace

RoundedSexagesimal RoundSexagesimal(double units, int decimals) {
    std::int64_t steps = 1;
    for (int i = 0; i < decimals; ++i) steps *= 10;
    const std::int64_t total =
        std::llround(std::abs(units) * static_cast<double>(kSecondsPerUnit) * static_cast<double>(steps));
    // With 2 decimals, 59.996 seconds make 6000 steps: 1 minute, 0 seconds, fraction 0; whole
    // units are not wrapped.
    return {total / (kSecondsPerUnit * steps), total / (kSecondsPerMinute * steps) % kSecondsPerMinute,
            total / steps % kSecondsPerMinute, total % steps};
}

}  // namespace orrivane
