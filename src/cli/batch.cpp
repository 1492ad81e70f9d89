#include "cli/batch.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "cli/checked_output.hpp"
#include "cli/field_names.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

// Spreadsheets begin a UTF-8 file with a byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The fields named by the header's columns, in column order; blank lines
// before the header are skipped and counted in reading.
std::vector<int> ColumnFields(std::istream& in, BatchReading& reading) {
    std::vector<std::string> header;
    CsvRead read = CsvRead::kBlankLine;
    while (read == CsvRead::kBlankLine) {
        read = ReadCsvRecord(in, header);
        ++reading.lastNumber;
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
std::string RowFault(const BatchRow& row, const std::vector<int>& columns) {
    const std::string name = "row " + std::to_string(row.number);
    if (row.read == CsvRead::kOpenQuote) return name + " has a quoted value that is not closed before the end of the file";
    if (row.read == CsvRead::kTooLong) return name + " is longer than " + std::to_string(kLongestLine) + " bytes";
    if (row.values.size() > columns.size()) return name + " has more values than the header has columns";
    if (row.values.size() < columns.size()) return name + " has fewer values than the header has columns";
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (row.values[i].find_first_of("\r\n") != std::string::npos) {
            return name + ": the value for " + FieldName(columns[i]) + " holds a line break (a text box holds one line)";
        }
    }
    return {};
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

BatchPlan StartBatch(std::istream& in, std::ostream& out, BatchReading& reading, const FieldTexts& base,
                     const Clock& clock, const BoundaryTable& boundaries) {
    BatchPlan plan{ColumnFields(in, reading), base, clock, boundaries};
    WriteOutputHeader(out);
    CheckOutput(out);
    return plan;
}

bool ReadBatchRow(std::istream& in, BatchReading& reading, BatchRow& row) {
    while (!reading.ended) {
        row.read = ReadCsvRecord(in, row.values);
        if (row.read == CsvRead::kEnd) break;
        row.number = ++reading.lastNumber;
        if (row.read == CsvRead::kBlankLine) continue;
        reading.ended = row.read != CsvRead::kRecord;
        return true;
    }
    reading.ended = true;
    return false;
}

bool RunBatchRow(const BatchPlan& plan, const BatchRow& row, std::string& text) {
    FieldTexts fields = plan.base;
    if (row.read == CsvRead::kRecord) {
        for (std::size_t i = 0; i < row.values.size() && i < plan.columns.size(); ++i) {
            fields[plan.columns[i]] = row.values[i];
        }
    }
    const std::string fault = RowFault(row, plan.columns);
    const RunOutcome outcome =
        fault.empty() ? Calculate(fields, plan.clock, plan.boundaries) : RunOutcome{fields, fault};
    AppendOutputRecord(text, outcome);
    return outcome.Refused();
}

long long RunBatch(std::istream& in, std::ostream& out, const FieldTexts& base, const Clock& clock,
                   const BoundaryTable& boundaries) {
    BatchReading reading;
    const BatchPlan plan = StartBatch(in, out, reading, base, clock, boundaries);
    long long refused = 0;
    BatchRow row;
    std::string record;
    while (ReadBatchRow(in, reading, row)) {
        record.clear();
        if (RunBatchRow(plan, row, record)) ++refused;
        out.write(record.data(), static_cast<std::streamsize>(record.size()));
        CheckOutput(out);
    }
    return refused;
}

}  // namespace orrivane
