// Batch mode: one calculation run per row of a CSV file.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/run/calculate.hpp"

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

// Reads the header row of in and writes the output header (Text1 to Text27
// and "error") to out.  Throws BatchHeaderError for an empty file or an
// unknown column name.
BatchPlan StartBatch(std::istream& in, std::ostream& out, const FieldTexts& base, const Clock& clock,
                     const BoundaryTable& boundaries);

// Runs one data row, the record numbered `line` in the file (the header is
// line 1), and appends its output record, ended by CR LF, to text: the 27
// texts after a run from the plan's base with the row's values, then the
// error column.  A refused row keeps its texts as they stood before the run
// and carries the message.  Returns true when the row was refused.  Safe to
// call from several threads at once for one plan.
bool RunBatchRow(const BatchPlan& plan, const std::vector<std::string>& row, long long line, std::string& text);

// Reads a CSV file whose header names fields (control names or friendly
// names) and writes one output record per row, as RunBatchRow makes it.
// Rows stream: one is read, run and written before the next is read; the
// rows stop at the first failed write.  Returns the number of refused rows;
// throws BatchHeaderError for an empty file or an unknown column name.
long long RunBatch(std::istream& in, std::ostream& out, const FieldTexts& base, const Clock& clock,
                   const BoundaryTable& boundaries);

}  // namespace orrivane
