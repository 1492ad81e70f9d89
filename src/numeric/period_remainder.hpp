// The remainder of a value after whole periods (24 hours, 360 degrees), as
// std::fmod gives it, by one division instead of its long division.
#pragma once

#include <cmath>

namespace orrivane {

// Magnitudes from 2^52 up go to std::fmod: below it every double is a whole
// multiple of its spacing of at most 1/2, and period times the quotient,
// at most the magnitude plus one period, stays a whole number below 2^53.
inline constexpr double kLargestDividedMagnitude = 4503599627370496.0;  // 2^52

// std::fmod(value, period), bit for bit, for a whole-number period from 1
// up to 2^52: the sign of value, the magnitude m less the most whole
// periods q it holds.  The rounded quotient is at least q, as q is a double
// and rounding keeps order, and below q + 1: m is a multiple of its spacing
// u, so m / period lies at least u / period below q + 1, which is more than
// half the spacing of doubles below q + 1 (a period of f times a power of
// two, f in [1, 2), gives m of at least 2^e times that power of two, for
// q + 1 of at least 2^e; a power of two divides exactly).  So the floored
// quotient is q, period times it is exact (a whole number below 2^53), and
// so is m less it, a multiple of u below m.  Infinities and NaN go to
// std::fmod.
inline double PeriodRemainder(double value, double period) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < kLargestDividedMagnitude)) return std::fmod(value, period);
    return std::copysign(magnitude - std::floor(magnitude / period) * period, value);
}

}  // namespace orrivane
