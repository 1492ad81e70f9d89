#include "cli/batch.hpp"

#include <optional>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "cli/field_names.hpp"
#include "cli/reports.hpp"

namespace orrivane {

namespace {

// What a header column holds: a field's text, or the row's site name.
struct Column {
    std::optional<int> field;  // none for the site column
};

// The columns named by the header, in column order.
std::vector<Column> HeaderColumns(std::istream& in) {
    std::vector<std::string> header;
    if (!ReadCsvRecord(in, header)) throw BatchHeaderError("the batch file is empty: it needs a header row naming fields");
    std::vector<Column> columns;
    for (const std::string& name : header) {
        if (name == kSiteColumn) {
            columns.push_back({std::nullopt});
            continue;
        }
        const std::optional<int> field = FieldByName(name);
        if (!field) {
            throw BatchHeaderError("the batch header names no field \"" + name +
                                   "\" (use Text1 to Text27, a friendly name such as ra, or site)");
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

// One row's run: its texts built layer by layer, then the run, or the
// refusal of a row that cannot be run.
ToolRun RunRow(const std::vector<Column>& columns, const std::vector<std::string>& row, long long line,
               const BatchSettings& settings) {
    FieldTexts texts = settings.base;
    FieldSettings own;
    std::string refusal;
    for (std::size_t i = 0; i < row.size() && i < columns.size(); ++i) {
        if (columns[i].field) {
            own[*columns[i].field] = row[i];
        } else if (!row[i].empty()) {
            const SiteFile& file = settings.siteFile();
            try {
                ApplySite(LookUpSite(file, row[i]), texts);
            } catch (const SiteLookupError& e) {
                refusal = std::string("row ") + std::to_string(line) + ": " + e.what();
            }
        }
    }
    ApplyFieldSettings(settings.options, texts);
    ApplyFieldSettings(own, texts);
    if (row.size() > columns.size()) refusal = "row " + std::to_string(line) + " has more values than the header has columns";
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
    const std::vector<Column> columns = HeaderColumns(in);
    if (!settings.jsonLines) WriteOutputHeader(out);

    long long refused = 0;
    long long line = 1;
    std::vector<std::string> row;
    std::vector<std::string> record;
    while (ReadCsvRecord(in, row)) {
        ++line;
        const ToolRun run = RunRow(columns, row, line, settings);
        if (run.outcome.Refused()) ++refused;
        if (settings.jsonLines) {
            WriteJsonLine(out, run, settings.names);
        } else {
            WriteCsvRow(out, run, record);
        }
    }
    return refused;
}

}  // namespace orrivane
