/*
 * Formats a double with std::to_chars in a local buffer.
 */
#include "numeric/fixed_point_text.hpp"

#include <array>
#include <charconv>

namespace orrivane {

std::string FixedPointText(double value, int decimals) {
    std::array<char, 64> text{};
    const std::to_chars_result result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    // to_chars writes no terminating null, so result.ptr marks the text's end.
    return std::string(text.data(), result.ptr);
}

}  // namespace orrivane
