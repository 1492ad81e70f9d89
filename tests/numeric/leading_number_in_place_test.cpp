// Texts that the leading-number value reads in place (no blanks, no D
// exponent) must read as they do once a blank makes the full scan read them.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "numeric/leading_number.hpp"

namespace orrivane {
namespace {

// The same value with the same sign, so that -0 and 0 differ.
void ExpectSameValue(double inPlace, double scanned, const std::string& text) {
    EXPECT_EQ(inPlace, scanned) << '"' << text << '"';
    EXPECT_EQ(std::signbit(inPlace), std::signbit(scanned)) << '"' << text << '"';
}

// Texts at the edges of what from_chars would read otherwise than the rule:
// signs, "inf" and "nan", points without digits, exponents without digits,
// hexadecimal, values beyond range, and text after the number.
TEST(LeadingNumberInPlace, EdgesReadAsTheFullScanReadsThem) {
    const char* const texts[] = {
        "+-5",
        "-+5",
        "++5",
        "inf",
        "-inf",
        "nan",
        "infinity",
        "+.5",
        "-.5",
        ".",
        "+",
        "-",
        ".e5",
        "5.",
        "-5.",
        "1e",
        "1e+",
        "1E5",
        "1e-5",
        "0x10",
        "5..3",
        "1.2.3",
        "1e5.3",
        "1e400",
        "-1e400",
        "1e-400",
        "-0",
        "+0",
        "-0.0",
        "00012.5000",
        "12h30m",
        "1,5",
        "\xE2\x88\x92"
        "5",
        "2024.0305",
        "-44.0315",
        "122.50514",
        ".0001",
        "1e-320",
        "4.9406564584124654e-324",
        "1.7976931348623157e308",
        "1.7976931348623159e308",
        "123456789012345678901234567890",
        "0.000000000000000000000000000001e30",
    };
    for (const std::string text : texts)
        ExpectSameValue(LeadingNumberValue(text), LeadingNumberValue(" " + text), text);
}

// Random doubles of every magnitude, written shortest and with 17 digits.
TEST(LeadingNumberInPlace, RandomDoublesReadAsTheFullScanReadsThem) {
    std::mt19937_64 generator(1990);
    for (int i = 0; i < 20000; ++i) {
        double value = 0;
        do {
            const std::uint64_t bits = generator();
            static_assert(sizeof bits == sizeof value);
            std::memcpy(&value, &bits, sizeof value);
        } while (!std::isfinite(value));
        for (const int precision : {-1, 16}) {
            char buffer[64];
            const auto written = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                               : std::to_chars(buffer, buffer + sizeof buffer, value,
                                                               std::chars_format::scientific, precision);
            const std::string text(buffer, written.ptr);
            ExpectSameValue(LeadingNumberValue(text), LeadingNumberValue(" " + text), text);
            EXPECT_EQ(LeadingNumberValue(text), value) << text;
        }
    }
}

// Short decimals, read from their digits and their power of ten at once:
// 1 to 16 digits with a sign or none, the point anywhere or nowhere, and
// leading and trailing zeros; the 16-digit ones are read by the full scan.
TEST(LeadingNumberInPlace, ShortDecimalsReadAsTheFullScanReadsThem) {
    std::mt19937_64 generator(2024);
    std::uniform_int_distribution<int> digitCount(1, 16);
    std::uniform_int_distribution<int> digit(0, 9);
    const char* const signs[] = {"", "", "-", "+"};
    for (int i = 0; i < 200000; ++i) {
        const int count = digitCount(generator);
        std::string digits;
        for (int d = 0; d < count; ++d) digits += static_cast<char>('0' + digit(generator));
        const auto point = static_cast<std::size_t>(generator() % static_cast<std::uint64_t>(count + 2));
        if (point <= digits.size()) digits.insert(point, ".");
        const std::string text = signs[generator() % 4] + digits;
        ExpectSameValue(LeadingNumberValue(text), LeadingNumberValue(" " + text), text);
    }
}

}  // namespace
}  // namespace orrivane
