// The number texts never depend on the process's locale: they are the same
// texts, bit for bit, as the printf-based writing gave under the "C" locale,
// over a large table of values, and they keep their "." under a locale that
// writes a decimal comma.
#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numeric/fixed_width_text.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "support/decimal_comma_locale.hpp"

namespace orrivane {
namespace {

// The printf-based number text, kept here as the oracle: the significant
// digits of "%.*e", then the same cutting and exponent rules as the number
// texts.  Only meaningful under the "C" locale.
struct OracleStyle {
    int significantDigits;
    int exponentFromPower;
    bool exponentBelowTenThousandth;
    bool leadingBlank;
    bool zeroBeforePoint;
};

constexpr OracleStyle kOraclePlain{15, 15, true, false, true};
constexpr OracleStyle kOracleBlankLed{15, 15, true, true, false};
constexpr OracleStyle kOracleBlankLedSingle{7, 7, true, true, false};
constexpr OracleStyle kOracleBlankLedFixed{15, 1000, false, true, false};

std::string OracleText(double value, const OracleStyle& style) {
    const std::string sign = std::signbit(value) && value != 0.0 ? "-" : (style.leadingBlank ? " " : "");
    if (value == 0.0) return sign + "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", style.significantDigits - 1, std::fabs(value));
    const std::string text(buffer);
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') digits.push_back(text[i]);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int power = std::atoi(text.c_str() + e + 1);
    if (power >= style.exponentFromPower || (style.exponentBelowTenThousandth && power < -4)) {
        std::string mantissa(1, digits[0]);
        if (digits.size() > 1) mantissa += "." + digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E%c%02d", power < 0 ? '-' : '+', std::abs(power));
        return sign + mantissa + exponent;
    }
    if (power < 0) {
        return sign + (style.zeroBeforePoint ? "0." : ".") + std::string(static_cast<std::size_t>(-power - 1), '0') +
               digits;
    }
    const std::size_t whole = static_cast<std::size_t>(power) + 1;
    if (digits.size() <= whole) return sign + digits + std::string(whole - digits.size(), '0');
    return sign + digits.substr(0, whole) + "." + digits.substr(whole);
}

// Every finite value of a bit pattern drawn at random: all magnitudes,
// subnormals included, in proportion to their share of the doubles.
void AddRandomDoubles(std::vector<double>& values, std::mt19937_64& random, int count) {
    while (count > 0) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) continue;
        values.push_back(value);
        --count;
    }
}

// Values spread evenly over the powers of ten where fixed-point text is
// written, 1e-20 to 1e20, with random digits.
void AddLogUniformDoubles(std::vector<double>& values, std::mt19937_64& random, int count) {
    std::uniform_real_distribution<double> power(-20.0, 20.0);
    for (int i = 0; i < count; ++i) values.push_back(std::pow(10.0, power(random)));
}

void AddRandomFloats(std::vector<float>& values, std::mt19937_64& random, int count) {
    while (count > 0) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        values.push_back(value);
        --count;
    }
}

// value and the `steps` finite values of its type on either side of it.
template <typename Real>
void AddWithNeighbours(std::vector<Real>& values, Real value, int steps) {
    values.push_back(value);
    Real up = value;
    Real down = value;
    for (int i = 0; i < steps; ++i) {
        up = std::nextafter(up, std::numeric_limits<Real>::infinity());
        down = std::nextafter(down, -std::numeric_limits<Real>::infinity());
        for (Real neighbour : {up, down}) {
            if (std::isfinite(neighbour)) values.push_back(neighbour);
        }
    }
}

// The edges of every power of ten and of every rounding up to the next
// power at n digits (9.9999995e6 for 7 digits), with their neighbours.
template <typename Real>
void AddThresholds(std::vector<Real>& values, int digits, int lowestPower, int highestPower) {
    constexpr int kNeighbours = 3;
    const std::string nines(static_cast<std::size_t>(digits), '9');
    for (int power = lowestPower; power <= highestPower; ++power) {
        const std::string exponent = "e" + std::to_string(power);
        for (const std::string& text :
             {"1" + exponent, "9." + nines.substr(1) + "5" + exponent, "1.0001" + exponent, "9.5" + exponent}) {
            const Real value = static_cast<Real>(std::strtod(text.c_str(), nullptr));
            if (std::isfinite(value) && value != 0) AddWithNeighbours(values, value, kNeighbours);
        }
    }
}

