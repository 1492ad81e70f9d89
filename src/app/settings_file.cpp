#include "app/settings_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "numeric/byte_order_mark.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "numeric/read_limits.hpp"
#include "numeric/sequential_file.hpp"

namespace orrivane {

namespace fs = std::filesystem;

namespace {

// What takes the place of a double quote inside a written text.
constexpr char kQuoteStandIn = '\'';

// The largest settings file read, in bytes (8 MiB): five texts of at most
// 1 MiB each, with their quotes and line ends, and room to spare.
constexpr std::uintmax_t kLargestSettingsFile = std::uintmax_t{8} << 20;

// Moves a file stream past a byte-order mark at its start, if one stands there.
void SkipByteOrderMark(std::ifstream& in) {
    std::string start(kUtf8ByteOrderMark.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (in && start == kUtf8ByteOrderMark) return;
    in.clear();
    in.seekg(0);
}

// Moves i past the characters of set that stand there; returns how many.
std::size_t SkipAll(const std::string& text, std::size_t& i, std::string_view set) {
    const std::size_t from = i;
    while (i < text.size() && set.find(text[i]) != std::string_view::npos) ++i;
    return i - from;
}

// Moves i past one character of set when one stands there.
void SkipOne(const std::string& text, std::size_t& i, std::string_view set) {
    if (i < text.size() && set.find(text[i]) != std::string_view::npos) ++i;
}

// A whole item that is a number: sign, digits with at most one decimal
// point, an optional exponent (E or D), trailing blanks.  Scanned by hand:
// a regular expression recurses once per character and overflows the stack
// on a long item (a hundred thousand digits).
bool IsNumberText(const std::string& text) {
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::string_view kSigns = "+-";
    std::size_t i = 0;
    SkipOne(text, i, kSigns);
    std::size_t mantissaDigits = SkipAll(text, i, kDigits);
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissaDigits += SkipAll(text, i, kDigits);
    }
    if (mantissaDigits == 0) return false;
    if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
        ++i;
        SkipOne(text, i, kSigns);
        if (SkipAll(text, i, kDigits) == 0) return false;
    }
    SkipAll(text, i, " \t");
    return i == text.size();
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

// Where the new settings go: the file that a symbolic link owned by this user
// leads to, so that the link is kept; otherwise the file itself, and a link
// owned by someone else is replaced by a file rather than followed.
fs::path SaveTarget(const fs::path& file) {
    struct stat link {};
    if (lstat(file.c_str(), &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid != geteuid()) return file;
    std::error_code error;
    const fs::path target = fs::weakly_canonical(file, error);
    return error ? file : target;
}

}  // namespace

std::optional<Settings> ReadSettings(const fs::path& file) {
    if (!SmallFileFault(file, kLargestSettingsFile).empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    SkipByteOrderMark(in);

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
    } catch (const ItemTooLong&) {
        return std::nullopt;
    }
}

void SaveSettings(const fs::path& file, const Settings& s) {
    const fs::path target = SaveTarget(file);
    const fs::path temporary = TemporaryPath(target);
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) CannotWrite(file, "\"" + temporary.string() + "\" cannot be created");
    for (const std::string* text : {&s.location, &s.longitude, &s.latitude, &s.zone, &s.twilight}) {
        WriteQuotedItem(out, WithoutDoubleQuotes(*text));
    }
    out.close();
    if (!out) Abandon(file, temporary, "writing \"" + temporary.string() + "\" failed");

    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) Abandon(file, temporary, "\"" + temporary.string() + "\" cannot replace it (" + error.message() + ")");
}

}  // namespace orrivane
