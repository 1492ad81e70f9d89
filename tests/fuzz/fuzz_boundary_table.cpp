// Fuzzes the loading of a boundary file and the lookup in what it loads.  A
// load gives either a loaded table of 1 to 358 rows, each abbreviation made
// of letters, or an unloaded table without rows; a lookup in any loaded
// table ends, with one of its abbreviations or "[invalid coords]".
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "coords/boundary_table.hpp"
#include "fuzz_check.hpp"
#include "fuzz_input_file.hpp"

namespace {

using orrivane::BoundaryRow;
using orrivane::BoundaryTable;
using orrivane::fuzz::Check;

bool IsAbbreviation(const BoundaryTable& table, const std::string& text) {
    for (const BoundaryRow& row : table.rows) {
        if (row.abbreviation == text) return true;
    }
    return false;
}

// Whether every row's abbreviation is one or more ASCII letters.
bool AbbreviationsAreLetters(const BoundaryTable& table) {
    for (const BoundaryRow& row : table.rows) {
        if (row.abbreviation.empty()) return false;
        for (const char c : row.abbreviation) {
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
        }
    }
    return true;
}

// The positions looked up: the file's own bounds, the corners of the sky and
// values just outside it.
void LookUpEverywhere(const BoundaryTable& table) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double edges[][2] = {{0, 90},      {24, -90},    {12, 0},  {-0.0001, 0},
                               {24.0001, 0}, {0, 90.0001}, {nan, 0}, {0, nan}};
    auto lookUp = [&](double ra, double dec) {
        const std::string found = orrivane::FindConstellation(table, ra, dec);
        Check(found == "[invalid coords]" || IsAbbreviation(table, found));
    };
    for (const auto& [ra, dec] : edges) lookUp(ra, dec);
    for (const BoundaryRow& row : table.rows) {
        lookUp(row.raLow, row.decLow);
        lookUp(row.raHigh, row.decLow);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto file = orrivane::fuzz::ScratchFile(orrivane::kBoundaryFileName);
    orrivane::fuzz::WriteInput(file, data, size);
    const BoundaryTable table = orrivane::LoadBoundaryTable(file);
    if (table.loaded) {
        Check(!table.rows.empty() && table.rows.size() <= orrivane::kBoundaryTableCapacity);
        Check(AbbreviationsAreLetters(table));
        LookUpEverywhere(table);
    } else {
        Check(table.rows.empty());
    }
    return 0;
}
