#include "numeric/leading_number.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "numeric/decimal_digits.hpp"
#include "numeric/powers_of_ten.hpp"

namespace orrivane {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The text with the skipped characters taken out.
std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (!IsSkipped(c)) kept.push_back(c);
    }
    return kept;
}

// The power of ten of the first significant digit of a number given as its
// mantissa and exponent texts ("123.4" and "5" give 7, "0.001" and "" give
// -3); only called for nonzero mantissas whose value is out of range, where
// the sign of the result decides.
long long DecimalMagnitude(std::string_view mantissa, std::string_view exponentText) {
    long long exponent = 0;
    if (!exponentText.empty()) {
        std::string_view digits = exponentText;
        if (digits[0] == '+') digits.remove_prefix(1);
        // Exponent texts of more than 18 digits are out of range either way.
        const std::size_t first = digits.find_first_of("123456789");
        const bool huge = first != std::string_view::npos && digits.size() - first > 18;
        const long long limit = 1'000'000'000'000'000'000LL;
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (huge) exponent = digits[0] == '-' ? -limit : limit;
    }
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::size_t firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos) {
        return exponent + static_cast<long long>(whole.size() - firstWhole);
    }
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    return exponent - static_cast<long long>(fraction.find_first_not_of('0'));
}

// The leading number of a blank-free text, in the pieces std::from_chars
// reads (sign apart, mantissa, exponent), and how many characters of the
// text it takes.  The pieces are views into the text.
struct ScannedNumber {
    std::string_view mantissa;  // digits with at most one point; empty when the text has no leading number
    std::string_view exponent;  // its sign and digits, without the E or D; empty when there is none
    bool negative = false;
    bool nonZeroDigit = false;
    std::size_t length = 0;  // characters read, the sign included

    // The number in the form std::from_chars reads: "123.4e-5".
    std::string Rebuilt() const {
        std::string number(mantissa);
        if (!exponent.empty()) {
            number += 'e';
            number += exponent;
        }
        return number;
    }
};

ScannedNumber ScanLeadingNumber(std::string_view s) {
    ScannedNumber scan;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        scan.negative = s[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    const std::size_t wholeEnd = DigitsEnd(s, i);
    std::size_t mantissaEnd = wholeEnd;
    if (wholeEnd < s.size() && s[wholeEnd] == '.') mantissaEnd = DigitsEnd(s, wholeEnd + 1);
    const std::string_view mantissa = s.substr(mantissaStart, mantissaEnd - mantissaStart);
    const bool mantissaDigits = mantissa.find_first_not_of('.') != std::string_view::npos;
    if (!mantissaDigits) return {};
    scan.mantissa = mantissa;
    scan.nonZeroDigit = mantissa.find_first_not_of("0.") != std::string_view::npos;
    scan.length = mantissaEnd;

    i = mantissaEnd;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        const std::size_t exponentStart = i + 1;
        std::size_t j = exponentStart;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t exponentEnd = DigitsEnd(s, j);
        if (exponentEnd > j) {
            scan.exponent = s.substr(exponentStart, exponentEnd - exponentStart);
            scan.length = exponentEnd;
        }
    }
    return scan;
}

// Most digits of a short decimal: 10^15 is below 2^53, so that its digits
// make a whole number a double holds exactly.
constexpr int kShortDecimalDigits = 15;

// 10^0 to 10^15, each exact as a double.
constexpr auto kExactPowersOfTen = PowersOfTen<double, kShortDecimalDigits + 1>();

// The value of a text that is a sign, at most 15 digits and at most one
// point ("-12.5", "2000", ".5"), nothing for any other text.  Its digits
// make a whole number and its decimals a power of ten, both exact doubles,
// so that their quotient, rounded once, is the double nearest the decimal,
// the value std::from_chars reads.
std::optional<double> ShortDecimalValue(std::string_view text) {
    const bool negative = text.starts_with('-');
    std::size_t i = negative || text.starts_with('+') ? 1 : 0;
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = -1;  // digits after the point, -1 before it
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDecimalDigit(c)) {
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            ++digits;
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || digits > kShortDecimalDigits) return std::nullopt;
    const double magnitude =
        static_cast<double>(whole) / kExactPowersOfTen[static_cast<std::size_t>(std::max(decimals, 0))];
    return negative ? -magnitude : magnitude;
}

// The leading number of a text read in place by std::from_chars, for the
// texts it reads as the rule does: no blanks, tabs or line feeds to skip
// (the rule reads past them), no D exponent (from_chars stops at it), a
// digit or a point and a digit after the sign (from_chars would take "inf",
// "nan" and a second sign), and a value in range.  Nothing for the others.
std::optional<double> ValueReadInPlace(std::string_view text) {
    for (const char c : text) {
        if (IsSkipped(c) || c == 'D' || c == 'd') return std::nullopt;
    }
    const bool hasSign = !text.empty() && (text[0] == '+' || text[0] == '-');
    const std::string_view mantissa = text.substr(hasSign ? 1 : 0);
    const bool startsNumber =
        !mantissa.empty() &&
        (IsDecimalDigit(mantissa[0]) || (mantissa[0] == '.' && mantissa.size() > 1 && IsDecimalDigit(mantissa[1])));
    if (!startsNumber) return std::nullopt;
    // from_chars takes a leading "-" but not a "+".
    const std::string_view number = text[0] == '+' ? mantissa : text;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

double LeadingNumberValue(std::string_view text) {
    if (const std::optional<double> value = ShortDecimalValue(text)) return *value;
    if (const std::optional<double> value = ValueReadInPlace(text)) return *value;
    // from_chars does not depend on the process's locale.
    const std::string kept = WithoutBlanks(text);
    const ScannedNumber scan = ScanLeadingNumber(kept);
    if (scan.mantissa.empty()) return 0.0;
    const std::string number = scan.Rebuilt();
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large for a double, or too small to be told from zero: the
        // decimal exponent of the first significant digit tells which.
        value = scan.nonZeroDigit && DecimalMagnitude(scan.mantissa, scan.exponent) > 0
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    }
    return scan.negative ? -value : value;
}

LeadingNumberSplit SplitLeadingNumber(std::string_view text) {
    // Most texts hold no blank, and are cut as they stand.
    const bool blankFree = std::none_of(text.begin(), text.end(), IsSkipped);
    const std::string kept = blankFree ? std::string() : WithoutBlanks(text);
    const std::string_view s = blankFree ? text : std::string_view(kept);
    const std::size_t length = ScanLeadingNumber(s).length;
    return {std::string(s.substr(0, length)), std::string(s.substr(length))};
}

bool IsSignedDecimal(std::string_view text) {
    const std::size_t start = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const std::size_t wholeEnd = DigitsEnd(text, start);
    if (wholeEnd == text.size()) return wholeEnd > start;
    if (text[wholeEnd] != '.') return false;
    const std::size_t fractionEnd = DigitsEnd(text, wholeEnd + 1);
    return fractionEnd == text.size() && fractionEnd - start > 1;
}

bool IsWhollyLeadingNumber(std::string_view text) {
    // Most texts are plain signed decimals, told without the full scan.
    if (IsSignedDecimal(text)) return true;
    // A number read to the text's end holds no blank, which would have
    // stopped it; only a text cut short may hold blanks the rule skips.
    const std::size_t length = ScanLeadingNumber(text).length;
    if (length == text.size()) return length > 0;
    const LeadingNumberSplit split = SplitLeadingNumber(text);
    return !split.read.empty() && split.unread.empty();
}

}  // namespace orrivane
