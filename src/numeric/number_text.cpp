#include "numeric/number_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "numeric/legacy_refusal.hpp"
#include "numeric/powers_of_ten.hpp"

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

// Most significant digits a text writes: 10^15 fits 64 bits with room for
// the carry of a rounding.
constexpr int kMostSignificantDigits = 15;

// Digits are copied in runs of this many bytes, whatever their number, so
// that each copy is one move of a fixed size.
constexpr std::size_t kDigitRun = 16;

// Significant digits and the power of ten of the first digit.  The digits
// have room behind them for a run copied from any of them.
struct Digits {
    std::array<char, kMostSignificantDigits + kDigitRun> digits;
    std::size_t count;
    int power;
};

// Longest scientific text of a double: sign, 15 digits, point, "e-308", with room to spare.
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

// The first n significant digits of |value|, correctly rounded (exact ties
// to even), and its power, as std::to_chars writes them.  std::to_chars
// neither reads nor depends on the process's locale.
Digits PrecisionDigits(double magnitude, int n) {
    char buffer[kScientificTextLength];
    return DigitsOfScientificText(
        buffer, std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, n - 1));
}

Digits WithoutTrailingZeros(Digits d) {
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

// Exact products of a significand and a power of ten, up to 2^127.
__extension__ typedef unsigned __int128 Wide;

// A double's fields: 52 stored bits of significand below the hidden bit,
// and the biased exponent above them (1 for the smallest normal values).
constexpr int kStoredSignificandBits = std::numeric_limits<double>::digits - 1;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kStoredSignificandBits;
constexpr std::uint64_t kStoredSignificandMask = kHiddenBit - 1;
constexpr int kExponentBias = 1023;

// The highest power of ten the exact digits take as a factor: 10^22 times a
// 53-bit significand stays below 2^127, and a value whose digits need no
// more is at least 10^-22, so that it is shifted by fewer than 127 bits.
constexpr int kHighestScale = 22;

// 10^k as 128-bit integers, k from 0 to kHighestScale.
constexpr auto kPowersOfTen = PowersOfTen<Wide, kHighestScale + 1>();

// m 2^-shift rounded to a whole number, exact ties to even; shift from 0 to 127.
std::uint64_t RoundedShift(Wide m, int shift) {
    if (shift == 0) return static_cast<std::uint64_t>(m);
    const Wide whole = m >> shift;
    const Wide rest = m - (whole << shift);
    const Wide half = Wide{1} << (shift - 1);
    const bool up = rest > half || (rest == half && (whole & 1U) != 0);
    return static_cast<std::uint64_t>(whole) + (up ? 1U : 0U);
}

// The digit pairs "00" to "99", for writing two digits at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The digits of a whole number of n digits (n from 1 to 15, the first not
// 0), trailing zeros dropped, with the power of its first digit.
Digits DigitsOfWhole(std::uint64_t whole, int n, int power) {
    constexpr std::uint64_t kFourZeros = 10'000;
    auto count = static_cast<std::size_t>(n);
    while (count > 4 && whole % kFourZeros == 0) {
        whole /= kFourZeros;
        count -= 4;
    }
    while (count > 1 && whole % 10 == 0) {
        whole /= 10;
        --count;
    }
    Digits d{};
    d.count = count;
    d.power = power;
    std::size_t i = count;
    for (; i >= 2; i -= 2, whole /= 100) {
        const std::size_t pair = 2 * (whole % 100);
        d.digits[i - 2] = kDigitPairs[pair];
        d.digits[i - 1] = kDigitPairs[pair + 1];
    }
    if (i == 1) d.digits[0] = static_cast<char>('0' + whole);
    return d;
}

// The first n significant digits of |value| (n from 1 to 15), correctly
// rounded with exact ties to even, trailing zeros dropped, and its power,
// as printf's "%.*e" gives them.  A normal value below 2^53 whose digits need at most 10^22 as a
// factor is m 2^-k with whole m and k, so that |value| 10^s is the exact
// whole number m 10^s shifted right by k bits, rounded as the bits shifted
// out tell; every other value is written by std::to_chars.
Digits CorrectlyRoundedDigits(double magnitude, int n) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biasedExponent = static_cast<int>(bits >> kStoredSignificandBits);
    // magnitude = significand 2^-shift, the significand of 53 bits.
    const int shift = kExponentBias + kStoredSignificandBits - biasedExponent;
    if (biasedExponent == 0 || shift < 0) return WithoutTrailingZeros(PrecisionDigits(magnitude, n));
    const std::uint64_t significand = (bits & kStoredSignificandMask) | kHiddenBit;
    // The power of the first digit is floor(log10 2^(53 - 1 - shift)) or one more.
    constexpr double kLog10Of2 = 0.30102999566398120;
    int power = static_cast<int>(std::floor((kStoredSignificandBits - shift) * kLog10Of2));
    const Wide top = kPowersOfTen[static_cast<std::size_t>(n)];
    for (int guess = 0; guess < 2; ++guess, ++power) {
        const int scale = n - 1 - power;
        if (scale < 0 || scale > kHighestScale) break;
        const std::uint64_t whole =
            RoundedShift(Wide{significand} * kPowersOfTen[static_cast<std::size_t>(scale)], shift);
        if (whole < top) return DigitsOfWhole(whole, n, power);
        // At n + 1 digits the power is one more; a value that rounds up to
        // 10^n at n digits of that power is 10^(power + 1).
        if (guess == 1) return DigitsOfWhole(static_cast<std::uint64_t>(top / 10), n, power + 1);
    }
    return WithoutTrailingZeros(PrecisionDigits(magnitude, n));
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
    // Appends the digits from `from` up to `to`, copying a whole run.
    void Append(const Digits& d, std::size_t from, std::size_t to) {
        std::memcpy(text_.data() + size_, d.digits.data() + from, kDigitRun);
        size_ += to - from;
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
        text.Append(d, 1, d.count);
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
        text.Append(d, 0, d.count);
        return;
    }
    const std::size_t wholeDigits = static_cast<std::size_t>(d.power) + 1;
    if (d.count <= wholeDigits) {
        text.Append(d, 0, d.count);
        text.Append(wholeDigits - d.count, '0');
        return;
    }
    text.Append(d, 0, wholeDigits);
    text.Append('.');
    text.Append(d, wholeDigits, d.count);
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
    const Digits d = CorrectlyRoundedDigits(std::fabs(value), style.significantDigits);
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
