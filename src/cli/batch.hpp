// Batch mode: one calculation run per row of a CSV file.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>

#include "cli/site_lookup.hpp"
#include "cli/tool_run.hpp"
#include "coords/constellation_names.hpp"

namespace orrivane {

// A batch file whose header does not name fields.
class BatchHeaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of the batch column that picks a row's site by name.
inline constexpr const char* kSiteColumn = "site";

// What every row of a batch starts from and runs with.
struct BatchSettings {
    FieldTexts base;                             // the default texts, with --site's fields
    FieldSettings options;                       // --set and the friendly options
    const Clock& clock;
    const BoundaryTable& boundaries;
    const ConstellationNames& names;             // for the JSON Lines form
    std::function<const SiteFile&()> siteFile;   // the location file, read when the header has a site column
    bool jsonLines = false;                      // JSON Lines instead of CSV
};

// Reads a CSV file whose header names fields (control names or friendly
// names) and, optionally, a "site" column, and runs each row.  A row's
// texts are built field by field from, lowest first: the base, the row's
// site, the options, the row's own values.  A row with a time and a date
// that reads as 0 gets the clock's date (see RunWithNotes).
//
// CSV output: the 27 texts after each run, an "error" column and a "notes"
// column (the notes joined by "; ").  JSON Lines output: one object per
// row, { "fields": ..., "notes": [...], "error": null or the message }.  A
// refused row keeps its texts as they stood before the run and carries the
// message; an unknown site name refuses its row.  Rows stream: one is read,
// run and written before the next is read.  Returns the number of refused
// rows; throws BatchHeaderError for an empty file or an unknown column
// name, and SiteLookupError when the location file cannot be read.
long long RunBatch(std::istream& in, std::ostream& out, const BatchSettings& settings);

}  // namespace orrivane
