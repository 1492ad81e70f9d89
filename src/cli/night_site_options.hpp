// The options that say where and what the night planner plans, alike for
// `night` and `nights`.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/field_options.hpp"
#include "clock/clock.hpp"
#include "night/night_request.hpp"
#include "night/targets_file.hpp"

namespace orrivane {

// What the target of the fields is called without --name.
inline constexpr const char* kFieldTargetName = "target";

// The site and target options, as typed.
struct NightSiteOptions {
    FriendlyTexts friendly;  // --location ... --twilight
    std::optional<std::string> site;
    std::optional<std::string> locations;
    std::optional<std::string> tz;
    std::optional<std::string> targets;
    std::vector<std::string> objects;  // --object: the Moon, a planet or a catalogue object by name, each a target
    std::optional<std::string> clock;
    std::string name = kFieldTargetName;  // the fields' target, unless --targets names a file
    double heightM = 0.0;
    double minAltitudeDeg = night::kDefaultMinAltitudeDeg;
    double moonSeparationDeg = 0.0;
};

// The site --site named: its name and where it stands in its location file.
struct SiteRow {
    std::string name;
    std::size_t row = 0;  // counted from 1, as the table's rows
    std::string file;
};

// Adds the friendly options but the skipped ones, --site, --locations,
// --tz, --height, --min-altitude, --name, --targets, --object and
// --moon-separation to a subcommand.
void AddNightSiteOptions(CLI::App& command, NightSiteOptions& options, std::span<const std::string_view> skipped);

// The request of the options: the field texts (defaults, then the site of
// --site, then the typed options) and the fields' target, named by --name,
// unless --targets names a targets file; the row --site took in `siteRow`,
// the targets file's rows in *targets when asked.  The file's warnings
// (duplicates, the epoch taken) go with the request's, and so do the
// remarks on names (of --object or a row) that fit several stars, of which
// the brightest is taken.  Throws
// NightInputError(kTargets) for a targets file that cannot be read,
// SiteLookupError for --site.
night::NightRequest NightRequestOfOptions(const NightSiteOptions& options, const std::filesystem::path& executableDir,
                                          const Clock& clock, std::optional<SiteRow>& siteRow,
                                          night::TargetsList* targets = nullptr);

// The message of a planner's refusal: the option at fault and the reason,
// or, for a site input that the location file's row gave and no option
// typed, that row.
std::string RefusalMessage(const night::NightInputError& refusal, const NightSiteOptions& options,
                           const std::optional<SiteRow>& siteRow);

// A number option's text with the blanks around it dropped, as the
// fields' readers drop them.
std::string TrimmedNumber(std::string text);

}  // namespace orrivane
