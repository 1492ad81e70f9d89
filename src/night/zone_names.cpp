// Zone names from the database's text form, and suggestions for a mistyped one.
#include "night/zone_names.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace orrivane::night {

namespace {

constexpr const char* kDefaultZoneFolder = "/usr/share/zoneinfo";
constexpr const char* kZoneListFile = "/tzdata.zi";
constexpr std::size_t kMaxSuggestions = 5;
constexpr std::size_t kMaxEdits = 2;
// A text this many times longer than its edits counts as close: "Mdrid"
// suggests Madrid, "xyz" suggests nothing.
constexpr std::size_t kLettersPerEdit = 3;

// The text as compared without regard to case: ASCII letters in lower case, blanks as "_".
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == ' ') c = '_';
    }
    return folded;
}

// The name's last part: "Madrid" of "Europe/Madrid".
std::string_view LastPart(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// Letters inserted, deleted or replaced to turn a into b (Levenshtein distance).
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> ZoneNamesOf(std::istream& zi) {
    std::vector<std::string> names;
    std::string line;
    while (std::getline(zi, line)) {
        // "Z Europe/Berlin 0:53:28 - LMT 1893 Ap" and "L Etc/UTC UTC" (target, then the link's name)
        std::istringstream fields(line);
        std::string kind, name;
        fields >> kind;
        if (kind == "L") fields >> name;
        if (kind == "Z" || kind == "L") {
            fields >> name;
            if (!name.empty()) names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string SystemZoneListPath() {
    const char* folder = std::getenv("TZDIR");
    return std::string(folder != nullptr && *folder != '\0' ? folder : kDefaultZoneFolder) + kZoneListFile;
}

const std::vector<std::string>& SystemZoneNames() {
    static const std::vector<std::string> names = [] {
        std::ifstream zi(SystemZoneListPath());
        return ZoneNamesOf(zi);
    }();
    return names;
}

bool HasZoneName(const std::vector<std::string>& names, std::string_view name) {
    return std::binary_search(names.begin(), names.end(), name);
}

std::vector<std::string> ZoneSuggestions(const std::vector<std::string>& names, std::string_view text) {
    const std::string wanted = Folded(text);
    std::vector<std::string> suggestions;
    for (const std::string& name : names) {
        if (Folded(name) == wanted) suggestions.push_back(name);
    }
    if (!suggestions.empty()) return suggestions;

    const std::size_t maxEdits = std::min(kMaxEdits, wanted.size() / kLettersPerEdit);
    std::vector<std::pair<std::size_t, const std::string*>> near;
    for (const std::string& name : names) {
        const std::string folded = Folded(name);
        const std::size_t edits = Folded(LastPart(name)) == wanted ? 0 : EditDistance(folded, wanted);
        if (edits <= maxEdits) near.emplace_back(edits, &name);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < near.size() && i < kMaxSuggestions; ++i) suggestions.push_back(*near[i].second);
    return suggestions;
}

}  // namespace orrivane::night
