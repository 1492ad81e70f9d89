#include "cli/batch.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "numeric/quoted_text.hpp"
#include "cli/checked_output.hpp"
#include "cli/csv.hpp"
#include "cli/field_names.hpp"
#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

// Spreadsheets begin a UTF-8 file with a byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The fields named by the header's columns, in column order; blank lines
// before the header are skipped and counted in row.
std::vector<int> ColumnFields(std::istream& in, long long& row) {
    std::vector<std::string> header;
    CsvRead read = CsvRead::kBlankLine;
    while (read == CsvRead::kBlankLine) {
        read = ReadCsvRecord(in, header);
        ++row;
    }
    if (read == CsvRead::kEnd) throw BatchHeaderError("the batch file is empty: it needs a header row naming fields");
    if (read == CsvRead::kOpenQuote) throw BatchHeaderError("the batch header has a quoted name that is never closed");
    if (read == CsvRead::kTooLong) {
        throw BatchHeaderError("the batch header is longer than " + std::to_string(kLongestLine) + " bytes");
    }
    if (header.front().starts_with(kByteOrderMark)) header.front().erase(0, kByteOrderMark.size());
    std::vector<int> columns;
    for (const std::string& name : header) {
        const std::optional<int> field = FieldByName(name);
        if (!field) {
            throw BatchHeaderError("the batch header names no field " + QuotedText(name) +
                                   " (use Text1 to Text27 or a friendly name such as ra)");
        }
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

// Why a row read as it was cannot be run, empty when it can.
std::string RowFault(CsvRead read, const std::vector<std::string>& values, const std::vector<int>& columns,
                     long long row) {
    const std::string name = "row " + std::to_string(row);
    if (read == CsvRead::kOpenQuote) return name + " has a quoted value that is not closed before the end of the file";
    if (read == CsvRead::kTooLong) return name + " is longer than " + std::to_string(kLongestLine) + " bytes";
    if (values.size() > columns.size()) return name + " has more values than the header has columns";
    if (values.size() < columns.size()) return name + " has fewer values than the header has columns";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].find_first_of("\r\n") != std::string::npos) {
            return name + ": the value for " + FieldName(columns[i]) + " holds a line break (a text box holds one line)";
        }
    }
    return {};
}

void WriteResultRow(std::ostream& out, const RunOutcome& outcome) {
    std::vector<std::string> record;
    for (int field = 1; field <= kFieldCount; ++field) record.push_back(outcome.fields[field]);
    record.push_back(outcome.error);
    WriteCsvRecord(out, record);
}

}  // namespace

long long RunBatch(std::istream& in, std::ostream& out, const FieldTexts& base, const Clock& clock,
                   const BoundaryTable& boundaries) {
    long long row = 0;
    const std::vector<int> columns = ColumnFields(in, row);
    WriteOutputHeader(out);
    CheckOutput(out);

    long long refused = 0;
    std::vector<std::string> values;
    for (CsvRead read = ReadCsvRecord(in, values); read != CsvRead::kEnd; read = ReadCsvRecord(in, values)) {
        ++row;
        if (read == CsvRead::kBlankLine) continue;
        FieldTexts fields = base;
        if (read == CsvRead::kRecord) {
            for (std::size_t i = 0; i < values.size() && i < columns.size(); ++i) fields[columns[i]] = values[i];
        }
        const std::string fault = RowFault(read, values, columns, row);
        const RunOutcome outcome = fault.empty() ? Calculate(fields, clock, boundaries) : RunOutcome{fields, fault};
        if (outcome.Refused()) ++refused;
        WriteResultRow(out, outcome);
        CheckOutput(out);
        // An open quote took the rest of the file; a row too long cannot be
        // told from the next one.  Either way nothing more can be read.
        if (read != CsvRead::kRecord) break;
    }
    return refused;
}

}  // namespace orrivane
