#include "cli/batch.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/checked_output.hpp"
#include "cli/csv.hpp"
#include "cli/field_names.hpp"
#include "cli/reports.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

// Spreadsheets begin a UTF-8 file with a byte-order mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What a header column holds: a field's text, or the row's site name.
struct Column {
    std::optional<int> field;  // none for the site column
};

// The columns named by the header, in column order; blank lines before the
// header are skipped and counted in row, and so is the header.
std::vector<Column> HeaderColumns(std::istream& in, long long& row) {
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
    std::vector<Column> columns;
    for (const std::string& name : header) {
        if (name == kSiteColumn) {
            columns.push_back({std::nullopt});
            continue;
        }
        const std::optional<int> field = FieldByName(name);
        if (!field) {
            throw BatchHeaderError("the batch header names no field " + QuotedText(name) +
                                   " (use Text1 to Text27, a friendly name such as ra, or site)");
        }
        columns.push_back({field});
    }
    return columns;
}

void WriteOutputHeader(std::ostream& out) {
    std::vector<std::string> header;
    for (int field = 1; field <= kFieldCount; ++field) header.push_back(FieldName(field));
    header.push_back("error");
    header.push_back("notes");
    WriteCsvRecord(out, header);
}

// Why a row read as it was cannot be run, empty when it can.
std::string RowFault(CsvRead read, const std::vector<std::string>& values, const std::vector<Column>& columns,
                     long long row) {
    const std::string name = "row " + std::to_string(row);
    if (read == CsvRead::kOpenQuote) return name + " has a quoted value that is not closed before the end of the file";
    if (read == CsvRead::kTooLong) return name + " is longer than " + std::to_string(kLongestLine) + " bytes";
    if (values.size() > columns.size()) return name + " has more values than the header has columns";
    if (values.size() < columns.size()) return name + " has fewer values than the header has columns";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].find_first_of("\r\n") == std::string::npos) continue;
        const std::string column = columns[i].field ? FieldName(*columns[i].field) : std::string(kSiteColumn);
        return name + ": the value for " + column + " holds a line break (a text box holds one line)";
    }
    return {};
}

// One row's run: its texts built layer by layer, then the run, or the
// refusal of a row that cannot be run.  The values of a row that was not
// read whole (an open quote, a row too long) are not taken.
ToolRun RunRow(const std::vector<Column>& columns, const std::vector<std::string>& row, CsvRead read, long long line,
               const BatchSettings& settings) {
    FieldTexts texts = settings.base;
    FieldSettings own;
    std::string refusal = RowFault(read, row, columns, line);
    for (std::size_t i = 0; read == CsvRead::kRecord && i < row.size() && i < columns.size(); ++i) {
        if (columns[i].field) {
            own[*columns[i].field] = row[i];
        } else if (!row[i].empty()) {
            const SiteFile& file = settings.siteFile();
            try {
                ApplySite(LookUpSite(file, row[i]), texts);
            } catch (const SiteLookupError& e) {
                if (refusal.empty()) refusal = std::string("row ") + std::to_string(line) + ": " + e.what();
            }
        }
    }
    ApplyFieldSettings(settings.options, texts);
    ApplyFieldSettings(own, texts);
    if (!refusal.empty()) return {texts, {texts, refusal, {}}, {}};
    const bool timeGiven = settings.options.contains(kTimeField) || own.contains(kTimeField);
    return RunWithNotes(texts, timeGiven, settings.clock, settings.boundaries);
}

void WriteCsvRow(std::ostream& out, const ToolRun& run, std::vector<std::string>& record) {
    record.clear();
    for (int field = 1; field <= kFieldCount; ++field) record.push_back(run.outcome.fields[field]);
    record.push_back(run.outcome.error);
    record.push_back(JoinedNotes(run.notes));
    WriteCsvRecord(out, record);
}

void WriteJsonLine(std::ostream& out, const ToolRun& run, const ConstellationNames& names) {
    nlohmann::ordered_json line;
    line["fields"] = FieldsJson(run.outcome.fields, names);
    line["notes"] = NotesJson(run.notes);
    line["error"] = run.outcome.Refused() ? nlohmann::ordered_json(run.outcome.error) : nlohmann::ordered_json(nullptr);
    out << JsonText(line, -1) << '\n';
}

}  // namespace

long long RunBatch(std::istream& in, std::ostream& out, const BatchSettings& settings) {
    long long line = 0;
    const std::vector<Column> columns = HeaderColumns(in, line);
    if (!settings.jsonLines) WriteOutputHeader(out);
    CheckOutput(out);

    long long refused = 0;
    std::vector<std::string> row;
    std::vector<std::string> record;
    for (CsvRead read = ReadCsvRecord(in, row); read != CsvRead::kEnd; read = ReadCsvRecord(in, row)) {
        ++line;
        if (read == CsvRead::kBlankLine) continue;
        const ToolRun run = RunRow(columns, row, read, line, settings);
        if (run.outcome.Refused()) ++refused;
        if (settings.jsonLines) {
            WriteJsonLine(out, run, settings.names);
        } else {
            WriteCsvRow(out, run, record);
        }
        CheckOutput(out);
        // An open quote took the rest of the file; a row too long cannot be
        // told from the next one.  Either way nothing more can be read.
        if (read != CsvRead::kRecord) break;
    }
    return refused;
}

}  // namespace orrivane
