/*
 * Checks numbers written into columns of a given width, right-aligned with blanks. FormatFixed
 * writes fixed-point text, cuts surplus decimals, and turns to the exponent form of FormatExponent
 * when the whole part does not fit. That form needs six characters, which is why both refuse
 * narrower widths. PadLeft is simpler: it puts fill text before a whole number and keeps all its
 * digits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "numeric/fixed_width_text.hpp"

namespace orrivane {
namespace {

struct FixedCase {
    double value;
    const char* text;
};

// Zeros fill up a value with fewer decimals than asked, so 0.5 gives .50000, but a value that had
// to be rounded loses its trailing zeros: 2.4999999 becomes 2.50000 and is written 2.5.
TEST(FormatFixed, WidthEightWithFiveDecimals) {
    const FixedCase cases[] = {
        {0.00512345678, "  .00512"}, {-0.00512345678, " -.00512"}, {0.0, " 0.00000"},           {0.5, "  .50000"},
        {-3.0, "-3.00000"},          {0.0057755, "  .00578"},      {0.0051000001, "   .0051"},  {2.4999999, "     2.5"},
        {123.456789, " 123.456"},  // rounded to 123.45679, then cut
        {12345.678, " 12345.6"},     {1234567.1234, " .12D+07"},   {-1234567.1234, "-.12D+07"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, 8, 5), c.text) << c.value;
}

// Below 0.0001 and from 1e15 up the blank-led text is in exponent form; the
// fixed text is then that of the value rounded to the decimals.
TEST(FormatFixed, MagnitudesWithExponentFormBlankLedText) {
    // A negative value that rounds to zero loses its minus: -0.0000049 gives the same text as
    // 0.0000049, while -0.0000051 rounds to -.00001.
    const FixedCase cases[] = {
        {0.0000049, " 0.00000"}, {-0.0000049, " 0.00000"},   {0.0000051, "  .00001"},  {-0.0000051, " -.00001"},
        {0.00005, "  .00005"},   {0.0000999996, "  .00010"}, {1.23456e15, " .12D+16"}, {-1.23456e15, "-.12D+16"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, 8, 5), c.text) << c.value;
    EXPECT_EQ(FormatFixed(1.23456e15, 24, 5), "  1234560000000000.00000");
    EXPECT_EQ(FormatFixed(1e-7, 12, 8), "   .00000010");
    // Too large to round to five decimals; the exponent text is returned whole.
    EXPECT_EQ(FormatFixed(1e300, 8, 5), " 1.0D+300");
}

// A half goes up here, 2.5 to 3, unlike the half-even rounding of RoundHalfEvenToInt16, which
// would give 2.
TEST(FormatFixed, NoDecimalsLeavesNoPoint) {
    EXPECT_EQ(FormatFixed(3.0, 8, 0), "       3");
    EXPECT_EQ(FormatFixed(2.5, 8, 0), "       3");
    EXPECT_EQ(FormatFixed(0.00004, 8, 0), "       0");
}

struct ExponentCase {
    double value;
    std::int16_t width;
    std::int16_t decimals;
    const char* text;
};

// The mantissa normally lies from 0.1 to 1, so 1234567.1234 is .12 times ten to the 7th. Sign,
// point and a four-character exponent take six places, leaving width - 6 decimals at most: 2 at
// width 8, none at width 6.
TEST(FormatExponent, WorkedValues) {
    const ExponentCase cases[] = {
        {1234567.1234, 8, 2, " .12D+07"},   {0.0, 8, 2, " .00D+00"},
        {0.001, 8, 2, " .10D-02"},          {-0.0000005, 8, 2, "-.50D-06"},
        {12345.678, 12, 4, "   .1235D+05"}, {0.5, 8, 5, " .50D+00"},  // decimals lowered to 2
        {9.96, 8, 2, "   1D+01"},                                     // the mantissa 0.996 rounds to 1
        {1000.0, 8, 2, " 1.0D+03"},                                   // ln 1000 / ln 10 falls a hair below 3
        {1e-17, 8, 2, " .00D+00"},          {-9876543.0, 6, 0, "-1D+07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatExponent(c.value, c.width, c.decimals), c.text) << c.value << ", " << c.width;
    }
}

// The width is checked before the form is chosen: 0.5 is refused at width 5 although it needs no
// exponent.
TEST(FixedWidthText, WidthsBelowSixAreRefused) {
    for (const std::int16_t width : std::initializer_list<std::int16_t>{5, 0, -1}) {
        EXPECT_THROW(FormatFixed(1234567.1234, width, 2), std::invalid_argument) << width;
        EXPECT_THROW(FormatFixed(0.5, width, 0), std::invalid_argument) << width;
        EXPECT_THROW(FormatExponent(1234567.1234, width, 0), std::invalid_argument) << width;
    }
    // Six is the narrowest width accepted; the mantissa 0.9876543 rounds to 1 with no decimals.
    EXPECT_EQ(FormatFixed(-9876543.0, 6, 0), "-1D+07");
}

TEST(FormatExponent, NegativeDecimalsAreRefused) {
    EXPECT_THROW(FormatExponent(1234567.1234, 8, -1), std::invalid_argument);
}

struct PadCase {
    std::int16_t n;
    std::int16_t width;
    const char* fill;
    const char* text;
};

// One whole fill is added per missing character, so "ab" for three missing places gives six
// characters and a text longer than the width. The fill goes before a minus sign, and a negative
// width adds nothing.
TEST(PadLeft, PadsButNeverCuts) {
    const PadCase cases[] = {
        {7, 2, "0", "07"},   {0, 2, "0", "00"},       {123, 2, "0", "123"},
        {-5, 3, "0", "0-5"}, {7, 4, "ab", "ababab7"}, {7, -3, "0", "7"},
    };
    for (const auto& c : cases) EXPECT_EQ(PadLeft(c.n, c.width, c.fill), c.text) << c.n << ", " << c.width;
}

}  // namespace
}  // namespace orrivane
