/*
 * Turns a location file into a SiteFile and a typed name into one of its sites; failures are
 * thrown as SiteLookupError, which RunCalculationCommand reports as a usage error.
 */
#include "cli/site_lookup.hpp"

#include "install/install_layout.hpp"
#include "locations/site_match.hpp"
#include "numeric/quoted_text.hpp"

namespace orrivane {

SiteFile LoadSiteFile(const std::optional<std::string>& named, const std::filesystem::path& executableDir) {
    std::string name;
    // A named path skips the search, so a mistyped one ends in the loader's message, not in the
    // default file.
    if (named) {
        name = *named;
    } else {
        const std::optional<std::filesystem::path> found = FindDataFile(executableDir, kLocationFileName);
        if (!found) {
            throw SiteLookupError(std::string("no location file: none is named by --locations and no ") +
                                  kLocationFileName + " is in the current folder or installed");
        }
        name = found->string();
    }
    LocationLoad load = ReadLocationFile(name);
    if (!load.loaded) throw SiteLookupError(load.message);
    return {name, std::move(load.table)};
}

// The result refers to a site of file's table, not a copy, so file must outlive it.
const Location& LookUpSite(const SiteFile& file, const std::string& typed) {
    const SiteMatch match = MatchSite(file.table, typed);
    if (match.site != nullptr) return *match.site;
    if (match.ambiguous) {
        throw SiteLookupError("the site name " + QuotedText(typed) + " fits several sites of " + file.name + ": " +
                              QuotedTextList(match.closeNames));
    }
    std::string message = "no site " + QuotedText(typed) + " in " + file.name;
    // Without close names the message ends at the file's name.
    if (!match.closeNames.empty()) message += "; the nearest names: " + QuotedTextList(match.closeNames);
    throw SiteLookupError(message);
}

}  // namespace orrivane
