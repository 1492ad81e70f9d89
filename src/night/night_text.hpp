// Number texts of the night planner's reports, never depending on the
// process locale.
#pragma once

#include <string>

namespace orrivane::night {

// `value` with `decimals` digits after a "." ("-0.50" for -0.5 and 2).
std::string FixedText(double value, int decimals);

}  // namespace orrivane::night