// Exact ties at the last written digit: whole numbers of digits + 1
// digits ending in 5 (1234567890123455 at 15 digits), and k + 0.5.
template <typename Real>
void AddHalves(std::vector<Real>& values, std::mt19937_64& random, long long lowest, long long highest, int count) {
    std::uniform_int_distribution<long long> whole(lowest / 10, highest / 10);
    for (int i = 0; i < count; ++i) {
        values.push_back(static_cast<Real>(whole(random) * 10 + 5));
        values.push_back(static_cast<Real>(static_cast<double>(whole(random)) + 0.5));
    }
}

// Doubles whose shortest round-trip text is a rounding midpoint at n
// digits: n + 1 random digits ending in 5, at powers from 1e-20 to 1e20,
// kept when they read back as a double that writes them again.  Their
// correctly rounded n digits may go either way.
void AddShortestMidpoints(std::vector<double>& values, std::mt19937_64& random, int digits, int count) {
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> power(-20, 20);
    while (count > 0) {
        std::string text = std::to_string(1 + digit(random) % 9) + ".";
        for (int i = 1; i < digits; ++i) text += std::to_string(digit(random));
        text += "5e" + std::to_string(power(random));
        const double value = std::strtod(text.c_str(), nullptr);
        char shortest[32];
        std::snprintf(shortest, sizeof shortest, "%.*e", digits, value);
        const auto compared = static_cast<std::size_t>(digits) + 2;  // the first digit, the point and n digits after it
        if (std::strtod(shortest, nullptr) != value ||
            std::string_view(shortest).substr(0, compared) != std::string_view(text).substr(0, compared)) {
            continue;
        }
        values.push_back(value);
        --count;
    }
}

// The extremes of the type, zero of both signs, and the fields' own values.
template <typename Real>
void AddSpecials(std::vector<Real>& values) {
    using Limits = std::numeric_limits<Real>;
    for (Real value : {Real(0), -Real(0), Limits::min(), Limits::max(), Limits::denorm_min(), Limits::epsilon(),
                       Real(0.5), Real(0.0001), Real(1e15), Real(1e7), Real(122.50514), Real(2460375.71219)}) {
        AddWithNeighbours(values, value, 2);
    }
}

// Every value also with its sign turned.
template <typename Real>
void AddNegatives(std::vector<Real>& values) {
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
}

