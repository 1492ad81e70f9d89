#include "numeric/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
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
    bool singlePrecision;  // the value is a single-precision one
};

constexpr TextStyle kPlain{15, 15, true, false, true, false};
constexpr TextStyle kBlankLedDouble{15, 15, true, true, false, false};
constexpr TextStyle kBlankLedSingle{7, 7, true, true, false, true};
constexpr TextStyle kBlankLedFixed{15, 1000, false, true, false, false};

// Smallest power of ten written without exponent: 0.0001.
constexpr int kSmallestFixedPower = -4;

// Most digits of a shortest round-trip text of a double.
constexpr std::size_t kMostShortestDigits = 17;

// Significant digits and the power of ten of the first digit.
struct Digits {
    std::array<char, kMostShortestDigits> digits;
    std::size_t count;
    int power;

    std::string_view View(std::size_t from, std::size_t to) const { return {digits.data() + from, to - from}; }
};

// Longest scientific text of a double: sign, 17 digits, point, "e-308", with room to spare.
constexpr std::size_t kScientificTextLength = 64;

// The digits and power of a text std::to_chars wrote in scientific form:
// "d", or "d.ddd", then "e", the exponent's sign and at least two digits.
Digits DigitsOfScientificText(const char* buffer, std::to_chars_result written) {
    if (written.ec != std::errc()) throw std::logic_error("a number text does not fit its buffer");
    Digits d{};
    const char* c = buffer;
    d.digits[d.count++] = *c++;
    if (*c == '.') {
        for (++c; *c != 'e'; ++c) d.digits[d.count++] = *c;
    }
    const bool negativePower = c[1] == '-';
    for (c += 2; c != written.ptr; ++c) d.power = d.power * 10 + (*c - '0');
    if (negativePower) d.power = -d.power;
    return d;
}

// The shortest round-trip digits and power of |value|, a double or a
// single-precision value, as std::to_chars writes them in scientific form.
// std::to_chars neither reads nor depends on the process's locale: the point
// is always ".".
template <typename Real>
Digits ShortestDigits(Real magnitude) {
    char buffer[kScientificTextLength];
    return DigitsOfScientificText(
        buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific));
}

// The first n significant digits of |value|, correctly rounded, and its power.
Digits PrecisionDigits(double magnitude, int n) {
    char buffer[kScientificTextLength];
    return DigitsOfScientificText(
        buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, n - 1));
}

