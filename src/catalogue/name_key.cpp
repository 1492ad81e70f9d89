#include "catalogue/name_key.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <tuple>
#include <utility>

#include "numeric/decimal_digits.hpp"
#include "numeric/name_distance.hpp"

namespace orrivane::catalogue {

namespace {

// A Greek letter: its three-letter abbreviation, the letter in UTF-8, its
// name and the other spellings and abbreviations typed for it.
struct GreekName {
    std::string_view abbreviation;
    std::string_view letter;
    std::array<std::string_view, 3> spellings;
};

constexpr std::array<GreekName, 24> kGreek{{
    {"alf", "α", {"alpha", "alp", ""}},
    {"bet", "β", {"beta", "", ""}},
    {"gam", "γ", {"gamma", "", ""}},
    {"del", "δ", {"delta", "", ""}},
    {"eps", "ε", {"epsilon", "", ""}},
    {"zet", "ζ", {"zeta", "", ""}},
    {"eta", "η", {"", "", ""}},
    {"tet", "θ", {"theta", "the", "tht"}},
    {"iot", "ι", {"iota", "", ""}},
    {"kap", "κ", {"kappa", "", ""}},
    {"lam", "λ", {"lambda", "lamda", ""}},
    {"mu", "μ", {"my", "", ""}},
    {"nu", "ν", {"ny", "", ""}},
    {"ksi", "ξ", {"xi", "", ""}},
    {"omi", "ο", {"omicron", "", ""}},
    {"pi", "π", {"", "", ""}},
    {"rho", "ρ", {"", "", ""}},
    {"sig", "σ", {"sigma", "", ""}},
    {"tau", "τ", {"", "", ""}},
    {"ups", "υ", {"upsilon", "", ""}},
    {"phi", "φ", {"", "", ""}},
    {"chi", "χ", {"", "", ""}},
    {"psi", "ψ", {"", "", ""}},
    {"ome", "ω", {"omega", "", ""}},
}};

// The longest way of typing a Greek letter: "epsilon", "omicron", "upsilon".
constexpr std::size_t kLongestGreekSpelling = 7;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr std::string_view kSmallOUmlaut = "\xC3\xB6";  // ö, as in Boötes
constexpr std::string_view kCapitalOUmlaut = "\xC3\x96";

// The text with ASCII capitals made small, ö as o and blanks dropped;
// with zeros dropped, each number's leading zeros go too.
std::string Plain(std::string_view text, bool dropZeros) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsBlank(c)) continue;
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kSmallOUmlaut) || rest.starts_with(kCapitalOUmlaut)) {
            plain += 'o';
            ++i;
            continue;
        }
        if (dropZeros && c == '0' && (plain.empty() || !IsDecimalDigit(plain.back())) && i + 1 < text.size() &&
            IsDecimalDigit(text[i + 1])) {
            continue;
        }
        plain += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return plain;
}

// The first word of a text and the text after it, blanks aside.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    std::size_t rest = end;
    while (rest < text.size() && IsBlank(text[rest])) ++rest;
    return {text.substr(start, end - start), text.substr(rest)};
}

bool AllDigits(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word) {
        if (!IsDecimalDigit(c)) return false;
    }
    return true;
}

// A Bayer letter with its index ("alpha2", "α2", "c", "A1") as its key
// part ("alf2", "c", "a1"); nothing when the word is not one.
std::optional<std::string> BayerPart(std::string_view word) {
    std::size_t letterEnd = word.size();
    while (letterEnd > 0 && IsDecimalDigit(word[letterEnd - 1])) --letterEnd;
    const std::string_view letter = word.substr(0, letterEnd);
    const std::string_view index = word.substr(letterEnd);
    if (letter.empty()) return std::nullopt;
    const std::string greek = GreekAbbreviation(letter);
    if (!greek.empty()) return greek + std::string(index);
    if (letter.size() == 1 && IsAsciiLetter(letter[0])) return Plain(word, false);
    return std::nullopt;
}

}  // namespace

std::string GreekAbbreviation(std::string_view word) {
    if (word.empty() || word.size() > kLongestGreekSpelling) return {};
    // A letter typed as itself is two bytes of UTF-8; a spelling is ASCII.
    const bool letter = (static_cast<unsigned char>(word.front()) & 0x80) != 0;
    // The abbreviations and spellings are small letters: capitals typed match them.
    const std::string lower = letter ? std::string() : AsciiLower(word);
    for (const GreekName& greek : kGreek) {
        if (letter) {
            if (word == greek.letter) return std::string(greek.abbreviation);
            continue;
        }
        if (lower == greek.abbreviation) return std::string(greek.abbreviation);
        for (std::string_view spelling : greek.spellings) {
            if (!spelling.empty() && lower == spelling) return std::string(greek.abbreviation);
        }
    }
    return {};
}

std::string_view GreekLetter(std::string_view abbreviation) {
    for (const GreekName& greek : kGreek) {
        if (abbreviation == greek.abbreviation) return greek.letter;
    }
    return {};
}

NameKeys::NameKeys(const ConstellationNames& names) {
    for (const auto& [abbreviation, name] : names) {
        const std::string small = Plain(abbreviation, false);
        constellations_.emplace(small, small);
        constellations_.emplace(Plain(name.name, false), small);
        constellations_.emplace(Plain(name.genitive, false), small);
    }
}

std::string NameKeys::Key(std::string_view text) const {
    // A Flamsteed number, a Bayer letter, or both, before the constellation.
    auto [word, rest] = FirstWord(text);
    std::string_view flamsteed;
    if (AllDigits(word) && !rest.empty()) {
        flamsteed = word;
        std::tie(word, rest) = FirstWord(rest);
    }
    std::optional<std::string> bayer = BayerPart(word);
    if (!bayer)
        rest =
            flamsteed.empty() ? std::string_view() : text.substr(static_cast<std::size_t>(word.data() - text.data()));
    if ((bayer || !flamsteed.empty()) && !rest.empty()) {
        const auto constellation = constellations_.find(Plain(rest, false));
        if (constellation != constellations_.end()) {
            return (bayer ? *bayer : Plain(flamsteed, true)) + constellation->second;
        }
    }
    return Plain(text, true);
}

std::string NameKeys::PlainKey(std::string_view text) { return Plain(text, true); }

std::string NameKeys::WithoutIndex(std::string_view bayerKey) {
    // A letter's key part is letters then digits; the constellation follows.
    std::size_t i = 0;
    while (i < bayerKey.size() && IsAsciiLetter(bayerKey[i])) ++i;
    const std::size_t digitsEnd = DigitsEnd(bayerKey, i);
    if (i == 0 || digitsEnd == i || digitsEnd == bayerKey.size()) return std::string(bayerKey);
    return std::string(bayerKey.substr(0, i)) + std::string(bayerKey.substr(digitsEnd));
}

}  // namespace orrivane::catalogue
