#include "numeric/quoted_text.hpp"

#include <array>
#include <cstdint>

namespace orrivane {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // "…"

// One character of a UTF-8 text: its code point and its length in bytes;
// length 1 and no code point for a byte that begins no valid sequence.
struct Utf8Character {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};

constexpr std::uint8_t kContinuationMask = 0xC0;
constexpr std::uint8_t kContinuationBits = 0x80;

Utf8Character DecodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0FU;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07U;
    } else {
        return {0, 1, false};
    }
    if (i + length > text.size()) return {0, 1, false};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & kContinuationMask) != kContinuationBits) return {0, 1, false};
        codePoint = (codePoint << 6) | (next & 0x3FU);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        return {0, 1, false};
    }
    return {codePoint, length, true};
}

// Characters that print nothing: C1 controls, the soft hyphen, zero-width
// spaces and joiners, direction marks, line and paragraph separators, the
// word joiner and the byte-order mark.
bool PrintsNothing(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) || c == 0x2028 || c == 0x2029 ||
           c == 0x2060 || c == 0xFEFF;
}

// How one character is shown in a message.
std::string Shown(std::string_view text, const Utf8Character& c, std::size_t i) {
    if (!c.valid) return "\\x" + HexDigits(static_cast<std::uint8_t>(text[i]), 2);
    if (c.codePoint == '\n') return "\\n";
    if (c.codePoint == '\r') return "\\r";
    if (c.codePoint == '\t') return "\\t";
    if (c.codePoint < 0x20 || c.codePoint == 0x7F) return "\\x" + HexDigits(static_cast<unsigned>(c.codePoint), 2);
    if (PrintsNothing(c.codePoint)) return "<U+" + HexDigits(static_cast<unsigned>(c.codePoint), 4) + ">";
    return std::string(text.substr(i, c.length));
}

// The length in bytes of the first `characters` characters of text, or of
// all of it when it has fewer.
std::size_t LengthOfCharacters(std::string_view text, std::size_t characters) {
    std::size_t i = 0;
    for (std::size_t counted = 0; i < text.size() && counted < characters; ++counted) i += DecodeAt(text, i).length;
    return i;
}

}  // namespace

std::string EscapedText(std::string_view text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character c = DecodeAt(text, i);
        shown += Shown(text, c, i);
        i += c.length;
    }
    return shown;
}

std::string QuotedText(std::string_view text) {
    const std::size_t kept = LengthOfCharacters(text, kLongestQuote);
    return "\"" + EscapedText(text.substr(0, kept)) + (kept < text.size() ? kEllipsis : "") + "\"";
}

std::string HexDigits(unsigned value, int digits) {
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int k = digits - 1; k >= 0; --k) {
        text[static_cast<std::size_t>(k)] = kHexDigits[value & 0xFU];
        value >>= 4;
    }
    return text;
}

std::string QuotedTextList(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts) {
        if (!list.empty()) list += ", ";
        list += QuotedText(text);
    }
    return list;
}

}  // namespace orrivane
