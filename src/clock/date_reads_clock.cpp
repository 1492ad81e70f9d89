#include "clock/date_reads_clock.hpp"

#include "numeric/leading_number.hpp"

namespace orrivane {

namespace {

// Whether a text reads as 1 or more in magnitude, told without reading it:
// a signed decimal whose first digit, after the sign, is not 0, as typed
// dates are ("2024.0305").
bool ReadsAtLeastOne(std::string_view text) {
    const std::size_t first = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    return first < text.size() && text[first] >= '1' && text[first] <= '9' && IsSignedDecimal(text);
}

}  // namespace

bool DateReadsClock(std::string_view dateText) {
    return !ReadsAtLeastOne(dateText) && LeadingNumberValue(dateText) == 0;
}

}  // namespace orrivane
