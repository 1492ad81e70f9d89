// The digits of the night planner's reports.
#pragma once

namespace orrivane::night {

// Digits kept after the point in the reports: 1e-8 day is under a
// millisecond, 1e-5 deg is 0.036"; illuminated fractions keep 5.
inline constexpr int kJdDecimals = 8;
inline constexpr int kFractionDecimals = 5;
inline constexpr int kAngleDecimals = 5;
inline constexpr int kHourDecimals = 6;
inline constexpr int kAirmassDecimals = 4;

}  // namespace orrivane::night
