#include <gtest/gtest.h>

#include <limits>

#include "numeric/leading_number.hpp"

namespace orrivane {
namespace {

struct LeadingNumberCase {
    const char* text;
    double value;
};

TEST(LeadingNumberValue, ReadsTheLeadingNumber) {
    const LeadingNumberCase cases[] = {
        {" 12 .3 4", 12.34}, {"1.5D2", 150.0}, {"abc", 0.0}, {"-.5e-1x", -0.05}, {"", 0.0},       {"\t\n7", 7.0},
        {"+3", 3.0},         {"1.2.3", 1.2},   {"2e", 2.0},  {"2e+", 2.0},       {"1d-2", 0.01},  {"-", 0.0},
        {"12abc", 12.0},     {"0.30", 0.3},    {"1E5", 1e5}, {"--1", 0.0},       {"1e-400", 0.0},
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
        {"12h30m", "12", "h30m"}, {" 1 .5", "1.5", ""},   {"abc", "", "abc"}, {"1.5e", "1.5", "e"},
        {"2e+", "2", "e+"},       {"1d-2x", "1d-2", "x"}, {"-", "", "-"},     {"", "", ""},
        {"--1", "", "--1"},       {"1.2.3", "1.2", ".3"}, {"+.5", "+.5", ""}, {".", "", "."},
    };
    for (const Case& c : cases) {
        const LeadingNumberSplit split = SplitLeadingNumber(c.text);
        EXPECT_EQ(split.read, c.read) << '"' << c.text << '"';
        EXPECT_EQ(split.unread, c.unread) << '"' << c.text << '"';
    }
}

// A text is wholly a number exactly when the split reads something and
// leaves nothing, blanks inside, before and after the number included.
TEST(IsWhollyLeadingNumber, AgreesWithTheSplit) {
    const char* texts[] = {"12.5", " 1 .5", "12h30m", "abc",  "",    " ",   "\t-2\n", "1e5 ",
                           "1e 5", "1 e5x", "1.5e",   "1d-2", "-",   "+.5", ".",      "1.2.3",
                           " 12 ", "1 2 3", "1.",     ".5 ",  "1e+", "--1", "0x10",   "7\n",
                           "\n",   "1,5",   "12.",    "+56",  "-.",  "+",   "-0.00",  "+-1"};
    for (const char* text : texts) {
        const LeadingNumberSplit split = SplitLeadingNumber(text);
        EXPECT_EQ(IsWhollyLeadingNumber(text), !split.read.empty() && split.unread.empty()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace orrivane
