// Sites by name for orrivane-calc and its subcommands: the location file
// that --locations names (or the one found by default), and the site that
// --site or a batch row's "site" column names.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "locations/location_file.hpp"

namespace orrivane {

// The name of the location file looked for when no file is named.
inline constexpr const char* kLocationFileName = "location.dat";

// A location file that cannot be read, or a site name that finds no one
// site; the message is for the user.
class SiteLookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The sites of a location file, with the file's name as the user knows it.
struct SiteFile {
    std::string name;
    LocationTable table;
};

// Reads the location file named (a path as typed), or else "location.dat"
// in the current folder, beside the executable or in the installed data
// folder, whichever comes first, by the loader of the window's File > Open
// but without changing the current folder.  Throws SiteLookupError with the
// loader's message when the file is refused (a refused "location.dat" in
// the current folder is not passed over for the shipped one), or when no
// file is named and none is found.
SiteFile LoadSiteFile(const std::optional<std::string>& named, const std::filesystem::path& executableDir);

// The site that typed stands for (see MatchSite).  Throws SiteLookupError
// naming the file when it finds none or several, listing up to ten names to
// try: the fitting ones when ambiguous, else the nearest.
const Location& LookUpSite(const SiteFile& file, const std::string& typed);

}  // namespace orrivane
