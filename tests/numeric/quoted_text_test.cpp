/*
 * Checks how text is made visible for display, comparing QuotedText and EscapedText with tables of
 * exact expected strings. Both turn control characters into backslash escapes and zero-width
 * characters into <U+...> marks, and keep printable UTF-8. Only QuotedText adds quotes and cuts
 * long text.
 */
#include <gtest/gtest.h>

#include <string>

#include "numeric/quoted_text.hpp"

namespace orrivane {
namespace {

// The UTF-8 bytes of U+2026, expected inside the closing quote after a cut.
const std::string kEllipsis = "\xE2\x80\xA6";

struct QuoteCase {
    const char* what;
    std::string text;
    // In the EscapedText cases this is the bare result, without quotes.
    std::string quoted;
};

TEST(QuotedText, ShortAndVisible) {
    const std::string sixty(60, '9');
    // 59 letters, then a two-byte "ö" as the 60th character and the 61st.
    const std::string umlauts = std::string(59, 'a') + "\xC3\xB6\xC3\xB6";
    // The umlaut text is 61 characters in 63 bytes; the cut keeps 60 characters, 61 bytes, so
    // counting bytes would split an "ö". The byte-order mark literal is split because "da" would
    // otherwise extend its last hex escape.
    const QuoteCase cases[] = {
        {"plain", "Kitt Peak", "\"Kitt Peak\""},
        {"empty", "", "\"\""},
        {"sixty characters whole", sixty, "\"" + sixty + "\""},
        {"sixty-one characters cut", sixty + "9", "\"" + sixty + kEllipsis + "\""},
        {"cut after a whole UTF-8 character", umlauts, "\"" + std::string(59, 'a') + "\xC3\xB6" + kEllipsis + "\""},
        {"line ends and tabs", "x\nText20=Ori\r\t", "\"x\\nText20=Ori\\r\\t\""},
        {"other controls", std::string("a\0b\x1b\x7f", 5), "\"a\\x00b\\x1B\\x7F\""},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "date",
         "\"<U+FEFF>date\""},
        {"a zero-width space", "ra\xE2\x80\x8B", "\"ra<U+200B>\""},
        {"bytes that are not UTF-8", "\xFF\xC3", "\"\\xFF\\xC3\""},
        {"an overlong form", "\xC0\xAF", "\"\\xC0\\xAF\""},
        {"printable UTF-8 kept", "Bo\xC3\xB6tes", "\"Bo\xC3\xB6tes\""},
    };
    for (const QuoteCase& c : cases) EXPECT_EQ(QuotedText(c.text), c.quoted) << c.what;
}

TEST(EscapedText, WholeUnquotedAndVisible) {
    // Ten characters past QuotedText's limit, with a control last to show that escaping reaches
    // the end.
    const std::string seventy(70, 'k');
    const QuoteCase cases[] = {
        {"plain", "Kitt Peak", "Kitt Peak"},
        {"an escape sequence", "Kitt\x1b[2J\x1b[31mPeak", "Kitt\\x1B[2J\\x1B[31mPeak"},
        {"a line break", "Kitt\nPeak\r", "Kitt\\nPeak\\r"},
        {"longer than a quote, kept whole", seventy + "\x07", seventy + "\\x07"},
        {"printable UTF-8 kept", "Bo\xC3\xB6tes\xE2\x80\x8B", "Bo\xC3\xB6tes<U+200B>"},
    };
    for (const QuoteCase& c : cases) EXPECT_EQ(EscapedText(c.text), c.quoted) << c.what;
}

}  // namespace
}  // namespace orrivane
