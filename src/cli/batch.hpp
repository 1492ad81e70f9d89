// Batch mode: one calculation run per row of a CSV file.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/run/calculate.hpp"
#include "cli/csv.hpp"

namespace orrivane {

// A batch file whose header does not name fields.
class BatchHeaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What every data row of a batch shares: the fields its columns fill, in
// column order, and the texts, clock and boundary table each run starts from.
// The referenced objects must outlive the plan.
struct BatchPlan {
    std::vector<int> columns;
    const FieldTexts& base;
    const Clock& clock;
    const BoundaryTable& boundaries;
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
    long long lastNumber = 0;  // the number of the last row or blank line read
    bool ended = false;        // nothing more can be read
};

// Reads the header row of in (skipping blank lines before it and a
// byte-order mark) and writes the output header (Text1 to Text27 and
// "error") to out, checked (OutputFailure).  Throws BatchHeaderError for an
// empty file or a header that does not name fields.
BatchPlan StartBatch(std::istream& in, std::ostream& out, BatchReading& reading, const FieldTexts& base,
                     const Clock& clock, const BoundaryTable& boundaries);

// Reads the next data row into row, skipping blank lines (which count in the
// row numbers); false when there is none.  A quoted value never closed
// (which took the rest of the file) or a row longer than kLongestLine bytes
// (which cannot be told from the next one) is the last row read.
bool ReadBatchRow(std::istream& in, BatchReading& reading, BatchRow& row);

// Runs one data row and appends its output record, ended by CR LF, to text:
// the 27 texts after a run from the plan's base with the row's values, then
// the error column.  A refused row keeps its texts as they stood before the
// run and carries the message: a row with more or fewer values than the
// header has columns, a value holding a line break, a quoted value never
// closed and a row too long are refused rows too.  Returns true when the
// row was refused.  Safe to call from several threads at once for one plan.
bool RunBatchRow(const BatchPlan& plan, const BatchRow& row, std::string& text);

// Reads a CSV file whose header names fields (control names or friendly
// names) and writes one output record per data row, as RunBatchRow makes
// it.  Rows stream: one is read, run and written before the next is read,
// and each write is checked (OutputFailure).  Returns the number of refused
// rows; throws BatchHeaderError as StartBatch does.
long long RunBatch(std::istream& in, std::ostream& out, const FieldTexts& base, const Clock& clock,
                   const BoundaryTable& boundaries);

}  // namespace orrivane
