/*
 * Tests a date text by comparing its leading number with zero.
 */
#include "clock/date_reads_clock.hpp"

#include "numeric/leading_number.hpp"

namespace orrivane {

bool DateReadsClock(std::string_view dateText) { return LeadingNumberValue(dateText) == 0; }

}  // namespace orrivane
