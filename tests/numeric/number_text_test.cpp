/*
 * Checks the texts written for numbers: plain, blank-led and cut. Doubles keep at most 15
 * significant digits and singles 7, without trailing zeros. Exponent form starts below 0.0001 and
 * at 1E+15, or at 1E+07 for singles. Blank-led text puts a blank where a minus would stand and
 * drops the zero before the point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "numeric/legacy_refusal.hpp"
#include "numeric/number_text.hpp"

namespace orrivane {
namespace {

struct TextCase {
    double value;
    const char* text;
};

// The sum 0.1 + 0.2 is 0.30000000000000004 as a double; 15 digits bring it back to 0.3. Negative
// zero loses its sign.
TEST(NumberText, PlainNumberText) {
    const TextCase cases[] = {
        {0.5, "0.5"},        {1e-5, "1E-05"},
        {1.5e15, "1.5E+15"}, {-0.5, "-0.5"},
        {0.0, "0"},          {122.50514, "122.50514"},
        {2000.0, "2000"},    {-3.0, "-3"},
        {0.0001, "0.0001"},  {999999999999999.0, "999999999999999"},
        {-0.0, "0"},         {0.1 + 0.2, "0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainNumberText(c.value), c.text) << c.value;
}

TEST(NumberText, BlankLedDouble) {
    const TextCase cases[] = {
        {0.5, " .5"},
        {-0.0057755, "-.0057755"},
        {0.0, " 0"},
        {0.0000049, " 4.9E-06"},
        {22.123199462890625, " 22.1231994628906"},
        {2451545.0, " 2451545"},
        {1e15, " 1E+15"},
        {-52.68333333333332, "-52.6833333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(BlankLedText(c.value), c.text) << c.value;
}

// 4.5959997 rounds to 4.596000 at 7 digits and is written 4.596.
TEST(NumberText, BlankLedSingle) {
    EXPECT_EQ(BlankLedTextSingle(22.123199462890625f), " 22.1232");
    EXPECT_EQ(BlankLedTextSingle(-0.3f), "-.3");
    EXPECT_EQ(BlankLedTextSingle(4.5959997f), " 4.596");
    EXPECT_EQ(BlankLedTextSingle(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(BlankLedTextSingle(0.0007910156f), " .0007910156");
    EXPECT_EQ(BlankLedTextSingle(0.00007910156f), " 7.910156E-05");
}

TEST(NumberText, NonFiniteValuesAreRefused) {
    EXPECT_THROW(BlankLedText(std::numeric_limits<double>::infinity()), NonFiniteValue);
    EXPECT_THROW(PlainNumberText(std::nan("")), NonFiniteValue);
}

// Cutting does not round: 1.04688832 would round to 1.0469. The leading blank counts as a
// character, and a shorter text is not padded.
TEST(NumberText, CutKeepsTheFirstCharacters) {
    EXPECT_EQ(CutText(" 1.04688832", 7), " 1.0468");
    EXPECT_EQ(CutText(" 2", 8), " 2");
}

// The cut text is made without the whole one: every width, short and long
// texts, the exponent form and the zero.
TEST(NumberText, BlankLedTextCutIsTheCutOfTheWholeText) {
    // The first value has 16 digits, so it must be rounded to 15 before the cut: at 17 characters
    // the text ends in 9, not 8.
    const double values[] = {16.28140623456789, -0.00224123456789, 2460310.25, 4.9e-6, -1.5e15, 0.0, 7.0};
    for (const double value : values) {
        for (std::size_t n = 0; n <= 24; ++n) {
            EXPECT_EQ(BlankLedTextCut(value, n), CutText(BlankLedText(value), n)) << value << ", " << n;
        }
    }
    EXPECT_THROW(BlankLedTextCut(std::numeric_limits<double>::infinity(), 8), NonFiniteValue);
}

}  // namespace
}  // namespace orrivane
