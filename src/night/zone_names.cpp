// Zone names from the database's text form.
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

}  // namespace orrivane::night
