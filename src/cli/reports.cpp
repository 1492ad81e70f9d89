/*
 * Renders a run's fields and notes, or the sites of a site file, as aligned text or as JSON. The
 * JSON of a run is built in layers: FieldJson describes one field, FieldsJson and NotesJson gather
 * the parts, RunJson joins them, and WriteJson prints the whole through JsonText, which the site
 * list uses too. A number that is not finite or a date that cannot be counted becomes null while
 * its key stays, so a given field has the same keys in every run.
 */
#include "cli/reports.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <string_view>

#include "app/run/read_inputs.hpp"
#include "cli/calendar_text.hpp"
#include "locations/site_texts.hpp"
#include "numeric/int16.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/trimmed_text.hpp"

namespace orrivane {

namespace {

// Wide enough for the longest caption, "DEFINITION OF TWILIGHT: Sun altitude =".
constexpr int kCaptionWidth = 40;

// Unit labels of the packed angle and time fields, and of the packed date.
constexpr std::array<std::string_view, 4> kPackedUnits{"H.MS", "D.MS", "H.M", "D.M"};
constexpr std::string_view kPackedDateUnit = "Y.MD";

// The blanks that pad a unit label.
constexpr std::string_view kUnitBlanks = " ";

// One line of the table: caption, text and unit label.
void WriteRow(std::ostream& out, const FieldTexts& fields, int field) {
    // The width applies only to the caption, since setw lasts for one output; the text after it is
    // neither padded nor cut.
    out << std::left << std::setw(kCaptionWidth) << FieldCaption(field) << EscapedText(fields[field]);
    const std::string_view unit = FieldUnit(field);
    // A unit label made only of blanks is left out, so such a row does not end in spaces.
    if (unit.find_first_not_of(' ') != std::string_view::npos) out << "  " << unit;
    out << '\n';
}

// A number as JSON, null when it is not finite.
nlohmann::ordered_json JsonNumber(double value) {
    return std::isfinite(value) ? nlohmann::ordered_json(value) : nlohmann::ordered_json(nullptr);
}

// "2024-03-05" of the date the run counts for a packed date; null when it
// cannot count it.
nlohmann::ordered_json IsoDate(const DmsParts& date) {
    const std::optional<CalendarDate> counted = CountedDate(PackedDateParts(date));
    return counted ? nlohmann::ordered_json(IsoDateText(*counted)) : nlohmann::ordered_json(nullptr);
}

// The parts of a packed value; nothing when its whole units do not fit 16
// bits or it is not finite.
std::optional<DmsParts> UnpackedParts(double packed) {
    // Infinities and NaN are turned away before unpacking, so that the catch below has only the
    // overflow of the whole units to deal with; other exceptions pass through.
    if (!std::isfinite(packed)) return std::nullopt;
    try {
        return UnpackDms(packed);
    } catch (const Int16Overflow&) {
        return std::nullopt;
    }
}

// One field as its JSON object (see FieldsJson).
nlohmann::ordered_json FieldJson(const FieldTexts& fields, int field, const ConstellationNames& names) {
    const std::string& text = fields[field];
    // The label is compared without its padding, because the unit tests below need an exact match:
    // "H.MS" with blanks around it would not be found in kPackedUnits.
    const std::string_view unit = TrimmedText(FieldUnit(field), kUnitBlanks);
    nlohmann::ordered_json entry;
    entry["text"] = text;
    entry["caption"] = FieldCaption(field);
    entry["unit"] = unit;
    // These two fields hold names, so their value is null even when the text starts with digits.
    const bool numeric = field != kLocationField && field != kConstellationField;
    const double value = LeadingNumberValue(text);
    entry["value"] = numeric ? JsonNumber(value) : nlohmann::ordered_json(nullptr);
    const bool packed = std::find(kPackedUnits.begin(), kPackedUnits.end(), unit) != kPackedUnits.end();
    const std::optional<DmsParts> parts = UnpackedParts(value);
    // The key depends on the unit alone and its value on the text: a packed field whose text does
    // not unpack still has "decimal", as null. The date's unit is not among kPackedUnits, so a
    // date gets "date" and no "decimal".
    if (packed) entry["decimal"] = parts ? JsonNumber(parts->decimal) : nlohmann::ordered_json(nullptr);
    if (unit == kPackedDateUnit) entry["date"] = parts ? IsoDate(*parts) : nlohmann::ordered_json(nullptr);
    if (field == kConstellationField) {
        // The field's text must equal a key of the table exactly; otherwise both name and genitive
        // are null.
        const auto found = names.find(text);
        entry["name"] =
            found != names.end() ? nlohmann::ordered_json(found->second.name) : nlohmann::ordered_json(nullptr);
        entry["genitive"] =
            found != names.end() ? nlohmann::ordered_json(found->second.genitive) : nlohmann::ordered_json(nullptr);
    }
    return entry;
}

}  // namespace

void WriteTable(std::ostream& out, const FieldTexts& fields, const std::vector<Note>& notes) {
    for (int field = kLocationField; field <= kNewEpochField; ++field) WriteRow(out, fields, field);
    // The twilight altitude is written apart from the loop so that it closes the first group,
    // above the blank line that separates the results.
    WriteRow(out, fields, kTwilightAltitudeField);
    out << '\n';
    for (int field = kNewRightAscensionField; field <= kDawnField; ++field) WriteRow(out, fields, field);
    if (notes.empty()) return;
    out << "\nNotes:\n";
    for (const Note& note : notes) out << "  " << note.text << '\n';
}

void WriteFieldLines(std::ostream& out, const FieldTexts& fields) {
    for (int field = 1; field <= kFieldCount; ++field) out << FieldName(field) << '=' << fields[field] << '\n';
}

nlohmann::ordered_json FieldsJson(const FieldTexts& fields, const ConstellationNames& names) {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (int field = 1; field <= kFieldCount; ++field) all[FieldName(field)] = FieldJson(fields, field, names);
    return all;
}

nlohmann::ordered_json NotesJson(const std::vector<Note>& notes) {
    // Starting from an explicit array makes a run without notes give [], where a default JSON
    // value would print as null.
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    // The braces become an object because each inner pair starts with a string.
    for (const Note& note : notes) all.push_back({{"field", FieldName(note.field)}, {"text", note.text}});
    return all;
}

std::string JsonText(const nlohmann::ordered_json& value, int indent) {
    // Bytes that are not valid UTF-8 are replaced with U+FFFD; the library's default handler would
    // throw on them. Other characters beyond ASCII are written as they are. An indent of -1 puts
    // the whole value on one line, while 0 or more breaks it into lines.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json RunJson(const FieldTexts& fields, const std::vector<Note>& notes,
                               const ConstellationNames& names) {
    nlohmann::ordered_json report;
    report["fields"] = FieldsJson(fields, names);
    report["notes"] = NotesJson(notes);
    return report;
}

void WriteJson(std::ostream& out, const FieldTexts& fields, const std::vector<Note>& notes,
               const ConstellationNames& names) {
    out << JsonText(RunJson(fields, notes, names), 2) << '\n';
}

void WriteSiteTable(std::ostream& out, const SiteFile& file) {
    // The names as shown: control characters escaped, so that none reaches
    // the terminal.
    std::vector<std::string> names;
    // The heading sets the least width, so the column fits it even when the names are shorter or
    // there are no sites. With a longest name of 9 bytes the column is 9 + 2 = 11 wide.
    std::size_t nameWidth = std::string_view("NAME").size();
    for (const Location& site : file.table.rows) {
        names.push_back(EscapedText(site.name));
        nameWidth = std::max(nameWidth, names.back().size());
    }
    const int width = static_cast<int>(nameWidth) + 2;
    constexpr int kNumberWidth = 12;
    out << std::left << std::setw(width) << "NAME" << std::setw(kNumberWidth) << "LONGITUDE" << std::setw(kNumberWidth)
        << "LATITUDE"
        << "ZONE" << '\n';
    for (std::size_t i = 0; i < file.table.rows.size(); ++i) {
        // The rows are left-aligned by the std::left of the heading, which stays set on the
        // stream, whereas each width has to be given again.
        const SiteFieldTexts texts = SiteFieldTextsOf(file.table.rows[i]);
        out << std::setw(width) << names[i] << std::setw(kNumberWidth) << texts.longitude << std::setw(kNumberWidth)
            << texts.latitude << texts.zone << '\n';
    }
}

void WriteSiteJson(std::ostream& out, const SiteFile& file) {
    nlohmann::ordered_json sites = nlohmann::ordered_json::array();
    for (const Location& site : file.table.rows) {
        // The site's values go in as the table holds them, not as the field texts that
        // WriteSiteTable shows; the name needs no EscapedText, because the JSON writer escapes
        // control characters itself.
        sites.push_back(
            {{"name", site.name}, {"longitude", site.longitude}, {"latitude", site.latitude}, {"zone", site.zone}});
    }
    nlohmann::ordered_json report;
    report["file"] = file.name;
    report["sites"] = sites;
    out << JsonText(report, 2) << '\n';
}

}  // namespace orrivane
