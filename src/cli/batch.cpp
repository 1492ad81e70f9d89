#include "cli/batch.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/run/field_names.hpp"
#include "cli/checked_output.hpp"
#include "cli/named_target.hpp"
#include "cli/object_names.hpp"
#include "cli/reports.hpp"
#include "numeric/byte_order_mark.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

// The fields named by the header's columns, in column order, none for the
// site column; blank lines before the header are skipped and counted in
// reading.
std::vector<BatchColumn> HeaderColumns(BatchReading& reading) {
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
    std::vector<BatchColumn> columns;
    for (const std::string& name : header) {
        if (name == kSiteColumn || name == kObjectColumn) {
            columns.push_back({name == kSiteColumn ? BatchColumn::Kind::kSite : BatchColumn::Kind::kObject, 0});
            continue;
        }
        const std::optional<int> field = FieldByName(name);
        if (!field) {
            throw BatchHeaderError("the batch header names no field " + QuotedText(name) +
                                   " (use Text1 to Text27, a friendly name such as ra, site or object)");
        }
        columns.push_back({BatchColumn::Kind::kField, *field});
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

// The name of a column in messages: its control name, "site" or "object".
std::string ColumnName(const BatchColumn& column) {
    switch (column.kind) {
        case BatchColumn::Kind::kSite:
            return kSiteColumn;
        case BatchColumn::Kind::kObject:
            return kObjectColumn;
        case BatchColumn::Kind::kField:
            break;
    }
    return FieldName(column.field);
}

// Why a row read as it was cannot be run, empty when it can.
std::string RowFault(const BatchRow& row, const std::vector<BatchColumn>& columns) {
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

// Puts the options' texts and then the row's own values into the texts:
// a field named twice takes its last column.  True when a time was given.
bool ApplyUpperLayers(const BatchPlan& plan, const BatchRow& row, std::size_t taken, FieldTexts& texts) {
    ApplyFieldSettings(plan.settings.options, texts);
    bool timeGiven = plan.settings.options.contains(kTimeField);
    for (std::size_t i = 0; i < taken; ++i) {
        if (plan.columns[i].kind != BatchColumn::Kind::kField) continue;
        texts[plan.columns[i].field] = row.values[i];
        timeGiven = timeGiven || plan.columns[i].field == kTimeField;
    }
    return timeGiven;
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
    const auto refuse = [&](const std::string& why) {
        if (refusal.empty()) refusal = "row " + std::to_string(row.number) + ": " + why;
    };
    for (std::size_t i = 0; i < taken; ++i) {
        if (plan.columns[i].kind != BatchColumn::Kind::kSite || row.values[i].empty()) continue;
        // A location file that cannot be read ends the batch; a name it
        // does not hold refuses the row.
        const SiteFile& file = plan.sites.Get();
        try {
            ApplySite(LookUpSite(file, row.values[i]), texts);
        } catch (const SiteLookupError& e) {
            refuse(e.what());
        }
    }
    // The object named last: the row's own, else --object's.
    const std::string* rowObject = nullptr;
    for (std::size_t i = 0; i < taken; ++i) {
        if (plan.columns[i].kind == BatchColumn::Kind::kObject && !row.values[i].empty()) rowObject = &row.values[i];
    }
    const UpperLayers upper = [&plan, &row, taken](FieldTexts& run) { return ApplyUpperLayers(plan, row, taken, run); };
    const auto put = [&](const RunTarget& target) {
        std::optional<Note> note = PutTargetBeneath(target, upper, settings.clock, texts);
        return note ? std::vector<Note>{std::move(*note)} : std::vector<Note>{};
    };
    std::vector<Note> notes;
    std::optional<std::string> rowObjectFault;
    if (rowObject) {
        try {
            notes = put(TargetNamed(*rowObject, [&plan]() -> const catalogue::Catalogue& { return *plan.objects; }));
        } catch (const ObjectLookupError& e) {
            rowObjectFault = e.what();
        }
    }
    // A row whose own object has no place is refused, its texts holding
    // --object's place, the fault of that place named first.
    if ((!rowObject || rowObjectFault) && plan.object) {
        try {
            notes = put(*plan.object);
        } catch (const ObjectLookupError& e) {
            refuse(e.what());
        }
    }
    if (rowObjectFault) refuse(*rowObjectFault);
    const bool timeGiven = upper(texts);
    if (!refusal.empty()) return {{std::move(texts), std::move(refusal), {}}, {}};
    return RunWithNotes(texts, timeGiven, settings.clock, settings.boundaries, std::move(notes));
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
    const std::optional<std::string>& option = plan.settings.object;
    const bool optionNamesObject = option && !night::BodyOfTypedName(*option);
    const bool namesObjects = optionNamesObject || std::ranges::any_of(plan.columns, [](const BatchColumn& column) {
                                  return column.kind == BatchColumn::Kind::kObject;
                              });
    if (namesObjects && !plan.objects) plan.objects.emplace(catalogue::LoadCatalogue());
    // --object must name one object before any row runs.
    if (option)
        plan.object.emplace(TargetNamed(*option, [&plan]() -> const catalogue::Catalogue& { return *plan.objects; }));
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
    BatchPlan plan{{}, settings, BatchSites(settings.siteFile), {}, {}};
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
