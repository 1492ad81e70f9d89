// A text without the blanks around it, as the tool's readers of cells,
// unit labels and small files take it.
#pragma once

#include <string_view>

namespace orrivane {

// The text without the leading and trailing characters that are among
// blanks; empty when it holds nothing else.
constexpr std::string_view TrimmedText(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace orrivane
