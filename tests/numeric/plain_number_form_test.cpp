#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "numeric/plain_number_form.hpp"

namespace orrivane {
namespace {

TEST(PlainNumberForm, TellsTextsThatNormaliseToThemselves) {
    const struct {
        const char* text;
        bool plain;
    } cases[] = {
        {"0", true},
        {"122.50514", true},
        {"-0.5", true},
        {"2024.0305", true},
        {"1000", true},
        {"0.0001", true},
        {"-44.0315", true},
        {"123456789012345", true},
        {"1.23456789012345", true},
        {"0.000123456789012345", true},
        {"-0", false},
        {"0.0", false},
        {"0.50", false},
        {".5", false},
        {"+1", false},
        {"01", false},
        {"1.", false},
        {"1E5", false},
        {"0.00009", false},
        {"1234567890123456", false},
        {"1.234567890123456", false},
        {"", false},
        {"-", false},
        {" 1", false},
        {"1 ", false},
        {"12h", false},
        {"1.2.3", false},
        {"--1", false},
        {"0.0000", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainNumberFormOfItsValue(c.text), c.plain) << '"' << c.text << '"';
}

// Whenever the test says a text is plain, normalising it gives it back:
// random digit strings with a point anywhere, a sign, and leading and
// trailing zeros.
TEST(PlainNumberForm, PlainTextsComeBackFromTheirValueUnchanged) {
    std::mt19937_64 generator(2006);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 18);
    int plain = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text = generator() % 2 == 0 ? "-" : "";
        const int digits = length(generator);
        const int point = static_cast<int>(generator() % static_cast<unsigned>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += '.';
            text += static_cast<char>('0' + digit(generator));
        }
        if (!IsPlainNumberFormOfItsValue(text)) continue;
        ++plain;
        EXPECT_EQ(PlainNumberText(LeadingNumberValue(text)), text);
    }
    EXPECT_GT(plain, 10000);
}

// And the plain number text of any value in the fixed-point range is told
// as plain, so that typed inputs in that form skip the rewriting.
TEST(PlainNumberForm, PlainNumberTextsOfValuesAreTold) {
    std::mt19937_64 generator(1875);
    std::uniform_real_distribution<double> power(-4.0, 15.0);
    for (int i = 0; i < 100000; ++i) {
        const double value = std::pow(10.0, power(generator)) * (generator() % 2 == 0 ? 1 : -1);
        const std::string text = PlainNumberText(value);
        if (text.find('E') != std::string::npos) continue;
        EXPECT_TRUE(IsPlainNumberFormOfItsValue(text)) << text;
    }
}

}  // namespace
}  // namespace orrivane
