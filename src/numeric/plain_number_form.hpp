// Telling a text that is already the plain number text of its own value.
#pragma once

#include <string_view>

namespace orrivane {

// True when text is written as plain number text writes its own leading-
// number value, so that normalising it would give it back unchanged: an
// optional "-" before a nonzero value, a zero before the point only below 1
// ("0.5"), no other leading zeros, no trailing zeros after the point and no
// bare point, at most 15 significant digits, and a magnitude from 0.0001 up
// to below 1e15 (no exponent form).  "0" is such a text; "-0", "0.50",
// ".5", "+1", "1E5" and "0.00009" are not.  A decimal of at most 15
// significant digits comes back from its nearest double unchanged when
// rounded to 15 digits, which is what makes the texts equal.
bool IsPlainNumberFormOfItsValue(std::string_view text);

}  // namespace orrivane
