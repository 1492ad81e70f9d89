// The decimal digits of a number text, as the number readers scan them.
#pragma once

#include <cstddef>
#include <string_view>

namespace orrivane {

// Whether c is one of the ASCII digits 0 to 9, whatever the locale.
inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the run of digits in text from `from` on.
inline std::size_t DigitsEnd(std::string_view text, std::size_t from) {
    while (from < text.size() && IsDecimalDigit(text[from])) ++from;
    return from;
}

}  // namespace orrivane
