#include "coords/constellation_names.hpp"

#include <fstream>
#include <string_view>

namespace orrivane {

namespace {

constexpr char kColumnSeparator = '\t';
constexpr char kCommentMark = '#';

// The line's three tab-separated columns into names; false when it has not three.
bool ReadNamesLine(const std::string& line, std::string& abbreviation, ConstellationName& names) {
    const std::size_t first = line.find(kColumnSeparator);
    if (first == std::string::npos) return false;
    const std::size_t second = line.find(kColumnSeparator, first + 1);
    if (second == std::string::npos || line.find(kColumnSeparator, second + 1) != std::string::npos) return false;
    abbreviation = line.substr(0, first);
    names.name = line.substr(first + 1, second - first - 1);
    names.genitive = line.substr(second + 1);
    return !abbreviation.empty() && !names.name.empty() && !names.genitive.empty();
}

}  // namespace

ConstellationNames LoadConstellationNames(const std::filesystem::path& file) {
    ConstellationNames table;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == kCommentMark) continue;
        std::string abbreviation;
        ConstellationName names;
        if (ReadNamesLine(line, abbreviation, names)) table.emplace(std::move(abbreviation), std::move(names));
    }
    return table;
}

}  // namespace orrivane
