// Whether a typed date stands for the present: a date that reads as 0.
#pragma once

#include <string_view>

namespace orrivane {

// True when a date text reads as 0 by the leading-number rule, blank and
// non-numeric texts included: such a date takes the clock's date and time.
bool DateReadsClock(std::string_view dateText);

}  // namespace orrivane
