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
// (-12.50 gives "-12.5").  Nothing when the file is missing or ends before
// the fifth item, so that the caller changes no field.
std::optional<Settings> ReadSettings(const std::filesystem::path& file);

// Writes the five texts, each in double quotes on a line of its own ended by
// CR LF; a double quote inside a text is written as an apostrophe, so that
// every item reads back.  The file is written beside the old one and then
// renamed over it, so a failure part way leaves the old settings whole.
// Throws std::runtime_error, naming the file, when it cannot write.
void SaveSettings(const std::filesystem::path& file, const Settings& s);

}  // namespace orrivane
