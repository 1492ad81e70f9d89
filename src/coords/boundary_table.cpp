#include "coords/boundary_table.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string_view>

#include "numeric/quoted_text.hpp"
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

// The whole file is held in memory and read from there, so no item in it
// can pass the reader's limit on a line.
static_assert(kLargestBoundaryFile <= kLongestLine);

// The bytes read from a file at a time.
constexpr std::size_t kReadChunk = 4096;

// DEL, the one control byte above the blank.
constexpr unsigned char kDelete = 0x7F;

// A table that did not load, and why.
BoundaryTable NotLoaded(const std::string& fault) { return {{}, false, fault}; }

// The bytes of in from where it stands to its end, or the first `most` of
// them and a little more when it holds more than that.
std::string ReadAtMost(std::istream& in, std::size_t most) {
    std::string text;
    std::array<char, kReadChunk> chunk{};
    while (text.size() <= most && in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    return text;
}

// Whether a byte is a control byte, which no text file holds: any below the
// blank but tab, line feed and carriage return, and DEL.
bool IsControlByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < ' ' && c != '\t' && c != '\n' && c != '\r') || byte == kDelete;
}

// Why the text of a file is not that of a boundary file, empty when it may
// be: "it is not a text file (byte 12 is the control byte 0x00)".
std::string BinaryFault(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsControlByte(text[at])) continue;
        return "it is not a text file (byte " + std::to_string(at + 1) + " is the control byte 0x" +
               HexDigits(static_cast<unsigned char>(text[at]), 2) + ")";
    }
    return {};
}

// Whether a text can be a constellation's abbreviation: one or more ASCII
// letters ("UMa").
bool IsAbbreviation(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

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
    const std::string text = ReadAtMost(in, kLargestBoundaryFile);
    if (text.empty()) return NotLoaded("the file is empty");
    if (text.size() > kLargestBoundaryFile) {  // a file that grew after its size was looked at
        return NotLoaded("it is larger than any such file (more than " + std::to_string(kLargestBoundaryFile) +
                         " bytes)");
    }
    const std::string binary = BinaryFault(text);
    if (!binary.empty()) return NotLoaded(binary);

    std::istringstream stream(text);
    SequentialReader reader(stream);
    BoundaryTable table;
    try {
        // Each record ends with the line end that closes its last item; the
        // file ends there, or a further record begins.
        do {
            if (table.rows.size() == kBoundaryTableCapacity) {
                return NotLoaded("it holds more than " + std::to_string(kBoundaryTableCapacity) + " records");
            }
            table.rows.push_back(ReadBoundaryRow(reader));
            const std::string& abbreviation = table.rows.back().abbreviation;
            if (!IsAbbreviation(abbreviation)) {
                return NotLoaded("record " + std::to_string(table.rows.size()) + " names its constellation " +
                                 QuotedText(abbreviation) + ", which is not an abbreviation of letters");
            }
        } while (!reader.AtEnd());
    } catch (const PastEndOfFile&) {
        return NotLoaded("record " + std::to_string(table.rows.size() + 1) +
                         " is cut short by the end of the file (a blank line counts as a record)");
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
