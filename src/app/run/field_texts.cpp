/*
 * Keeps one table row per field and answers every caption, unit and default-text lookup from it
 * through Describe, which maps the field number to its row.
 */
#include "app/run/field_texts.hpp"

namespace orrivane {

namespace {

// A row's place in kFields decides its field, so the rows must keep the order of the Field
// numbers.
struct FieldDescription {
    std::string_view caption;
    std::string_view unit;
    std::string_view defaultText;
};

// Captions, unit labels and default texts of Text1 to Text27.
constexpr std::array<FieldDescription, kFieldCount> kFields{{
    {"LOCATION", "", "Kestrel Ridge Astr. Observatory"},
    {"LONGITUDE (+ to W)", "D.MS", "122.50514"},
    {"LATITUDE (+ to N)", "D.MS", "53.45289"},
    {"TIME ZONE (PST=8)", "H", "8"},
    {"DATE (YYYY.MMDD)", "Y.MD", "0"},
    {"TIME (local)", "H.MS", "17.5557"},
    {"RIGHT ASCENSION", "H.MS", "12.34"},
    {"DECLINATION", "D.MS", "56.28"},
    {"ABOVE EPOCH", "YYYY.y", "2000.0"},
    {"NEW EPOCH (0=date)", "YYYY.y", "2000.0"},
    {"New Right Ascens.", "H.MS", "0"},
    {"New Declination", "D.MS", "0"},
    {"Julian Date (JD)", "DDD.d", "0"},
    {"Corr'n (+ JD = HJD)", "0.000dd", "0"},
    {"Loc. Sidereal Time", "H.MS", "0"},
    {"Azimuthal Angle", "D.MS", "0"},
    {"Zenith Angle", "D.MS", "0"},
    {"Air Mass", " ", "0"},
    {"Hour Angle", "H.MS", "0"},
    {"Constellation", "", " "},
    {"Galactic Longitude", "D.MS", "0"},
    {"Galactic Latitude", "D.MS", "0"},
    {"Sun's Right Ascens.", "H.M", "0"},
    {"Sun's Declination", "D.M", "0"},
    {"Local Time of Dusk", "H.MS", "0"},
    {"Local Time of Dawn", "H.MS", "0"},
    {"DEFINITION OF TWILIGHT: Sun altitude =", "degrees", "-10"},
}};

// Field 1 is row 0 and field 27 row 26; for 0 or 28, at() throws std::out_of_range.
const FieldDescription& Describe(int field) { return kFields.at(static_cast<std::size_t>(field - 1)); }

}  // namespace

FieldTexts DefaultFieldTexts() {
    FieldTexts texts;
    // The default date "0" makes a run on these texts take both date and time from the clock,
    // replacing the default time.
    for (int field = 1; field <= kFieldCount; ++field) texts[field] = std::string(Describe(field).defaultText);
    return texts;
}

// The view refers to a string literal, so it stays valid throughout the program.
std::string_view FieldCaption(int field) { return Describe(field).caption; }

std::string_view FieldUnit(int field) { return Describe(field).unit; }

// No range check here: 28 gives "Text28".
std::string FieldName(int field) { return "Text" + std::to_string(field); }

}  // namespace orrivane
