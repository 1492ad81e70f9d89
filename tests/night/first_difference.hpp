// Where two long texts first differ, shown briefly: a failed comparison of
// whole reports prints the place, never the texts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

namespace orrivane::night {

// "" when the texts are equal; else the line and byte of the first
// difference with a few bytes of each text from the start of that line.
inline std::string FirstDifference(const std::string& got, const std::string& expected) {
    if (got == expected) return "";
    constexpr std::size_t kShown = 80;
    const auto [at, unused] = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    const auto offset = static_cast<std::size_t>(at - got.begin());
    const std::size_t lineStart = got.rfind('\n', offset == 0 ? 0 : offset - 1);
    const std::size_t from = lineStart == std::string::npos || offset == 0 ? 0 : lineStart + 1;
    const auto line = std::count(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(from), '\n') + 1;
    return "line " + std::to_string(line) + ", byte " + std::to_string(offset) + ": got \"" + got.substr(from, kShown) +
           "\", expected \"" + expected.substr(from, kShown) + "\"";
}

}  // namespace orrivane::night
