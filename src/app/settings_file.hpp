// The settings file: the last site and the twilight altitude, kept from one
// run of the program to the next.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orrivane {

// The settings file, addressed by its bare name in the current folder.
constexpr const char* kSettingsFileName = "Vantor2.ini";

// The texts of the site fields (location name, longitude, latitude, time
// zone) and of the twilight altitude field, as they stand.
struct Settings {
    std::string location;
    std::string longitude;
    std::string latitude;
    std::string zone;
    std::string twilight;
};

// Reads five items: the first four as text, the fifth as text when quoted
// and, when unquoted and it is a number, as that number's plain number text
// (-12.50 gives "-12.5").  A byte-order mark before the first item is
// skipped.  Nothing when the file is missing, is not a regular file (a
// device, a FIFO), ends before the fifth item or inside a quoted item, or
// holds an item longer than 1 MiB, so that the caller changes no field.
std::optional<Settings> ReadSettings(const std::filesystem::path& file);

// Writes the five texts, each in double quotes on a line of its own ended by
// CR LF; a double quote inside a text is written as an apostrophe, so that
// every item reads back.  The file is written beside the old one and then
// renamed over it, so a failure part way leaves the old settings whole.  A
// settings file that is a symbolic link owned by this user stays a link: the
// file it leads to is replaced in the same way, beside itself.
// Throws std::runtime_error, naming the file, when it cannot write.
void SaveSettings(const std::filesystem::path& file, const Settings& s);

}  // namespace orrivane
