#include "app/settings_file.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <system_error>

#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "numeric/sequential_file.hpp"

namespace orrivane {

namespace fs = std::filesystem;

namespace {

// What takes the place of a double quote inside a written text.
constexpr char kQuoteStandIn = '\'';

// A whole item that is a number: sign, digits with at most one decimal
// point, an optional exponent (E or D), trailing blanks.
bool IsNumberText(const std::string& text) {
    static const std::regex kNumber(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([EeDd][+-]?[0-9]+)?[ \t]*)");
    return std::regex_match(text, kNumber);
}

// The twilight altitude's text: a quoted item as it stands, an unquoted
// number as its plain number text.
std::string TwilightText(const SequentialItem& item) {
    if (item.quoted || !IsNumberText(item.text)) return item.text;
    const double value = LeadingNumberValue(item.text);
    return std::isfinite(value) ? PlainNumberText(value) : item.text;
}

// The text with each double quote replaced, so that it cannot end its item early.
std::string WithoutDoubleQuotes(std::string text) {
    std::replace(text.begin(), text.end(), '"', kQuoteStandIn);
    return text;
}

[[noreturn]] void CannotWrite(const fs::path& file, const std::string& fault) {
    throw std::runtime_error(file.string() + ": the settings cannot be saved: " + fault + ".");
}

// Removes the half-made temporary file, then reports the fault.
[[noreturn]] void Abandon(const fs::path& file, const fs::path& temporary, const std::string& fault) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    CannotWrite(file, fault);
}

// The file beside the settings file that takes the new settings first.
fs::path TemporaryPath(const fs::path& file) {
    fs::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

}  // namespace

std::optional<Settings> ReadSettings(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;

    SequentialReader reader(in);
    try {
        Settings s;
        s.location = reader.ReadItem().text;
        s.longitude = reader.ReadItem().text;
        s.latitude = reader.ReadItem().text;
        s.zone = reader.ReadItem().text;
        s.twilight = TwilightText(reader.ReadItem());
        return s;
    } catch (const PastEndOfFile&) {
        return std::nullopt;
    }
}

void SaveSettings(const fs::path& file, const Settings& s) {
    const fs::path temporary = TemporaryPath(file);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) CannotWrite(file, "\"" + temporary.string() + "\" cannot be created");
    for (const std::string* text : {&s.location, &s.longitude, &s.latitude, &s.zone, &s.twilight}) {
        WriteQuotedItem(out, WithoutDoubleQuotes(*text));
    }
    out.close();
    if (!out) Abandon(file, temporary, "writing \"" + temporary.string() + "\" failed");

    std::error_code error;
    fs::rename(temporary, file, error);
    if (error) Abandon(file, temporary, "\"" + temporary.string() + "\" cannot replace it (" + error.message() + ")");
}

}  // namespace orrivane
