// Angles written as observers read them: hours, minutes and seconds of
// right ascension, degrees, minutes and seconds of declination.
#pragma once

#include <string>

namespace orrivane::night {

// "05h35m17.00s" of hours, the seconds rounded to hundredths.
std::string HoursMinutesSecondsText(double hours);

// "-05°23′28.0″" of signed degrees, the seconds rounded to tenths.
std::string DegreesMinutesSecondsText(double degrees);

}  // namespace orrivane::night
