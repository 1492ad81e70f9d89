// Location files: named observing sites with their longitude, latitude and
// time zone, read into the table from which the chooser copies a site.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace orrivane {

// One site: longitude in packed degrees positive to the west, latitude in
// packed degrees positive to the north, time zone in hours positive to the
// west of Greenwich.
struct Location {
    std::string name;
    double longitude = 0.0;
    double latitude = 0.0;
    double zone = 0.0;
};

// The table has room for 1000 sites; a longer file is refused.
constexpr std::size_t kLocationCapacity = 1000;

// The sites of the last file loaded, in file order: rows[0] is table row 1,
// and the row count is rows.size().
struct LocationTable {
    std::vector<Location> rows;
};

// What a load gives: the new table when loaded is true (message empty);
// otherwise the message to show the user and an empty table, so that the
// caller keeps the table it has.
struct LocationLoad {
    bool loaded = false;
    std::string message;
    LocationTable table;
};

// The message shown when the boundary file is offered as a location file.
constexpr const char* kBoundaryFileRefusal = "This is the constellation file.  Please load the location file.";

// Makes folder the process's current directory (it stays so, whatever
// follows) and reads fileName from it by ReadLocationFile.  This is the
// window's File > Open: later bare file names resolve in that folder.
LocationLoad LoadLocationFile(const std::filesystem::path& folder, const std::string& fileName);

// Reads the location file fileName (a path, relative to the current
// directory, which is left as it is): line 1 is a title, refused when it
// begins with "0," (the mark of the boundary file); line 2 is a heading; then
// records of four items (name, longitude, latitude, zone) to the end of the
// file.  A file that cannot be opened, fewer
// than three lines, no complete record, a record cut short by the end of the
// file and more than 1000 records are refused with a message that names the
// file and the fault; a folder that cannot be entered is LoadLocationFile's
// refusal.
LocationLoad ReadLocationFile(const std::string& fileName);

// Table row r, counted from 1.  Row 0, and any row past the row count, is
// the empty site: an empty name and zeros.
const Location& LocationRow(const LocationTable& table, int row);

}  // namespace orrivane
