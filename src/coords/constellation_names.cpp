/*
 * Builds the map from abbreviation to names out of tab-separated lines, all or nothing: the first
 * bad line discards the entries gathered so far and returns only a fault. Loading vets the file,
 * reads it whole into memory and hands the text to the parser, which touches no file itself.
 */
#include "coords/constellation_names.hpp"

#include <cstdint>
#include <fstream>
#include <iterator>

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
    const std::size_t first = line.find(kColumnSeparator);
    if (first == std::string::npos) return false;
    const std::size_t second = line.find(kColumnSeparator, first + 1);
    // A third tab is refused too, so a line has exactly three columns.
    if (second == std::string::npos || line.find(kColumnSeparator, second + 1) != std::string::npos) return false;
    abbreviation = line.substr(0, first);
    // In "UMa", tab, "Ursa Major", tab, the tabs stand at 3 and 14, giving a length of 10.
    names.name = line.substr(first + 1, second - first - 1);
    names.genitive = line.substr(second + 1);
    return !abbreviation.empty() && !names.name.empty() && !names.genitive.empty();
}

}  // namespace

ConstellationNamesFile ReadConstellationNames(std::string_view text) {
    ConstellationNames table;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        // A last line without a line feed gives npos; adding 1 to that would wrap to 0 and the
        // loop would never end.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank and comment lines are skipped, so faults give the line's true place
        // in the file.
        ++number;
        // Dropped before the empty test, so a blank line ending in CR LF still counts as blank.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == kCommentMark) continue;
        std::string abbreviation;
        ConstellationName names;
        const auto where = [number] { return "line " + std::to_string(number); };
        if (!ReadNamesLine(line, abbreviation, names)) {
            return {{}, where() + " is not an abbreviation, a name and a genitive separated by tabs"};
        }
        // emplace keeps an existing entry and reports false. The abbreviation is copied, not
        // moved, because the fault text still needs it.
        if (!table.emplace(abbreviation, std::move(names)).second) {
            return {{}, where() + " names " + abbreviation + " a second time"};
        }
    }
    if (table.empty()) return {{}, "it names no constellation"};
    return {std::move(table), {}};
}

ConstellationNamesFile LoadConstellationNames(const std::filesystem::path& file) {
    // Comes before the open, since opening a FIFO can block until something writes to it.
    const std::string fault = SmallFileFault(file, kLargestNamesFile);
    if (!fault.empty()) return {{}, fault};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {{}, "the file cannot be opened"};
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {{}, "the file cannot be read to its end"};
    return ReadConstellationNames(text);
}

}  // namespace orrivane
