// Zone names from the database's text form, and suggestions for a mistyped one.
#include "night/zone_names.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "numeric/name_distance.hpp"

namespace orrivane::night {

namespace {

constexpr const char* kDefaultZoneFolder = "/usr/share/zoneinfo";
constexpr const char* kZoneListFile = "/tzdata.zi";
constexpr std::size_t kMaxSuggestions = 5;
constexpr std::size_t kMaxEdits = 2;
// A name counts as close within one edit for every three letters typed, at
// most kMaxEdits: "Madird" suggests Europe/Madrid, "xyz" suggests nothing.
constexpr std::size_t kLettersPerEdit = 3;

// The text as compared without regard to case: ASCII letters in lower case, blanks as "_".
std::string Folded(std::string_view text) {
    std::string folded = AsciiLower(text);
    std::replace(folded.begin(), folded.end(), ' ', '_');
    return folded;
}

// The name's last part: "Madrid" of "Europe/Madrid".
std::string_view LastPart(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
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
        // the whole name or its last part ("Madrid")
        const std::size_t edits =
            std::min(EditDistance(wanted, Folded(name), false), EditDistance(wanted, Folded(LastPart(name)), false));
        if (edits <= maxEdits) near.emplace_back(edits, &name);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < near.size() && i < kMaxSuggestions; ++i) suggestions.push_back(*near[i].second);
    return suggestions;
}

}  // namespace orrivane::night
