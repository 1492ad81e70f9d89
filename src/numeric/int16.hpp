// Signed 16-bit quantities of the calculation: calendar parts, hours, minutes,
// the whole units of packed values and the 16-bit steps of the Julian Date.
// Every conversion into 16 bits is checked; a value that does not fit is
// reported as Int16Overflow, never wrapped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/legacy_refusal.hpp"

namespace orrivane {

// A quantity that does not fit a signed 16-bit integer (-32768 to 32767).
class Int16Overflow : public LegacyRefusal {
public:
    Int16Overflow(std::string_view quantity, double value);
};

// Truncates toward zero into 16 bits.  quantity names the value in the error.
std::int16_t TruncateToInt16(double value, std::string_view quantity);

// Rounds to the nearest whole number, halves to the even neighbour
// (7.5 gives 8, 6.5 gives 6, -3.5 gives -4), into 16 bits.
std::int16_t RoundHalfEvenToInt16(double value, std::string_view quantity);

// A whole-number sum or product that must stay within 16 bits.
std::int16_t CheckedInt16(long long value, std::string_view quantity);

}  // namespace orrivane
