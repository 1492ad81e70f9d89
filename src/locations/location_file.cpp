#include "locations/location_file.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "numeric/leading_number.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/read_limits.hpp"
#include "numeric/sequential_file.hpp"

namespace orrivane {

namespace fs = std::filesystem;

namespace {

// The first characters of the boundary file, which begins with a lower
// right ascension of "0".
constexpr std::string_view kBoundaryFileMark = "0,";

// The largest location file read, in bytes (4 MiB).  1000 sites of a
// hundred bytes each make 100 KB; anything far larger is not a location file.
constexpr std::uintmax_t kLargestLocationFile = std::uintmax_t{4} << 20;

// A refused load: the file's name, then what is wrong with it.
LocationLoad Refused(const std::string& fileName, const std::string& fault) {
    return {false, fileName + ": " + fault + ".", {}};
}

// A site whose item cannot be taken, with the reason.
class SiteRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The next item, after any blank lines, as a finite number: a number too
// large for a double is refused with the site's number, its name and the item.
double ReadSiteNumber(SequentialReader& reader, std::size_t siteNumber, const Location& site, const char* item) {
    reader.SkipBlankLines();
    const std::string text = reader.ReadItem().text;
    const double value = LeadingNumberValue(text);
    if (!std::isfinite(value)) {
        throw SiteRefused("site " + std::to_string(siteNumber) + " " + QuotedText(site.name) + ": the " + item + " " +
                          QuotedText(text) + " is too large to compute with");
    }
    return value;
}

// Reads one record of four items; the caller has passed over the blank
// lines before it.  Throws PastEndOfFile when the file ends inside it,
// SiteRefused for an item that is not a finite number.
Location ReadLocation(SequentialReader& reader, std::size_t siteNumber) {
    Location site;
    site.name = reader.ReadItem().text;
    site.longitude = ReadSiteNumber(reader, siteNumber, site, "longitude");
    site.latitude = ReadSiteNumber(reader, siteNumber, site, "latitude");
    site.zone = ReadSiteNumber(reader, siteNumber, site, "time zone");
    return site;
}

// Reads the sites that follow the two heading lines, to the end of the file.
LocationLoad ReadSites(SequentialReader& reader, const std::string& fileName) {
    constexpr const char* kNoSite = "no complete site follows the two heading lines";
    reader.SkipBlankLines();
    if (reader.AtEnd()) return Refused(fileName, kNoSite);
    LocationTable table;
    do {
        if (table.rows.size() == kLocationCapacity) {
            return Refused(fileName, "the file holds more than " + std::to_string(kLocationCapacity) + " sites");
        }
        try {
            table.rows.push_back(ReadLocation(reader, table.rows.size() + 1));
        } catch (const PastEndOfFile&) {
            if (table.rows.empty()) return Refused(fileName, kNoSite);
            return Refused(fileName, "site " + std::to_string(table.rows.size() + 1) +
                                         " is cut short by the end of the file (name, longitude, latitude, zone)");
        } catch (const SiteRefused& refusal) {
            return Refused(fileName, refusal.what());
        }
        // Blank lines after a site are passed over; the file ends there, or
        // a further site begins.
        reader.SkipBlankLines();
    } while (!reader.AtEnd());
    return {true, {}, std::move(table)};
}

}  // namespace

LocationLoad LoadLocationFile(const fs::path& folder, const std::string& fileName) {
    std::error_code error;
    fs::current_path(folder, error);
    if (error) return Refused(fileName, "the folder \"" + folder.string() + "\" cannot be entered");
    return ReadLocationFile(fileName);
}

LocationLoad ReadLocationFile(const std::string& fileName) {
    const std::string fault = SmallFileFault(fileName, kLargestLocationFile);
    if (!fault.empty()) return Refused(fileName, fault);
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return Refused(fileName, "the file cannot be opened");

    SequentialReader reader(in);
    constexpr const char* kTooFewLines = "the file has fewer than three lines (a title, a heading and the sites)";
    try {
        const std::string title = reader.ReadLine();
        if (title.starts_with(kBoundaryFileMark)) return {false, kBoundaryFileRefusal, {}};
        reader.ReadLine();
        if (reader.AtEnd()) return Refused(fileName, kTooFewLines);
        return ReadSites(reader, fileName);
    } catch (const PastEndOfFile&) {
        return Refused(fileName, kTooFewLines);
    } catch (const ItemTooLong& tooLong) {
        return Refused(fileName, tooLong.what());
    }
}

const Location& LocationRow(const LocationTable& table, int row) {
    static const Location kEmptySite;
    if (row < 1 || static_cast<std::size_t>(row) > table.rows.size()) return kEmptySite;
    return table.rows[static_cast<std::size_t>(row) - 1];
}

}  // namespace orrivane
