/*
 * Checks the conversions to 16-bit integers, which throw Int16Overflow instead of wrapping round.
 * The range applies to the result after truncating or rounding, so 32767.9 truncates to a valid
 * 32767 while 32767.5 rounds to the even 32768 and is refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numeric/int16.hpp"

namespace orrivane {
namespace {

TEST(Int16, ConversionsAreChecked) {
    EXPECT_EQ(TruncateToInt16(-32768.9, "x"), -32768);
    EXPECT_EQ(TruncateToInt16(32767.9, "x"), 32767);
    EXPECT_THROW(TruncateToInt16(32768.0, "x"), Int16Overflow);
    EXPECT_THROW(TruncateToInt16(std::nan(""), "x"), Int16Overflow);
    EXPECT_EQ(RoundHalfEvenToInt16(7.5, "x"), 8);
    EXPECT_EQ(RoundHalfEvenToInt16(6.5, "x"), 6);
    EXPECT_EQ(RoundHalfEvenToInt16(-3.5, "x"), -4);
    EXPECT_THROW(RoundHalfEvenToInt16(32767.5, "x"), Int16Overflow);
    EXPECT_THROW(CheckedInt16(32768, "x"), Int16Overflow);
    // The second argument names the quantity and opens the message.
    try {
        RoundHalfEvenToInt16(40000, "the time zone");
        FAIL();
    } catch (const Int16Overflow& e) {
        EXPECT_STREQ(e.what(), "the time zone 40000 is outside -32768 to 32767");
    }
}

}  // namespace
}  // namespace orrivane
