// Number texts that fill a field of fixed width: a fixed number of decimals
// right-aligned in the width, an exponent form with a mantissa below 1 and
// "D+"/"D-" exponents, and a whole number padded on the left.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orrivane {

// value with `decimals` decimals, right-aligned in `width` characters
// (0.00512345678, 8, 5 gives "  .00512").  Halves round upward.  A text
// longer than the width loses its last decimals when that suffices, and is
// otherwise written by FormatExponent(value, width, width - 6).
// Magnitudes below 0.0001 and from 1e15 up, whose blank-led text is in
// exponent form, are rounded to the decimals and written in fixed point
// (0.0000051 gives "  .00001", 0.0000049 gives " 0.00000").
// Throws std::invalid_argument for widths below 6.
std::string FormatFixed(double value, std::int16_t width, std::int16_t decimals);

// value as a mantissa from 0.1 up to 1 with `decimals` decimals (lowered to
// width - 6 when larger) and a two-digit exponent, right-aligned in `width`
// characters (1234567.1234, 8, 2 gives " .12D+07").  A longer text is
// returned whole.  Throws std::invalid_argument for widths below 6 and for
// a negative number of decimals.
std::string FormatExponent(double value, std::int16_t width, std::int16_t decimals);

// The whole number n preceded by as many copies of `fill` as it is shorter
// than `width` (7, 2, "0" gives "07"); never cut (123, 2, "0" gives "123").
std::string PadLeft(std::int16_t n, std::int16_t width, std::string_view fill);

}  // namespace orrivane
