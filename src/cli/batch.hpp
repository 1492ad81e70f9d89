// Batch mode: one calculation run per row of a CSV file.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>

#include "app/run/calculate.hpp"

namespace orrivane {

// A batch file whose header does not name fields.
class BatchHeaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a CSV file whose header names fields (control names or friendly
// names) and writes, for each row, the 27 texts after a run from base with
// that row's values, plus an "error" column.  A refused row keeps its texts
// as they stood before the run and carries the message: a row with more or
// fewer values than the header has columns, a quoted value never closed
// (the last row read) and a row longer than kLongestLine bytes (where the
// reading stops) are refused rows too.  Blank lines are skipped, but count
// in the row numbers of the messages; a byte-order mark before the header is
// skipped.  Rows stream: one is read, run and written before the next is
// read, and each write is checked (OutputFailure).  Returns the number of
// refused rows; throws BatchHeaderError for an empty file or a header that
// does not name fields.
long long RunBatch(std::istream& in, std::ostream& out, const FieldTexts& base, const Clock& clock,
                   const BoundaryTable& boundaries);

}  // namespace orrivane
