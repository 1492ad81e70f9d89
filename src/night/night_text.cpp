// Locale-free fixed-point number texts.
#include "night/night_text.hpp"

#include <array>
#include <charconv>

namespace orrivane::night {

// Formats a double with std::to_chars, which ignores the locale and writes no terminating null, so
// the string ends at the returned pointer.
std::string FixedText(double value, int decimals) {
    std::array<char, 64> text{};
    const std::to_chars_result result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    return std::string(text.data(), result.ptr);
}

}  // namespace orrivane::night