Digits WithoutTrailingZeros(Digits d) {
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// The first n significant digits of |value|, correctly rounded, trailing
// zeros dropped.
Digits CorrectlyRoundedDigits(double magnitude, int n) { return WithoutTrailingZeros(PrecisionDigits(magnitude, n)); }

// Rounds the digits up at their last place, carrying into the power when
// they were all nines (9.99 becomes 1, one power up).
void RoundUpLastPlace(Digits& d) {
    for (std::size_t i = d.count; i-- > 0;) {
        if (d.digits[i] != '9') {
            ++d.digits[i];
            return;
        }
        d.digits[i] = '0';
    }
    d.digits[0] = '1';
    d.count = 1;
    ++d.power;
}

// The shortest round-trip digits d of |value| (magnitude) rounded to n
// significant digits (n at most 15), trailing zeros dropped.
//
// The value's shortest round-trip digits S are much cheaper to have than n
// correctly rounded ones, and rounding S to n places gives the same digits
// unless S ends in a lone 5 just after the nth place.  With at most n
// digits, S is itself the nearest n-digit decimal, since 15-digit decimals
// lie further apart than doubles.  With more, a rounding midpoint (n + 1
// digits ending in 5) lying strictly between the value and S would also
// read back as the value and be shorter than S, or as short and nearer,
// which a shortest text never allows; so only S being that midpoint itself
// can round the other way, and then the digits are written correctly
// rounded at once.
Digits RoundedShortestDigits(Digits d, double magnitude, int n) {
    const auto places = static_cast<std::size_t>(n);
    if (d.count > places) {
        const char next = d.digits[places];
        if (next == '5' && d.count == places + 1) {
            d = PrecisionDigits(magnitude, n);
        } else {
            d.count = places;
            if (next >= '5') RoundUpLastPlace(d);
        }
    }
    return WithoutTrailingZeros(d);
}

// The significant digits of a double |value| rounded to n digits.
// Subnormal values are too coarse for the first claim of
// RoundedShortestDigits and are always written correctly rounded.
Digits SignificantDigits(double magnitude, int n) {
    if (magnitude < std::numeric_limits<double>::min()) return CorrectlyRoundedDigits(magnitude, n);
    return RoundedShortestDigits(ShortestDigits(magnitude), magnitude, n);
}

// Whether the n-digit decimals around a single-precision |value| whose first
// digit stands at 10^power lie further apart than single-precision values
// there: the value's last place 2^(e - 24), for the value m 2^e with m from
// 1/2 up to 1, below the decimals' last place 10^(power - n + 1).  Compared
// as powers of ten: the two exponents never come within 0.004 of each other.
bool DecimalsSparserThanSingles(float magnitude, int power, int n) {
    constexpr double kLog10Of2 = 0.30102999566398120;
    constexpr int kSingleMantissaBits = 24;
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    return (exponent - kSingleMantissaBits) * kLog10Of2 < power - n + 1;
}

// The significant digits of a single-precision |value| rounded to n digits,
// from the value's shortest single-precision digits, by the rule of
// RoundedShortestDigits.  Its first claim needs n-digit decimals to lie
// further apart than the values; near a few powers of two (2^-123, close
// below 10^-37) they do not, and there, as for subnormal values, the digits
// are written correctly rounded.
Digits SingleSignificantDigits(float magnitude, int n) {
    const auto wide = static_cast<double>(magnitude);
    const Digits shortest = ShortestDigits(magnitude);
    // Digits of a lone 1 may stand for a power of ten the value lies just
    // below, among the closer decimals of the power below.
    const bool powerOfTen = shortest.count == 1 && shortest.digits[0] == '1';
    const int power = powerOfTen ? shortest.power - 1 : shortest.power;
    const bool shortestServes =
        magnitude >= std::numeric_limits<float>::min() &&
        (shortest.count > static_cast<std::size_t>(n) || DecimalsSparserThanSingles(magnitude, power, n));
    return shortestServes ? RoundedShortestDigits(shortest, wide, n) : CorrectlyRoundedDigits(wide, n);
}

// Longest number text: sign, "0.", the 323 zeros before the first digit of
// the smallest subnormal in fixed form, and 15 digits, with room to spare.
constexpr std::size_t kLongestNumberText = 384;

// A number text assembled in place, without a string per piece.
class TextBuffer {
public:
    void Append(char c) { text_[size_++] = c; }
    void Append(std::size_t n, char c) {
        std::fill_n(text_.data() + size_, n, c);
        size_ += n;
    }
    void Append(std::string_view s) {
        std::copy(s.begin(), s.end(), text_.data() + size_);
        size_ += s.size();
    }
    // The text's first n characters.
    std::string Text(std::size_t n) const { return {text_.data(), std::min(size_, n)}; }

private:
    std::array<char, kLongestNumberText> text_;
    std::size_t size_ = 0;
};

// At least two digits of exponent: "E+07", "E-05", "E+308".
constexpr std::size_t kExponentDigits = 2;

// Longest exponent: "308" and "324", with room to spare.
constexpr std::size_t kExponentTextLength = 8;

void AppendExponentForm(TextBuffer& text, const Digits& d) {
    text.Append(d.digits[0]);
    if (d.count > 1) {
        text.Append('.');
        text.Append(d.View(1, d.count));
    }
    text.Append(d.power < 0 ? "E-" : "E+");
    char exponent[kExponentTextLength];
    const char* end = std::to_chars(exponent, exponent + sizeof exponent, std::abs(d.power)).ptr;
    const auto written = static_cast<std::size_t>(end - exponent);
    if (written < kExponentDigits) text.Append(kExponentDigits - written, '0');
    text.Append(std::string_view(exponent, written));
}

void AppendFixedForm(TextBuffer& text, const Digits& d, bool zeroBeforePoint) {
    if (d.power < 0) {
        text.Append(zeroBeforePoint ? "0." : ".");
        text.Append(static_cast<std::size_t>(-d.power - 1), '0');
        text.Append(d.View(0, d.count));
        return;
    }
    const std::size_t wholeDigits = static_cast<std::size_t>(d.power) + 1;
    if (d.count <= wholeDigits) {
        text.Append(d.View(0, d.count));
        text.Append(wholeDigits - d.count, '0');
        return;
    }
    text.Append(d.View(0, wholeDigits));
    text.Append('.');
    text.Append(d.View(wholeDigits, d.count));
}

// The first width characters of the text of value in style.
std::string NumberText(double value, const TextStyle& style, std::size_t width = std::string::npos) {
    if (!std::isfinite(value)) {
        throw NonFiniteValue("a result is not a finite number");
    }
    TextBuffer text;
    if (std::signbit(value) && value != 0.0) {
        text.Append('-');
    } else if (style.leadingBlank) {
        text.Append(' ');
    }
    if (value == 0.0) {
        text.Append('0');
        return text.Text(width);
    }
    const Digits d = style.singlePrecision
                         ? SingleSignificantDigits(static_cast<float>(std::fabs(value)), style.significantDigits)
                         : SignificantDigits(std::fabs(value), style.significantDigits);
    const bool exponent =
        d.power >= style.exponentFromPower || (style.exponentBelowTenThousandth && d.power < kSmallestFixedPower);
    if (exponent) {
        AppendExponentForm(text, d);
    } else {
        AppendFixedForm(text, d, style.zeroBeforePoint);
    }
    return text.Text(width);
}

}  // namespace

std::string PlainNumberText(double value) { return NumberText(value, kPlain); }

std::string BlankLedText(double value) { return NumberText(value, kBlankLedDouble); }

std::string BlankLedTextCut(double value, std::size_t n) { return NumberText(value, kBlankLedDouble, n); }

std::string BlankLedTextSingle(float value) { return NumberText(static_cast<double>(value), kBlankLedSingle); }

std::string BlankLedFixedText(double value) { return NumberText(value, kBlankLedFixed); }

std::string CutText(std::string text, std::size_t n) {
    if (text.size() > n) text.resize(n);
    return text;
}

}  // namespace orrivane
