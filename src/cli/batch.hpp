// Batch mode: one calculation run per row of a CSV file.
#pragma once

#include <functional>
#include <istream>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "cli/named_target.hpp"
#include "cli/site_lookup.hpp"
#include "cli/tool_run.hpp"
#include "coords/constellation_names.hpp"
#include "night/solar_system_bodies.hpp"
#include "numeric/csv.hpp"

namespace orrivane {

// A batch file whose header does not name fields.
class BatchHeaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of the batch column that picks a row's site by name.
inline constexpr const char* kSiteColumn = "site";
// The name of the batch column that picks a row's target from the catalogue.
inline constexpr const char* kObjectColumn = "object";

// What a column of the batch header holds: a field's text, or the name of a
// site or of a catalogue object.
struct BatchColumn {
    enum class Kind { kField, kSite, kObject };
    Kind kind = Kind::kField;
    int field = 0;  // the field a kField column fills
};

// What every row of a batch starts from and runs with.
struct BatchSettings {
    FieldTexts base;        // the default texts, with --site's fields
    FieldSettings options;  // --set and the friendly options
    const Clock& clock;
    const BoundaryTable& boundaries;
    const ConstellationNames& names;            // for the JSON Lines form
    std::function<const SiteFile&()> siteFile;  // the location file, read when a row names a site
    bool jsonLines = false;                     // JSON Lines instead of CSV
    // --object's name: the Moon, a planet or a catalogue object, placed at
    // each row's own instant or date beneath the row's object column.
    std::optional<std::string> object = std::nullopt;
};

// The location file of a batch, read for the first row that names a site,
// whichever thread runs that row; a reading that fails is tried again by
// the next such row.
class BatchSites {
public:
    explicit BatchSites(const std::function<const SiteFile&()>& read) : read_(read) {}
    const SiteFile& Get() const;

private:
    const std::function<const SiteFile&()>& read_;
    mutable std::mutex mutex_;
    mutable const SiteFile* file_ = nullptr;
};

// What every data row of a batch shares: the fields the header's columns
// fill, in column order (none for the site column), and the settings.
struct BatchPlan {
    std::vector<BatchColumn> columns;
    const BatchSettings& settings;
    BatchSites sites;
    std::optional<catalogue::Catalogue> objects;  // read when the header or --object names an object
    std::optional<RunTarget> object;              // --object's target, looked up once for the batch
};

// One data row as it was read: what the reading found, the values, and the
// row's number in the file (the header's line and blank lines counted).
struct BatchRow {
    CsvRead read = CsvRead::kRecord;
    std::vector<std::string> values;
    long long number = 0;
};

// Where the reading of a batch's rows stands.
struct BatchReading {
    explicit BatchReading(std::istream& in) : csv(in) {}

    CsvReader csv;             // the batch file's records
    long long lastNumber = 0;  // the number of the last row or blank line read
    bool ended = false;        // nothing more can be read
};

// Reads the header row (skipping blank lines before it and a
// byte-order mark) into plan's columns and writes the CSV output header
// (Text1 to Text27, "error" and "notes"; none for JSON Lines) to out,
// checked (OutputFailure).  Throws BatchHeaderError for an empty file or a
// header that does not name fields.
void StartBatch(BatchReading& reading, std::ostream& out, BatchPlan& plan);

// Reads the next data row into row, skipping blank lines (which count in the
// row numbers); false when there is none.  A quoted value never closed
// (which took the rest of the file) or a row longer than kLongestLine bytes
// (which cannot be told from the next one) is the last row read.
bool ReadBatchRow(BatchReading& reading, BatchRow& row);

// Runs one data row and appends its output, a CSV record ended by CR LF or
// a JSON line, to text.  The row's texts are built field by field from,
// lowest first: the base, the row's site, the options, the row's own
// values; a row with a time and a date that reads as 0 gets the clock's
// date (see RunWithNotes).  A row's object (its last object column that is
// not empty, else --object's) is placed at the row's own date or instant,
// with the note PutTargetBeneath gives (a body's instant, the other stars
// of its name).
// CSV: the 27 texts after the run, the error column and the notes column
// (the notes joined by "; ").  JSON Lines: one object, { "fields": ...,
// "notes": [...], "error": null or the message }.
// A refused row keeps its texts as they stood before the run and carries
// the message: a row with more or fewer values than the header has
// columns, a value holding a line break, a quoted value never closed, a row
// too long and an unknown site name are refused rows too.  Returns true
// when the row was refused; throws SiteLookupError when the location file
// cannot be read.  Safe to call from several threads at once for one plan.
bool RunBatchRow(const BatchPlan& plan, const BatchRow& row, std::string& text);

// Reads a CSV file whose header names fields (control names or friendly
// names) and, optionally, a "site" column, and writes one output per data
// row, as RunBatchRow makes it.  Rows stream: one is read, run and written
// before the next is read, and each write is checked (OutputFailure).
// Returns the number of refused rows; throws BatchHeaderError as StartBatch
// does and SiteLookupError as RunBatchRow does.
long long RunBatch(std::istream& in, std::ostream& out, const BatchSettings& settings);

}  // namespace orrivane
