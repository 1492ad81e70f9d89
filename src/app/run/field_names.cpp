/*
 * Turns a name into a field number, trying the friendly names first and then "Text" with a number.
 */
#include "app/run/field_names.hpp"

#include <charconv>

namespace orrivane {

std::optional<int> FieldByName(std::string_view name) {
    for (const FriendlyName& friendly : kFriendlyNames) {
        if (friendly.name == name) return friendly.field;
    }
    constexpr std::string_view kControlPrefix = "Text";
    if (!name.starts_with(kControlPrefix)) return std::nullopt;
    const std::string_view digits = name.substr(kControlPrefix.size());
    int field = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), field);
    // from_chars fails on empty digits, so front() is read only when there is one; "Text07" and
    // "Text7x" are refused.
    const bool whole = error == std::errc() && end == digits.data() + digits.size() && digits.front() != '0';
    if (!whole || field < 1 || field > kFieldCount) return std::nullopt;
    return field;
}

}  // namespace orrivane
