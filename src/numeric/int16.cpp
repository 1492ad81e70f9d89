#include "numeric/int16.hpp"

#include <cmath>
#include <limits>

#include "numeric/number_text.hpp"

namespace orrivane {

namespace {

constexpr double kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr double kInt16Max = std::numeric_limits<std::int16_t>::max();

// "the year 40000 is outside -32768 to 32767"; without a quantity the
// message begins with the value.
std::string OverflowMessage(std::string_view quantity, double value) {
    const std::string subject = quantity.empty() ? std::string() : std::string(quantity) + " ";
    if (!std::isfinite(value)) return subject + "is not a finite number";
    return subject + PlainNumberText(value) + " is outside -32768 to 32767";
}

// The whole number as truncated or rounded; the message shows it, so that
// the user sees the whole units that did not fit.  The comparisons are
// written so that NaN fails them.
std::int16_t ToInt16IfInRange(double whole, std::string_view quantity) {
    if (!(whole >= kInt16Min && whole <= kInt16Max)) {
        throw Int16Overflow(quantity, whole);
    }
    return static_cast<std::int16_t>(whole);
}

}  // namespace

Int16Overflow::Int16Overflow(std::string_view quantity, double value)
    : LegacyRefusal(OverflowMessage(quantity, value)) {}

std::int16_t TruncateToInt16(double value, std::string_view quantity) {
    return ToInt16IfInRange(std::trunc(value), quantity);
}

std::int16_t RoundHalfEvenToInt16(double value, std::string_view quantity) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    return ToInt16IfInRange(std::nearbyint(value), quantity);
}

std::int16_t CheckedInt16(long long value, std::string_view quantity) {
    return ToInt16IfInRange(static_cast<double>(value), quantity);
}

}  // namespace orrivane
