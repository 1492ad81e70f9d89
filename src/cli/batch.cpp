#include "cli/batch.hpp"

#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "cli/field_names.hpp"

namespace orrivane {

namespace {

// The fields named by the header's columns, in column order.
std::vector<int> ColumnFields(std::istream& in) {
    std::vector<std::string> header;
    if (!ReadCsvRecord(in, header)) throw BatchHeaderError("the batch file is empty: it needs a header row naming fields");
    std::vector<int> columns;
    for (const std::string& name : header) {
        const std::optional<int> field = FieldByName(name);
        if (!field) throw BatchHeaderError("the batch header names no field \"" + name + "\" (use Text1 to Text27 or a friendly name such as ra)");
        columns.push_back(*field);
    }
    return columns;
}

void WriteOutputHeader(std::ostream& out) {
    std::vector<std::string> header;
    for (int field = 1; field <= kFieldCount; ++field) header.push_back(FieldName(field));
    header.push_back("error");
    WriteCsvRecord(out, header);
}

// The 27 texts and the error column of one outcome, as one CSV record.
void AppendOutputRecord(std::string& text, const RunOutcome& outcome) {
    for (int field = 1; field <= kFieldCount; ++field) {
        AppendCsvField(text, outcome.fields[field]);
        text += ',';
    }
    AppendCsvField(text, outcome.error);
    text += kCsvRecordEnd;
}

}  // namespace

BatchPlan StartBatch(std::istream& in, std::ostream& out, const FieldTexts& base, const Clock& clock,
                     const BoundaryTable& boundaries) {
    BatchPlan plan{ColumnFields(in), base, clock, boundaries};
    WriteOutputHeader(out);
    return plan;
}

bool RunBatchRow(const BatchPlan& plan, const std::vector<std::string>& row, long long line, std::string& text) {
    FieldTexts fields = plan.base;
    for (std::size_t i = 0; i < row.size() && i < plan.columns.size(); ++i) fields[plan.columns[i]] = row[i];
    const RunOutcome outcome =
        row.size() > plan.columns.size()
            ? RunOutcome{fields, "row " + std::to_string(line) + " has more values than the header has columns"}
            : Calculate(fields, plan.clock, plan.boundaries);
    AppendOutputRecord(text, outcome);
    return outcome.Refused();
}

long long RunBatch(std::istream& in, std::ostream& out, const FieldTexts& base, const Clock& clock,
                   const BoundaryTable& boundaries) {
    const BatchPlan plan = StartBatch(in, out, base, clock, boundaries);
    long long refused = 0;
    long long line = 1;
    std::vector<std::string> row;
    std::string record;
    while (out && ReadCsvRecord(in, row)) {
        record.clear();
        if (RunBatchRow(plan, row, ++line, record)) ++refused;
        out.write(record.data(), static_cast<std::streamsize>(record.size()));
    }
    return refused;
}

}  // namespace orrivane
