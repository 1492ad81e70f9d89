// The fixed clock of the tests: it reads 2024-03-05 21:05:34 on a machine
// whose zone is UTC, so its present instant is that reading taken as UTC.
#pragma once

#include <ctime>

#include "clock/clock.hpp"

namespace orrivane {

// The date and time of day the tests' clock shows.
inline constexpr ClockReading kTestClockReading{2024, 3, 5, 21, 5, 34};

// The tests' present instant, seconds since 1970-01-01 00:00 UTC: 2024-03-05 21:05:34 UTC.
inline constexpr std::time_t kTestClockInstant = 1709672734;

// A clock that always shows kTestClockReading.
inline const FixedClock kTestClock(kTestClockReading);

}  // namespace orrivane
