#include "coords/boundary_table.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>

#include "numeric/read_limits.hpp"
#include "numeric/sequential_file.hpp"

namespace orrivane {

namespace {

constexpr const char* kInvalidCoords = "[invalid coords]";
constexpr double kFullCircleHours = 24.0;
constexpr double kPoleDegrees = 90.0;

// How far beyond a pole a declination may stray through rounding alone, in
// degrees: a target typed at a pole comes back from radians a hair beyond 90.
constexpr double kPoleRounding = 1e-9;

// The largest boundary file read, in bytes (1 MiB): the published table's
// 358 records take some 12 KB, so anything far larger is not that table.
constexpr std::uintmax_t kLargestBoundaryFile = std::uintmax_t{1} << 20;

// A table that did not load, and why.
BoundaryTable NotLoaded(const std::string& fault) { return {{}, false, fault}; }

// Reads one record of four items.  Throws PastEndOfFile when the file ends
// inside it.
BoundaryRow ReadBoundaryRow(SequentialReader& reader) {
    BoundaryRow row;
    row.raLow = reader.ReadNumber();
    row.raHigh = reader.ReadNumber();
    row.decLow = reader.ReadNumber();
    row.abbreviation = reader.ReadItem().text;
    return row;
}

// The declination with a rounding overshoot at either pole taken back to the
// pole; any other value, NaN included, unchanged.
double PoleRounded(double decDegrees) {
    const double beyond = std::abs(decDegrees) - kPoleDegrees;
    if (beyond > 0.0 && beyond < kPoleRounding) return std::copysign(kPoleDegrees, decDegrees);
    return decDegrees;
}

}  // namespace

BoundaryTable LoadBoundaryTable(const std::filesystem::path& file) {
    const std::string fault = SmallFileFault(file, kLargestBoundaryFile);
    if (!fault.empty()) return NotLoaded(fault);
    std::ifstream in(file, std::ios::binary);
    if (!in) return NotLoaded("the file cannot be opened");
    if (in.peek() == std::char_traits<char>::eof()) return NotLoaded("the file is empty");

    SequentialReader reader(in);
    BoundaryTable table;
    try {
        // Each record ends with the line end that closes its last item; the
        // file ends there, or a further record begins.
        do {
            if (table.rows.size() == kBoundaryTableCapacity) {
                return NotLoaded("it holds more than " + std::to_string(kBoundaryTableCapacity) + " records");
            }
            table.rows.push_back(ReadBoundaryRow(reader));
        } while (!reader.AtEnd());
    } catch (const PastEndOfFile&) {
        return NotLoaded("record " + std::to_string(table.rows.size() + 1) +
                         " is cut short by the end of the file (a blank line counts as a record)");
    } catch (const ItemTooLong& tooLong) {  // a file that grew while it was read
        return NotLoaded(tooLong.what());
    }
    table.loaded = true;
    return table;
}

std::string FindConstellation(const BoundaryTable& table, double raHours, double decDegrees) {
    const double dec = PoleRounded(decDegrees);
    const bool valid = raHours >= 0.0 && raHours <= kFullCircleHours && dec >= -kPoleDegrees && dec <= kPoleDegrees;
    if (!valid) return kInvalidCoords;

    // No row's exclusive upper bound admits 24 hours; it is the same meridian as 0.
    const double ra = raHours == kFullCircleHours ? 0.0 : raHours;

    const std::vector<BoundaryRow>& rows = table.rows;
    const std::size_t end = rows.size();
    std::size_t row = 0;
    while (row < end && rows[row].decLow > dec) ++row;

    // From the starting row on, the declination is no longer looked at: the
    // rows below it are further south and the first that spans ra names it.
    while (row < end) {
        while (row < end && rows[row].raHigh <= ra) ++row;
        while (row < end && rows[row].raLow > ra) ++row;
        if (row < end && rows[row].raHigh > ra) return rows[row].abbreviation;
    }
    return kInvalidCoords;
}

}  // namespace orrivane
