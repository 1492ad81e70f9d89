#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "numeric/int16.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "numeric/sequential_file.hpp"

namespace orrivane {
namespace {

struct LeadingNumberCase {
    const char* text;
    double value;
};

TEST(LeadingNumberValue, ReadsTheLeadingNumber) {
    const LeadingNumberCase cases[] = {
        {" 12 .3 4", 12.34}, {"1.5D2", 150.0}, {"abc", 0.0}, {"-.5e-1x", -0.05},
        {"", 0.0},           {"\t\n7", 7.0},   {"+3", 3.0},  {"1.2.3", 1.2},
        {"2e", 2.0},         {"2e+", 2.0},     {"1d-2", 0.01}, {"-", 0.0},
        {"12abc", 12.0},     {"0.30", 0.3},    {"1E5", 1e5}, {"--1", 0.0},
        {"1e-400", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingNumberValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(LeadingNumberValue, NumbersBeyondDoubleAreInfinite) {
    EXPECT_EQ(LeadingNumberValue("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumberValue("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumberValue("1e99999999999999999999999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LeadingNumberValue("0.0001e-99999999999999999999999"), 0.0);
}

// What the rule reads and what it leaves: the notes of orrivane-calc name
// the read part of a text that is not wholly a number.
TEST(SplitLeadingNumber, CutsWhereTheRuleStops) {
    struct Case {
        const char* text;
        const char* read;
        const char* unread;
    };
    const Case cases[] = {
        {"12h30m", "12", "h30m"}, {" 1 .5", "1.5", ""},   {"abc", "", "abc"},  {"1.5e", "1.5", "e"},
        {"2e+", "2", "e+"},       {"1d-2x", "1d-2", "x"}, {"-", "", "-"},      {"", "", ""},
        {"--1", "", "--1"},       {"1.2.3", "1.2", ".3"}, {"+.5", "+.5", ""}, {".", "", "."},
    };
    for (const Case& c : cases) {
        const LeadingNumberSplit split = SplitLeadingNumber(c.text);
        EXPECT_EQ(split.read, c.read) << '"' << c.text << '"';
        EXPECT_EQ(split.unread, c.unread) << '"' << c.text << '"';
    }
}

struct TextCase {
    double value;
    const char* text;
};

TEST(NumberText, PlainNumberText) {
    const TextCase cases[] = {
        {0.5, "0.5"},     {1e-5, "1E-05"},     {1.5e15, "1.5E+15"}, {-0.5, "-0.5"},
        {0.0, "0"},       {122.50514, "122.50514"}, {2000.0, "2000"}, {-3.0, "-3"},
        {0.0001, "0.0001"}, {999999999999999.0, "999999999999999"}, {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainNumberText(c.value), c.text) << c.value;
}

TEST(NumberText, BlankLedDouble) {
    const TextCase cases[] = {
        {0.5, " .5"}, {-0.0057755, "-.0057755"}, {0.0, " 0"}, {0.0000049, " 4.9E-06"},
        {22.123199462890625, " 22.1231994628906"}, {2451545.0, " 2451545"},
        {1e15, " 1E+15"}, {-52.68333333333332, "-52.6833333333333"},
    };
    for (const auto& c : cases) EXPECT_EQ(BlankLedText(c.value), c.text) << c.value;
}

TEST(NumberText, BlankLedSingle) {
    EXPECT_EQ(BlankLedTextSingle(22.123199462890625f), " 22.1232");
    EXPECT_EQ(BlankLedTextSingle(-0.3f), "-.3");
    EXPECT_EQ(BlankLedTextSingle(4.5959997f), " 4.596");
    EXPECT_EQ(BlankLedTextSingle(12345678.0f), " 1.234568E+07");
    EXPECT_EQ(BlankLedTextSingle(0.0007910156f), " .0007910156");
    EXPECT_EQ(BlankLedTextSingle(0.00007910156f), " 7.910156E-05");
}

TEST(NumberText, NonFiniteValuesAreRefused) {
    EXPECT_THROW(BlankLedText(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(PlainNumberText(std::nan("")), std::domain_error);
}

TEST(NumberText, CutKeepsTheFirstCharacters) {
    EXPECT_EQ(CutText(" 1.04688832", 7), " 1.0468");
    EXPECT_EQ(CutText(" 2", 8), " 2");
}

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
    try {
        RoundHalfEvenToInt16(40000, "the time zone");
        FAIL();
    } catch (const Int16Overflow& e) {
        EXPECT_STREQ(e.what(), "the time zone 40000 is outside -32768 to 32767");
    }
}

TEST(SequentialReader, ReadsItemsAcrossCommasAndLineEnds) {
    std::istringstream in("first line\r\n\"Hill site, north slope\",114.17, 51.03\n7,x\r\n  plain ,\"q\" junk,last");
    SequentialReader reader(in);
    EXPECT_EQ(reader.ReadLine(), "first line");
    const SequentialItem name = reader.ReadItem();
    EXPECT_EQ(name.text, "Hill site, north slope");
    EXPECT_TRUE(name.quoted);
    EXPECT_EQ(reader.ReadNumber(), 114.17);
    EXPECT_EQ(reader.ReadNumber(), 51.03);
    EXPECT_EQ(reader.ReadNumber(), 7.0);
    EXPECT_EQ(reader.ReadItem().text, "x");
    const SequentialItem plain = reader.ReadItem();
    EXPECT_EQ(plain.text, "plain ");
    EXPECT_FALSE(plain.quoted);
    EXPECT_EQ(reader.ReadItem().text, "q");
    EXPECT_EQ(reader.ReadItem().text, "last");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.ReadItem(), PastEndOfFile);
    EXPECT_THROW(reader.ReadLine(), PastEndOfFile);
}

TEST(SequentialReader, LineEndClosingARecordIsConsumed) {
    std::istringstream in("a,b\r\n");
    SequentialReader reader(in);
    reader.ReadItem();
    reader.ReadItem();
    EXPECT_TRUE(reader.AtEnd());

    std::istringstream blankLineAfter("a,b\n\n");
    SequentialReader more(blankLineAfter);
    more.ReadItem();
    more.ReadItem();
    EXPECT_FALSE(more.AtEnd());
    EXPECT_EQ(more.ReadItem().text, "");
    EXPECT_TRUE(more.AtEnd());
}

TEST(WriteQuotedItem, QuotesAndEndsWithCrLf) {
    std::ostringstream out;
    WriteQuotedItem(out, "Kestrel Ridge Astr. Observatory");
    WriteQuotedItem(out, "-10");
    EXPECT_EQ(out.str(), "\"Kestrel Ridge Astr. Observatory\"\r\n\"-10\"\r\n");
}

}  // namespace
}  // namespace orrivane
