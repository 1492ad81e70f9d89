// A magnitude split into whole units, minutes and seconds after rounding
// the seconds to a number of decimals, so that 59.996 seconds carry into
// the next minute rather than read as "60.00".
#pragma once

#include <cstdint>

namespace orrivane {

struct RoundedSexagesimal {
    std::int64_t whole;     // whole units (hours or degrees)
    std::int64_t minutes;   // 0 to 59
    std::int64_t seconds;   // whole seconds, 0 to 59
    std::int64_t fraction;  // the seconds' fraction in steps of 10^-decimals
};

// |units| (decimal hours or degrees) split with the seconds rounded to
// `decimals` digits (0 to 6).
RoundedSexagesimal RoundSexagesimal(double units, int decimals);

}  // namespace orrivane
