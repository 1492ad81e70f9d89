// A date reads the clock when its text reads as 0 by the leading-number
// rule: blank and non-numeric texts too, and any text whose leading number
// is 0 whatever follows it.
#include <gtest/gtest.h>

#include "clock/date_reads_clock.hpp"

namespace orrivane {
namespace {

TEST(DateReadsClock, WhenTheDateReadsAsZero) {
    const struct {
        const char* date;
        bool readsClock;
    } cases[] = {
        {"0", true},       {"", true},           {"   ", true},         {"today", true},
        {"-0", true},      {"+0.000", true},     {".0", true},          {"0.0abc", true},
        {" 0", true},      {"2024.0305", false}, {" 2024.0305", false}, {"-44.0315", false},
        {"0.0001", false}, {"1", false},         {"2024x", false},      {"1e400", false},
    };
    for (const auto& c : cases) EXPECT_EQ(DateReadsClock(c.date), c.readsClock) << '"' << c.date << '"';
}

}  // namespace
}  // namespace orrivane
