// Fixed-point number texts for reports and messages, never depending on the
// process locale.
#pragma once

#include <string>

namespace orrivane {

// `value` with `decimals` digits after a "." ("-0.50" for -0.5 and 2).
std::string FixedPointText(double value, int decimals);

}  // namespace orrivane
