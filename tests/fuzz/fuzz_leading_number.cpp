// Fuzzes the leading-number value of a field's text.  Whatever the text, the
// value is a number or an infinity, never NaN; the blanks it skips change
// nothing; and a minus sign before a number only turns its sign.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "numeric/leading_number.hpp"

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool StartsWithMantissa(std::string_view text) {
    for (char c : text) {
        if (IsSkipped(c)) continue;
        return (c >= '0' && c <= '9') || c == '.';
    }
    return false;
}

std::string WithoutSkipped(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (!IsSkipped(c)) kept.push_back(c);
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = orrivane::LeadingNumberValue(text);
    orrivane::fuzz::Check(!std::isnan(value));

    orrivane::fuzz::Check(orrivane::LeadingNumberValue(WithoutSkipped(text)) == value);

    if (StartsWithMantissa(text)) {
        const double negated = orrivane::LeadingNumberValue("-" + std::string(text));
        orrivane::fuzz::Check(negated == -value);
    }
    return 0;
}
