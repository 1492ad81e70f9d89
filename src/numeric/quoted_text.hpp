// A user's text as a message quotes it: short enough to read, and with
// nothing in it that would not show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orrivane {

// The most characters of a user's text that a message quotes.
inline constexpr std::size_t kLongestQuote = 60;

// text in double quotes: at most kLongestQuote characters, never a UTF-8
// sequence split, then "…" when the text was longer; control characters are
// shown as \n, \r, \t or \xHH, a byte that is not UTF-8 as \xHH, and
// characters that print nothing (the byte-order mark, zero-width spaces) as
// <U+FEFF> and the like.  "a\tb" gives "\"a\\tb\"".
std::string QuotedText(std::string_view text);

// text whole and unquoted, each character that would not show written as
// QuotedText writes it, for a user's text that a report shows on a
// terminal: "Kitt\x1B[31m" for a name holding an escape sequence.
std::string EscapedText(std::string_view text);

// The last `digits` hexadecimal digits of value, upper case, zeros in front
// (0x0A, 2 gives "0A").
std::string HexDigits(unsigned value, int digits);

// Each text quoted (QuotedText), separated by ", ".
std::string QuotedTextList(const std::vector<std::string>& texts);

}  // namespace orrivane