std::vector<double> DoubleTable() {
    constexpr int kRandomCount = 200'000;
    std::mt19937_64 random(20240305);
    std::vector<double> values;
    AddRandomDoubles(values, random, kRandomCount);
    AddLogUniformDoubles(values, random, kRandomCount);
    AddThresholds(values, 15, -324, 308);
    AddHalves<double>(values, random, 100'000'000'000'000LL, 9'007'199'254'740'991LL, kRandomCount / 10);
    AddShortestMidpoints(values, random, 15, kRandomCount / 10);
    AddSpecials(values);
    AddNegatives(values);
    return values;
}

// The single-precision values just above every power of two, where their
// last place is widest beside the value; where that power lies just below a
// power of ten (2^-123 below 10^-37, 2^93 below 10^28), 7-digit decimals lie
// closer together than the values, and a short round-trip text need not be
// the nearest 7-digit one.
void AddAbovePowersOfTwo(std::vector<float>& values) {
    constexpr int kValuesAbove = 2'000;
    for (int power = std::numeric_limits<float>::min_exponent - 1; power < std::numeric_limits<float>::max_exponent;
         ++power) {
        float value = std::ldexp(1.0f, power);
        for (int i = 0; i < kValuesAbove && std::isfinite(value); ++i) {
            values.push_back(value);
            value = std::nextafter(value, std::numeric_limits<float>::infinity());
        }
    }
}

std::vector<float> FloatTable() {
    constexpr int kRandomCount = 200'000;
    std::mt19937_64 random(19900809);
    std::vector<float> values;
    AddRandomFloats(values, random, kRandomCount);
    AddThresholds(values, 7, -45, 38);
    AddHalves<float>(values, random, 1'000'000LL, 16'777'215LL, kRandomCount / 10);
    AddAbovePowersOfTwo(values);
    AddWithNeighbours(values, 0x1.027e72p+93f, 3);
    AddSpecials(values);
    AddNegatives(values);
    return values;
}

// Counts and shows the first few values whose two texts differ.
template <typename Real, typename Text, typename Oracle>
void ExpectSameTexts(const std::vector<Real>& values, Text text, Oracle oracle, const char* what) {
    constexpr int kShown = 10;
    int differing = 0;
    for (Real value : values) {
        const std::string expected = oracle(value);
        const std::string actual = text(value);
        if (actual == expected) continue;
        if (++differing <= kShown) {
            ADD_FAILURE() << what << " of " << std::hexfloat << static_cast<double>(value) << ": \"" << actual
                          << "\", printf gives \"" << expected << '"';
        }
    }
    EXPECT_EQ(differing, 0) << what << " over " << values.size() << " values";
}

TEST(NumberTextIdentity, DoubleTextsMatchPrintfUnderTheCLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const std::vector<double> values = DoubleTable();
    ExpectSameTexts(
        values, PlainNumberText, [](double v) { return OracleText(v, kOraclePlain); }, "plain text");
    ExpectSameTexts(
        values, BlankLedText, [](double v) { return OracleText(v, kOracleBlankLed); }, "blank-led text");
    ExpectSameTexts(
        values, BlankLedFixedText, [](double v) { return OracleText(v, kOracleBlankLedFixed); },
        "blank-led fixed text");
}

TEST(NumberTextIdentity, SingleTextsMatchPrintfUnderTheCLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const std::vector<float> values = FloatTable();
    ExpectSameTexts(
        values, BlankLedTextSingle, [](float v) { return OracleText(static_cast<double>(v), kOracleBlankLedSingle); },
        "single-precision text");
    ExpectSameTexts(
        values, [](float v) { return PlainNumberText(static_cast<double>(v)); },
        [](float v) { return OracleText(static_cast<double>(v), kOraclePlain); }, "widened plain text");
}

struct LocaleCase {
    double value;
    const char* plain;
    const char* blankLed;
};

// Under a locale that writes "1,5" every text keeps its point, and a typed
// point still reads as the decimal point.
TEST(NumberTextLocale, DecimalCommaLocaleChangesNoText) {
    const CLocaleAtEnd restore;
    ASSERT_TRUE(UseDecimalCommaLocale()) << "the locale " << kDecimalCommaLocale << " could not be set or built";
    const LocaleCase cases[] = {
        {122.50514, "122.50514", " 122.50514"},  {2460375.71219, "2460375.71219", " 2460375.71219"},
        {-0.0057755, "-0.0057755", "-.0057755"}, {1.5e15, "1.5E+15", " 1.5E+15"},
        {0.0000049, "4.9E-06", " 4.9E-06"},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(PlainNumberText(c.value), c.plain);
        EXPECT_EQ(BlankLedText(c.value), c.blankLed);
    }
    EXPECT_EQ(BlankLedTextSingle(1.543f), " 1.543");
    EXPECT_EQ(BlankLedFixedText(0.0000051), " .0000051");
    EXPECT_EQ(FormatFixed(0.00512345678, 8, 5), "  .00512");
    EXPECT_EQ(FormatFixed(1234567.1234, 8, 5), " .12D+07");
    EXPECT_EQ(LeadingNumberValue("122.50514"), 122.50514);
    EXPECT_EQ(LeadingNumberValue("1,5"), 1.0);
}

}  // namespace
}  // namespace orrivane
