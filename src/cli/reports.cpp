#include "cli/reports.hpp"

#include <iomanip>
#include <nlohmann/json.hpp>

namespace orrivane {

namespace {

// Wide enough for the longest caption, "DEFINITION OF TWILIGHT: Sun altitude =".
constexpr int kCaptionWidth = 40;

void WriteRow(std::ostream& out, const FieldTexts& fields, int field) {
    out << std::left << std::setw(kCaptionWidth) << FieldCaption(field) << fields[field];
    const std::string_view unit = FieldUnit(field);
    if (unit.find_first_not_of(' ') != std::string_view::npos) out << "  " << unit;
    out << '\n';
}

}  // namespace

void WriteTable(std::ostream& out, const FieldTexts& fields) {
    for (int field = kLocationField; field <= kNewEpochField; ++field) WriteRow(out, fields, field);
    WriteRow(out, fields, kTwilightAltitudeField);
    out << '\n';
    for (int field = kNewRightAscensionField; field <= kDawnField; ++field) WriteRow(out, fields, field);
}

void WriteFieldLines(std::ostream& out, const FieldTexts& fields) {
    for (int field = 1; field <= kFieldCount; ++field) out << FieldName(field) << '=' << fields[field] << '\n';
}

void WriteJson(std::ostream& out, const FieldTexts& fields) {
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    nlohmann::ordered_json captions = nlohmann::ordered_json::object();
    for (int field = 1; field <= kFieldCount; ++field) {
        texts[FieldName(field)] = fields[field];
        captions[FieldName(field)] = FieldCaption(field);
    }
    nlohmann::ordered_json report;
    report["fields"] = texts;
    report["captions"] = captions;
    // Field texts are the user's own and need not be valid UTF-8.
    out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace orrivane
