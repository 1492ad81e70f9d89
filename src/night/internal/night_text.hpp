// The digits and the shared texts of the night planner's reports.
#pragma once

#include <cstddef>
#include <string>

#include "night/night_plan.hpp"

namespace orrivane::night {

// Digits kept after the point in the reports: 1e-8 day is under a
// millisecond, 1e-5 deg is 0.036"; illuminated fractions keep 5.
inline constexpr int kJdDecimals = 8;
inline constexpr int kFractionDecimals = 5;
inline constexpr int kAngleDecimals = 5;
inline constexpr int kHourDecimals = 6;
inline constexpr int kAirmassDecimals = 4;

// The text with blanks after it up to `width` characters; a longer text whole.
std::string Padded(std::string text, std::size_t width);

// A setting as typed: up to four decimals, trailing zeros dropped ("-18", "-10.5").
std::string SettingText(double value);

// The site after a report's dates: " at NAME" (the name escaped, none
// when it has none), then ": longitude L W, latitude B, height H m, time
// zone Z", without a line break.
std::string SiteLineText(const SiteReport& site);

}  // namespace orrivane::night
