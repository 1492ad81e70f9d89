/*
 * Loads a tab-separated table of abbreviations, names and genitives into a map, all or nothing.
 * The path is checked before it is opened, then lines are read in turn and split into columns. The
 * first fault ends the load with an empty map and the reason, so an empty fault marks success.
 */
#include "coords/constellation_names.hpp"

#include <cstdint>
#include <fstream>

#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

constexpr char kColumnSeparator = '\t';
constexpr char kCommentMark = '#';

// The largest names file read, in bytes (1 MiB): 88 constellations with
// their names and genitives take some 3 KB.
constexpr std::uintmax_t kLargestNamesFile = std::uintmax_t{1} << 20;

// The line's three tab-separated columns into names; false when it has not three.
bool ReadNamesLine(const std::string& line, std::string& abbreviation, ConstellationName& names) {
    // Exactly two tabs may stand in the line: in "UMa", tab, "Ursa Major", tab, "Ursae Majoris"
    // they are found at 3 and 14, and the search from 15 must find nothing.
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

ConstellationNamesFile LoadConstellationNames(const std::filesystem::path& file) {
    const std::string fault = SmallFileFault(file, kLargestNamesFile);
    if (!fault.empty()) return {{}, fault};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, "the file cannot be opened"};
    ConstellationNames table;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // The CR goes before the blank test, or an empty CR LF line would be refused for want of
        // columns.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == kCommentMark) continue;
        std::string abbreviation;
        ConstellationName names;
        const auto where = [number] { return "line " + std::to_string(number); };
        if (!ReadNamesLine(line, abbreviation, names)) {
            return {{}, where() + " is not an abbreviation, a name and a genitive separated by tabs"};
        }
        // The abbreviation is copied, not moved, because the message below still needs it.
        if (!table.emplace(abbreviation, std::move(names)).second) {
            return {{}, where() + " names " + abbreviation + " a second time"};
        }
    }
    // A read error ends the loop just as the end of the file does; bad() tells them apart.
    if (in.bad()) return {{}, "the file cannot be read to its end"};
    if (table.empty()) return {{}, "it names no constellation"};
    return {std::move(table), {}};
}

}  // namespace orrivane
