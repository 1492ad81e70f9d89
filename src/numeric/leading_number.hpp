// How a field's text becomes a number.
#pragma once

#include <string>
#include <string_view>

namespace orrivane {

// The leading-number value of a text.  Blanks, tabs and line feeds are skipped
// wherever they stand; then an optional sign, digits with at most one decimal
// point, and an optional exponent (E or D in either case, an optional sign,
// digits) are read, stopping at the first character that does not fit.
// A text without a leading number gives 0 (" 12 .3 4" is 12.34, "1.5D2" is
// 150, "abc" is 0).  A number too large for a double gives an infinity, which
// callers refuse.
double LeadingNumberValue(std::string_view text);

// A text with its blanks, tabs and line feeds taken out, cut where the
// leading-number rule stops reading: "12h30m" gives "12" and "h30m", " 1 .5"
// gives "1.5" and "", "abc" gives "" and "abc", "1.5e" gives "1.5" and "e".
struct LeadingNumberSplit {
    std::string read;    // the characters the rule reads as the number
    std::string unread;  // the rest, which the rule ignores
};

LeadingNumberSplit SplitLeadingNumber(std::string_view text);

// Whether a text, its blanks, tabs and line feeds aside, is wholly its
// leading number, as SplitLeadingNumber would cut it with nothing unread:
// "12.5" and " 1 .5" are, "12h30m", "abc" and "" are not.
bool IsWhollyLeadingNumber(std::string_view text);

// Whether a text is a sign, digits and at most one point, with a digit
// among them, as most typed inputs are ("-12.5", "2000", "+.5"): such a
// text is wholly its leading number.
bool IsSignedDecimal(std::string_view text);

}  // namespace orrivane
