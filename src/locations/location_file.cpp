#include "locations/location_file.hpp"

#include <fstream>
#include <string_view>
#include <system_error>

#include "numeric/sequential_file.hpp"

namespace orrivane {

namespace fs = std::filesystem;

namespace {

// The first characters of the boundary file, which begins with a lower
// right ascension of "0".
constexpr std::string_view kBoundaryFileMark = "0,";

// A refused load: the file's name, then what is wrong with it.
LocationLoad Refused(const std::string& fileName, const std::string& fault) {
    return {false, fileName + ": " + fault + ".", {}};
}

// Reads one record of four items.  Throws PastEndOfFile when the file ends
// inside it.
Location ReadLocation(SequentialReader& reader) {
    Location site;
    site.name = reader.ReadItem().text;
    site.longitude = reader.ReadNumber();
    site.latitude = reader.ReadNumber();
    site.zone = reader.ReadNumber();
    return site;
}

}  // namespace

LocationLoad LoadLocationFile(const fs::path& folder, const std::string& fileName) {
    std::error_code error;
    fs::current_path(folder, error);
    if (error) return Refused(fileName, "the folder \"" + folder.string() + "\" cannot be entered");
    return ReadLocationFile(fileName);
}

LocationLoad ReadLocationFile(const std::string& fileName) {
    std::error_code error;
    std::ifstream in(fileName, std::ios::binary);
    if (!in || fs::is_directory(fileName, error)) return Refused(fileName, "the file cannot be opened");

    SequentialReader reader(in);
    constexpr const char* kTooFewLines = "the file has fewer than three lines (a title, a heading and the sites)";
    try {
        const std::string title = reader.ReadLine();
        if (title.starts_with(kBoundaryFileMark)) return {false, kBoundaryFileRefusal, {}};
        reader.ReadLine();
    } catch (const PastEndOfFile&) {
        return Refused(fileName, kTooFewLines);
    }
    if (reader.AtEnd()) return Refused(fileName, kTooFewLines);

    // Each record ends with the item that closes it; the file ends there, or
    // a further record begins.
    LocationTable table;
    do {
        if (table.rows.size() == kLocationCapacity) {
            return Refused(fileName, "the file holds more than " + std::to_string(kLocationCapacity) + " sites");
        }
        try {
            table.rows.push_back(ReadLocation(reader));
        } catch (const PastEndOfFile&) {
            if (table.rows.empty()) return Refused(fileName, "no complete site follows the two heading lines");
            return Refused(fileName, "site " + std::to_string(table.rows.size() + 1) +
                                         " is cut short by the end of the file (name, longitude, latitude, zone)");
        }
    } while (!reader.AtEnd());
    return {true, {}, std::move(table)};
}

const Location& LocationRow(const LocationTable& table, int row) {
    static const Location kEmptySite;
    if (row < 1 || static_cast<std::size_t>(row) > table.rows.size()) return kEmptySite;
    return table.rows[static_cast<std::size_t>(row) - 1];
}

}  // namespace orrivane
