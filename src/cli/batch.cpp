#include "cli/batch.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/run/field_names.hpp"
#include "cli/checked_output.hpp"
#include "cli/reports.hpp"
#include "numeric/byte_order_mark.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

// The fields named by the header's columns, in column order, none for the
// site column; blank lines before the header are skipped and counted in
// reading.
std::vector<std::optional<int>> HeaderColumns(BatchReading& reading) {
    std::vector<std::string> header;
    CsvRead read = CsvRead::kBlankLine;
    while (read == CsvRead::kBlankLine) {
        read = reading.csv.Read(header);
        ++reading.lastNumber;
    }
    if (read == CsvRead::kEnd) throw BatchHeaderError("the batch file is empty: it needs a header row naming fields");
    if (read == CsvRead::kOpenQuote) throw BatchHeaderError("the batch header has a quoted name that is never closed");
    if (read == CsvRead::kTooLong) {
        throw BatchHeaderError("the batch header is longer than " + std::to_string(kLongestLine) + " bytes");
    }
    DropByteOrderMark(header.front());
    std::vector<std::optional<int>> columns;
    for (const std::string& name : header) {
        if (name == kSiteColumn) {
            columns.emplace_back();
            continue;
        }
        const std::optional<int> field = FieldByName(name);
        if (!field) {
            throw BatchHeaderError("the batch header names no field " + QuotedText(name) +
                                   " (use Text1 to Text27, a friendly name such as ra, or site)");
        }
        columns.push_back(field);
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

// The name of a column in messages: its control name, or "site".
std::string ColumnName(const std::optional<int>& column) { return column ? FieldName(*column) : kSiteColumn; }

// Why a row read as it was cannot be run, empty when it can.
std::string RowFault(const BatchRow& row, const std::vector<std::optional<int>>& columns) {
    const auto name = [&row] { return "row " + std::to_string(row.number); };
    if (row.read == CsvRead::kOpenQuote)
        return name() + " has a quoted value that is not closed before the end of the file";
    if (row.read == CsvRead::kTooLong) return name() + " is longer than " + std::to_string(kLongestLine) + " bytes";
    if (row.values.size() > columns.size()) return name() + " has more values than the header has columns";
    if (row.values.size() < columns.size()) return name() + " has fewer values than the header has columns";
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (std::ranges::any_of(row.values[i], [](char c) { return c == '\r' || c == '\n'; })) {
            return name() + ": the value for " + ColumnName(columns[i]) +
                   " holds a line break (a text box holds one line)";
        }
    }
    return {};
}

// One row's run: its typed texts built layer by layer, then the run, or the
// refusal of a row that cannot be run.  The values of a row that was not
// read whole (an open quote, a row too long) are not taken.
ToolRun RunRow(const BatchPlan& plan, const BatchRow& row) {
    const BatchSettings& settings = plan.settings;
    FieldTexts texts = settings.base;
    std::string refusal = RowFault(row, plan.columns);
    const std::size_t taken =
        row.read == CsvRead::kRecord ? std::min(row.values.size(), plan.columns.size()) : std::size_t{0};
    for (std::size_t i = 0; i < taken; ++i) {
        if (plan.columns[i] || row.values[i].empty()) continue;
        // A location file that cannot be read ends the batch; a name it
        // does not hold refuses the row.
        const SiteFile& file = plan.sites.Get();
        try {
            ApplySite(LookUpSite(file, row.values[i]), texts);
        } catch (const SiteLookupError& e) {
            if (refusal.empty()) refusal = "row " + std::to_string(row.number) + ": " + e.what();
        }
    }
    ApplyFieldSettings(settings.options, texts);
    bool timeGiven = settings.options.contains(kTimeField);
    // The row's own values, last: a field named twice takes its last column.
    for (std::size_t i = 0; i < taken; ++i) {
        if (!plan.columns[i]) continue;
        texts[*plan.columns[i]] = row.values[i];
        timeGiven = timeGiven || *plan.columns[i] == kTimeField;
    }
    if (!refusal.empty()) return {{std::move(texts), std::move(refusal), {}}, {}};
    return RunWithNotes(texts, timeGiven, settings.clock, settings.boundaries);
}

// One row's CSV record: the 27 texts, the error and the notes.
void AppendCsvRow(std::string& text, const ToolRun& run) {
    const std::string notes = JoinedNotes(run.notes);
    std::array<std::string_view, kFieldCount + 2> record;
    auto next = record.begin();
    for (int field = 1; field <= kFieldCount; ++field) *next++ = run.outcome.fields[field];
    *next++ = run.outcome.error;
    *next = notes;
    AppendCsvRecord(text, record);
}

// One row's JSON Lines object: the run's fields and notes, then its
// "error", null for a row that ran.
void AppendJsonLine(std::string& text, const ToolRun& run, const ConstellationNames& names) {
    nlohmann::ordered_json line = RunJson(run.outcome.fields, run.notes, names);
    line["error"] = run.outcome.Refused() ? nlohmann::ordered_json(run.outcome.error) : nlohmann::ordered_json(nullptr);
    text += JsonText(line, -1);
    text += '\n';
}

}  // namespace

const SiteFile& BatchSites::Get() const {
    const std::lock_guard lock(mutex_);
    if (file_ == nullptr) file_ = &read_();
    return *file_;
}

void StartBatch(BatchReading& reading, std::ostream& out, BatchPlan& plan) {
    plan.columns = HeaderColumns(reading);
    if (!plan.settings.jsonLines) WriteOutputHeader(out);
    CheckOutput(out);
}

bool ReadBatchRow(BatchReading& reading, BatchRow& row) {
    while (!reading.ended) {
        row.read = reading.csv.Read(row.values);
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
    const ToolRun run = RunRow(plan, row);
    if (plan.settings.jsonLines) {
        AppendJsonLine(text, run, plan.settings.names);
    } else {
        AppendCsvRow(text, run);
    }
    return run.outcome.Refused();
}

long long RunBatch(std::istream& in, std::ostream& out, const BatchSettings& settings) {
    BatchReading reading(in);
    BatchPlan plan{{}, settings, BatchSites(settings.siteFile)};
    StartBatch(reading, out, plan);
    long long refused = 0;
    BatchRow row;
    std::string output;
    while (ReadBatchRow(reading, row)) {
        output.clear();
        if (RunBatchRow(plan, row, output)) ++refused;
        out.write(output.data(), static_cast<std::streamsize>(output.size()));
        CheckOutput(out);
    }
    return refused;
}

}  // namespace orrivane
