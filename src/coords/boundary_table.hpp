// The constellation boundary table for the equinox 1875.0 and the lookup of
// the constellation that holds a position.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace orrivane {

// One strip of sky: right ascensions from raLow (inclusive) to raHigh
// (exclusive), in decimal hours, north of decLow (inclusive), in decimal
// degrees, at the equinox 1875.0.
struct BoundaryRow {
    double raLow;
    double raHigh;
    double decLow;
    std::string abbreviation;
};

// The table has room for 358 rows; a longer boundary file does not load.
constexpr std::size_t kBoundaryTableCapacity = 358;

// The boundary file, read by its bare name from the current folder.
constexpr const char* kBoundaryFileName = "Constell.dat";

// The rows in the order of the file, from the north pole downward; loaded is
// true only when the whole file was read without error, and fault then says
// why it was not ("the file does not exist").
struct BoundaryTable {
    std::vector<BoundaryRow> rows;
    bool loaded = false;
    std::string fault;
};

// Reads the boundary file: records of four items (lower and upper right
// ascension in hours, lower declination in degrees, abbreviation), one after
// another to the end of the file.  A file that is missing, not a regular file
// (a device or a FIFO, after links are followed) or far larger than any
// boundary file, that cannot be opened, is not text (it holds a control byte
// other than tab, CR and LF), ends inside a record (an empty file, a trailing
// blank line), holds more than 358 records or a record whose abbreviation is
// not one or more ASCII letters gives a table that is not loaded, has no
// rows, and says why in its fault.  Never throws.
BoundaryTable LoadBoundaryTable(const std::filesystem::path& file);

// The abbreviation of the constellation that holds a position, raHours in
// decimal hours and decDegrees in decimal degrees at the equinox 1875.0:
// the first row at or after the first one whose decLow <= decDegrees with
// raLow <= raHours < raHigh.  "[invalid coords]" outside 0 <= raHours <= 24,
// -90 <= decDegrees <= 90 (NaN included) and when no row holds the position.
// 24 hours is looked up as 0 hours; a declination beyond +-90 degrees by less
// than 1e-9 (the rounding of a pole through the degree factor) counts as +-90.
std::string FindConstellation(const BoundaryTable& table, double raHours, double decDegrees);

}  // namespace orrivane
