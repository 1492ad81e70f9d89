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

}  // namespace

long long RunBatch(std::istream& in, std::ostream& out, const FieldTexts& base, const Clock& clock,
                   const BoundaryTable& boundaries) {
    const std::vector<int> columns = ColumnFields(in);
    WriteOutputHeader(out);

    long long refused = 0;
    long long line = 1;
    std::vector<std::string> row;
    std::vector<std::string> record;
    while (ReadCsvRecord(in, row)) {
        ++line;
        FieldTexts fields = base;
        for (std::size_t i = 0; i < row.size() && i < columns.size(); ++i) fields[columns[i]] = row[i];
        const RunOutcome outcome =
            row.size() > columns.size()
                ? RunOutcome{fields, "row " + std::to_string(line) + " has more values than the header has columns"}
                : Calculate(fields, clock, boundaries);
        if (outcome.Refused()) ++refused;

        record.clear();
        for (int field = 1; field <= kFieldCount; ++field) record.push_back(outcome.fields[field]);
        record.push_back(outcome.error);
        WriteCsvRecord(out, record);
    }
    return refused;
}

}  // namespace orrivane
