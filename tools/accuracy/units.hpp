// Units of time and angle that the measurement converts between, and the
// span of years its grid covers.
#pragma once

#include "numeric/time_units.hpp"

namespace orrivane::accuracy {

inline constexpr double kDegreesPerTurn = 360.0;
inline constexpr double kArcminutesPerDegree = 60.0;
inline constexpr double kArcsecondsPerDegree = 3600.0;

// The grid's errors are banded and judged by their distance from 2000,
// up to 100 years either side.
inline constexpr double kCentreYear = 2000.0;
inline constexpr double kWholeSpan = 100.0;

// The first and last years of the grid: its UT instants run from the start
// of the first to the end of the last, its epochs between the two.
inline constexpr double kFirstGridYear = kCentreYear - kWholeSpan;
inline constexpr double kLastGridYear = kCentreYear + kWholeSpan;

}  // namespace orrivane::accuracy
