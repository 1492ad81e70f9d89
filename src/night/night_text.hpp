// Number texts of the night planner's reports, never depending on the
// process locale.
#pragma once

#include <string>

namespace orrivane::night {

// Digits kept after the point in the reports: 1e-8 day is under a
// millisecond, 1e-5 deg is 0.036".
inline constexpr int kJdDecimals = 8;
inline constexpr int kAngleDecimals = 5;
inline constexpr int kHourDecimals = 6;
inline constexpr int kAirmassDecimals = 4;

// `value` with `decimals` digits after a "." ("-0.50" for -0.5 and 2).
std::string FixedText(double value, int decimals);

}  // namespace orrivane::night
