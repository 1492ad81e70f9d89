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
};

constexpr TextStyle kPlain{15, 15, true, false, true};
constexpr TextStyle kBlankLedDouble{15, 15, true, true, false};
constexpr TextStyle kBlankLedSingle{7, 7, true, true, false};
constexpr TextStyle kBlankLedFixed{15, 1000, false, true, false};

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

// The digits and power of |value| as std::to_chars writes it in scientific
// form: shortest round-trip digits for precision < 0, else precision digits
// after the first.  std::to_chars neither reads nor depends on the process's
// locale: the point is always ".".
Digits ScientificDigits(double magnitude, int precision) {
    char buffer[kScientificTextLength];
    const std::to_chars_result written =
        precision < 0
            ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific)
            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
    if (written.ec != std::errc()) throw std::logic_error("a number text does not fit its buffer");
    // "d", or "d.ddd", then "e", the exponent's sign and at least two digits.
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

Digits WithoutTrailingZeros(Digits d) {
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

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

// The significant digits of |value| rounded to n digits (n at most 15),
// trailing zeros dropped.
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
// rounded at once.  Subnormal values are too coarse for the first claim and
// are always written correctly rounded.
Digits SignificantDigits(double magnitude, int n) {
    if (magnitude < std::numeric_limits<double>::min()) return WithoutTrailingZeros(ScientificDigits(magnitude, n - 1));
    const auto places = static_cast<std::size_t>(n);
    Digits d = ScientificDigits(magnitude, -1);
    if (d.count > places) {
        const char next = d.digits[places];
        if (next == '5' && d.count == places + 1) {
            d = ScientificDigits(magnitude, n - 1);
        } else {
            d.count = places;
            if (next >= '5') RoundUpLastPlace(d);
        }
    }
    return WithoutTrailingZeros(d);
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
    const Digits d = SignificantDigits(std::fabs(value), style.significantDigits);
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
