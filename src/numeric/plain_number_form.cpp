#include "numeric/plain_number_form.hpp"

#include <cstddef>

#include "numeric/decimal_digits.hpp"

namespace orrivane {

namespace {

// Plain number text shows at most 15 significant digits.
constexpr std::size_t kMostSignificantDigits = 15;
// Zeros after "0." before the first significant digit, down to 0.0001.
constexpr std::size_t kMostLeadingFractionZeros = 3;
// Whole digits below 1e15.
constexpr std::size_t kMostWholeDigits = 15;

// The fraction "0.00ddd" of a magnitude below 1, from its point on.
bool IsPlainFractionBelowOne(std::string_view fraction) {
    const std::size_t firstSignificant = fraction.find_first_not_of('0');
    if (firstSignificant == std::string_view::npos || firstSignificant > kMostLeadingFractionZeros) return false;
    return fraction.size() - firstSignificant <= kMostSignificantDigits;
}

}  // namespace

bool IsPlainNumberFormOfItsValue(std::string_view text) {
    if (text == "0") return true;
    const std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
    const std::size_t wholeEnd = DigitsEnd(magnitude, 0);
    const std::string_view whole = magnitude.substr(0, wholeEnd);
    if (whole.empty() || whole.size() > kMostWholeDigits) return false;
    if (wholeEnd == magnitude.size()) return whole[0] != '0';  // a whole number; trailing zeros are its own

    if (magnitude[wholeEnd] != '.') return false;
    const std::string_view fraction = magnitude.substr(wholeEnd + 1);
    if (fraction.empty() || DigitsEnd(fraction, 0) != fraction.size() || fraction.back() == '0') return false;
    if (whole == "0") return IsPlainFractionBelowOne(fraction);
    return whole[0] != '0' && whole.size() + fraction.size() <= kMostSignificantDigits;
}

}  // namespace orrivane
