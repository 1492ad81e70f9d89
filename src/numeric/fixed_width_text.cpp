#include "numeric/fixed_width_text.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "numeric/int16.hpp"
#include "numeric/number_text.hpp"

namespace orrivane {

namespace {

// The exponent part "D+07" takes four characters and the mantissa two more
// than its decimals, so the narrowest exponent text is six characters wide.
constexpr std::int16_t kNarrowestWidth = 6;
// Values of this size or less are written as a zero mantissa.
constexpr double kZeroForExponent = 1e-16;
constexpr std::int16_t kExponentDigits = 2;

void RequireWidth(std::int16_t width, const char* procedure) {
    if (width < kNarrowestWidth) {
        throw std::invalid_argument(std::string(procedure) + ": a width of " + std::to_string(width) +
                                    " is narrower than the 6 characters of the narrowest exponent text");
    }
}

// value rounded to `decimals` decimals, halves upward (for negative values
// too).  When value times 10 to the power decimals lies beyond double range
// (a value near 1e308, or hundreds of decimals) rounding could not change
// the 15 digits that are shown, and value comes back as it is.
double RoundedToDecimals(double value, std::int16_t decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;
    return std::floor(scaled + 0.5) / scale;
}

// The number of characters after the first point of text, 0 without one.
int DecimalsAfterPoint(std::string_view text) {
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Appends zeros, and first a point when there is none, until text has
// `decimals` characters after its point.
void FillDecimals(std::string& text, std::int16_t decimals) {
    if (DecimalsAfterPoint(text) >= decimals) return;
    if (text.find('.') == std::string::npos) text += '.';
    text.append(static_cast<std::size_t>(decimals - DecimalsAfterPoint(text)), '0');
}

// Fixed-point text of value before it is fitted to a width.  A value whose
// blank-led text is plain decimal text keeps that text, filled out with
// zeros to `decimals` decimals, when it has fewer; otherwise it is rounded
// and written anew with no zeros appended (2.4999999 gives " 2.5").  A value
// whose blank-led text is in exponent form (below 0.0001 or from 1e15 up) is
// rounded and written in fixed point with `decimals` decimals (0.0000051
// gives " .00001", 0.0000049 gives " 0.00000").
std::string UnfittedFixedText(double value, std::int16_t decimals) {
    std::string text = BlankLedText(value);
    if (text.find('E') != std::string::npos) {
        text = BlankLedFixedText(RoundedToDecimals(value, decimals));
    } else if (DecimalsAfterPoint(text) >= decimals) {
        return BlankLedText(RoundedToDecimals(value, decimals));
    }
    FillDecimals(text, decimals);
    return text;
}

// FormatFixed without the width check: the mantissa of FormatExponent is
// written in a width of its decimals plus two, narrower than six.  A text
// too long for the width falls back to FormatExponent, which refuses widths
// below six, so the two never call each other without end.
std::string FixedText(double value, std::int16_t width, std::int16_t decimals) {
    std::string text = UnfittedFixedText(value, decimals);
    const long long spare = static_cast<long long>(width) - static_cast<long long>(text.size());
    if (spare >= 0) return std::string(static_cast<std::size_t>(spare), ' ') + text;
    if (-spare <= decimals) return CutText(std::move(text), static_cast<std::size_t>(width));
    return FormatExponent(value, width, CheckedInt16(width - kNarrowestWidth, "the decimals of the exponent text"));
}

}  // namespace

std::string FormatFixed(double value, std::int16_t width, std::int16_t decimals) {
    RequireWidth(width, "FormatFixed");
    return FixedText(value, width, decimals);
}

std::string FormatExponent(double value, std::int16_t width, std::int16_t decimals) {
    RequireWidth(width, "FormatExponent");
    if (decimals < 0) {
        throw std::invalid_argument("FormatExponent: the number of decimals " + std::to_string(decimals) +
                                    " is negative");
    }
    if (decimals > width - kNarrowestWidth) {
        decimals = CheckedInt16(width - kNarrowestWidth, "the decimals of the exponent text");
    }
    std::string text;
    if (std::fabs(value) <= kZeroForExponent) {
        text = "." + std::string(static_cast<std::size_t>(decimals), '0') + "D+00";
    } else {
        const std::int16_t exponent =
            TruncateToInt16(std::floor(std::log(std::fabs(value)) / std::log(10.0)) + 1.0, "the decimal exponent");
        const double mantissa = value / std::pow(10.0, exponent);
        const std::int16_t mantissaWidth = CheckedInt16(decimals + 2, "the width of the mantissa");
        text = FixedText(mantissa, mantissaWidth, decimals);
        text += exponent < 0 ? "D-" : "D+";
        text += PadLeft(static_cast<std::int16_t>(std::abs(exponent)), kExponentDigits, "0");
    }
    if (text.size() < static_cast<std::size_t>(width)) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    }
    return text;
}

std::string PadLeft(std::int16_t n, std::int16_t width, std::string_view fill) {
    std::string text = BlankLedText(n);
    text.erase(0, text.find_first_not_of(' '));
    const long long copies = static_cast<long long>(width) - static_cast<long long>(text.size());
    std::string padding;
    for (long long i = 0; i < copies; ++i) padding += fill;
    return padding + text;
}

}  // namespace orrivane
