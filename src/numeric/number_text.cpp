#include "numeric/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "numeric/legacy_refusal.hpp"

namespace orrivane {

namespace {

// How a number is written: significant digits, where exponent form begins,
// and the two habits that tell plain from blank-led text.
struct TextStyle {
    int significantDigits;
    int exponentFromPower;  // exponent form from 10^this up
    bool exponentBelowTenThousandth;
    bool leadingBlank;
    bool zeroBeforePoint;
};

constexpr TextStyle kPlain{15, 15, true, false, true};
constexpr TextStyle kBlankLedDouble{15, 15, true, true, false};
constexpr TextStyle kBlankLedSingle{7, 7, true, true, false};
constexpr TextStyle kBlankLedFixed{15, 1000, false, true, false};

// Smallest power of ten written without exponent: 0.0001.
constexpr int kSmallestFixedPower = -4;

// The significant digits of |value| rounded to n digits, trailing zeros
// dropped, and the power of ten of the first digit.
struct Digits {
    std::string digits;
    int power;
};

// Longest scientific text of a double: sign, 17 digits, point, "e-308", with room to spare.
constexpr std::size_t kScientificTextLength = 64;

// Written with std::to_chars, which neither reads nor depends on the
// process's locale: the point is always ".".
Digits SignificantDigits(double magnitude, int n) {
    char buffer[kScientificTextLength];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, n - 1);
    if (written.ec != std::errc()) throw std::logic_error("a number text does not fit its buffer");
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') digits.push_back(text[i]);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int power = 0;
    const std::string_view exponent = text.substr(e + 1);
    const std::size_t digitsFrom = exponent.front() == '+' ? 1 : 0;
    std::from_chars(exponent.data() + digitsFrom, exponent.data() + exponent.size(), power);
    return {digits, power};
}

// At least two digits of exponent: "E+07", "E-05", "E+308".
constexpr std::size_t kExponentDigits = 2;

std::string ExponentForm(const Digits& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    std::string exponent = std::to_string(std::abs(d.power));
    if (exponent.size() < kExponentDigits) exponent.insert(0, kExponentDigits - exponent.size(), '0');
    return text + (d.power < 0 ? "E-" : "E+") + exponent;
}

std::string FixedForm(const Digits& d, bool zeroBeforePoint) {
    if (d.power < 0) {
        return (zeroBeforePoint ? "0." : ".") + std::string(static_cast<std::size_t>(-d.power - 1), '0') + d.digits;
    }
    const std::size_t wholeDigits = static_cast<std::size_t>(d.power) + 1;
    if (d.digits.size() <= wholeDigits) {
        return d.digits + std::string(wholeDigits - d.digits.size(), '0');
    }
    return d.digits.substr(0, wholeDigits) + "." + d.digits.substr(wholeDigits);
}

std::string NumberText(double value, const TextStyle& style) {
    if (!std::isfinite(value)) {
        throw NonFiniteValue("a result is not a finite number");
    }
    const std::string sign = std::signbit(value) && value != 0.0 ? "-" : (style.leadingBlank ? " " : "");
    if (value == 0.0) return sign + "0";
    const Digits d = SignificantDigits(std::fabs(value), style.significantDigits);
    const bool exponent =
        d.power >= style.exponentFromPower || (style.exponentBelowTenThousandth && d.power < kSmallestFixedPower);
    return sign + (exponent ? ExponentForm(d) : FixedForm(d, style.zeroBeforePoint));
}

}  // namespace

std::string PlainNumberText(double value) { return NumberText(value, kPlain); }

std::string BlankLedText(double value) { return NumberText(value, kBlankLedDouble); }

std::string BlankLedTextSingle(float value) { return NumberText(static_cast<double>(value), kBlankLedSingle); }

std::string BlankLedFixedText(double value) { return NumberText(value, kBlankLedFixed); }

std::string CutText(std::string_view text, std::size_t n) { return std::string(text.substr(0, n)); }

}  // namespace orrivane
