// Exact factors between hours, days and degrees of turn, shared by every
// stage that converts between them.
#pragma once

namespace orrivane {

// Degrees of turn per hour of right ascension, hour angle or sidereal time.
inline constexpr double kDegreesPerHour = 15;

// Hours per day.
inline constexpr double kHoursPerDay = 24;

// Minutes and seconds of clock time.
inline constexpr double kMinutesPerHour = 60;
inline constexpr double kSecondsPerMinute = 60;
inline constexpr double kSecondsPerHour = 3600;
inline constexpr double kMinutesPerDay = 1440;
inline constexpr double kSecondsPerDay = 86400;

// The same clock factors as whole counts, for arithmetic on whole minutes
// and seconds of a clock reading.
inline constexpr long kWholeHoursPerDay = 24;
inline constexpr long kWholeMinutesPerHour = 60;
inline constexpr long kWholeSecondsPerMinute = 60;
inline constexpr long kWholeSecondsPerHour = 3600;
inline constexpr long kWholeSecondsPerDay = 86400;

}  // namespace orrivane
