// Writing angles as units, minutes and seconds.
#include "night/sexagesimal_text.hpp"

#include <cmath>
#include <string_view>

namespace orrivane::night {

namespace {

constexpr long long kPartsPerUnit = 60;
constexpr int kRightAscensionDecimals = 2;  // 0.01 s of time is 0.15"
constexpr int kDeclinationDecimals = 1;     // 0.1"

// The marks after the units, the minutes and the seconds.
struct PartMarks {
    std::string_view units, minutes, seconds;
};

// A whole number with at least `width` digits, zeros in front.
std::string ZeroPadded(long long value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// 10 to the power `decimals`.
long long DecimalScale(int decimals) {
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return scale;
}

// The magnitude of `value` units in whole steps of 10^-decimals seconds,
// rounded once so that 59.999 s carries into the minutes.
long long SecondTicks(double value, int decimals) {
    return std::llround(std::fabs(value) * static_cast<double>(kPartsPerUnit * kPartsPerUnit * DecimalScale(decimals)));
}

// Two-digit units, minutes and seconds of `ticks` (see SecondTicks), each
// followed by its mark, the seconds with `decimals` digits after the point.
std::string PartsText(long long ticks, int decimals, const PartMarks& marks) {
    const long long scale = DecimalScale(decimals);
    const long long seconds = ticks / scale;
    std::string text = ZeroPadded(seconds / (kPartsPerUnit * kPartsPerUnit), 2) + std::string(marks.units) +
                       ZeroPadded(seconds / kPartsPerUnit % kPartsPerUnit, 2) + std::string(marks.minutes) +
                       ZeroPadded(seconds % kPartsPerUnit, 2);
    if (decimals > 0) text += "." + ZeroPadded(ticks % scale, static_cast<std::size_t>(decimals));
    return text + std::string(marks.seconds);
}

}  // namespace

std::string HoursMinutesSecondsText(double hours) {
    return PartsText(SecondTicks(hours, kRightAscensionDecimals), kRightAscensionDecimals, {"h", "m", "s"});
}

std::string DegreesMinutesSecondsText(double degrees) {
    const long long ticks = SecondTicks(degrees, kDeclinationDecimals);
    // A value that rounds to zero is written without a minus.
    return (degrees < 0.0 && ticks > 0 ? "-" : "+") +
           PartsText(ticks, kDeclinationDecimals, {"\u00B0", "\u2032", "\u2033"});
}

}  // namespace orrivane::night
