// orrivane-calc night: reads the options into a night request, plans the
// night and writes the chosen report.
#include "cli/night_command.hpp"

#include <array>
#include <iostream>
#include <optional>
#include <vector>

#include "app/run/field_names.hpp"
#include "app/run/field_texts.hpp"
#include "app/run/night_request_fields.hpp"
#include "app/run/target_place_texts.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/proper_motion.hpp"
#include "cli/exit_status.hpp"
#include "cli/night_input_option.hpp"
#include "cli/object_names.hpp"
#include "cli/site_lookup.hpp"
#include "cli/tool_run.hpp"
#include "night/night_csv.hpp"
#include "night/night_json.hpp"
#include "night/night_summary.hpp"
#include "night/plan_night.hpp"
#include "night/solar_system_bodies.hpp"
#include "night/targets_file.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/trimmed_text.hpp"

namespace orrivane {

namespace {

// Friendly options that a night does not use: it keeps the typed epoch.
constexpr std::array<std::string_view, 1> kNightUnusedOptions{"new-epoch"};

constexpr const char* kNightDescription =
    "Plans one night (from the sun's upper transit at the site to the next, holding DATE and TIME; times in "
    "the chosen zone): sunset, sunrise, civil, nautical and "
    "astronomical twilight and the twilight of --twilight; the Moon's rises and sets and illumination; each "
    "target's rise, transit, set, hours above --min-altitude in darkness, best time, and its place at TIME "
    "(altitude, apparent altitude, azimuth, air mass, hour angle, parallactic angle, Moon separation, "
    "BJD(TDB)); samples every --step minutes from an hour before sunset to an hour after sunrise.\n\n"
    "Positions from ERFA (IAU 2006/2000A). UT1 is taken as UTC (no DUT1) and polar motion as zero. "
    "Without --tz the zone is the TIME ZONE text in hours west of Greenwich, not rounded (5.5 works). "
    "Years 1900 to 2100.\n\n"
    "Longitude, latitude, time, RA and Dec take the packed form of the fields (5.3517) or sexagesimal parts: "
    "05:35:17.3, 5 35 17, 5h35m17s, -5d23m28s, \u22125\u00B023\u203228\u2033; a latitude may end in N or S and a "
    "longitude in W or E (east is negative). Any other text that is not wholly a number is refused. A warning says "
    "when the longitude and the zone disagree as a sign typed the wrong way would make them: both count positive "
    "to the west.\n\n"
    "--targets FILE: CSV with a header of name, ra, dec (coordinates as --ra and --dec) and optionally epoch (else "
    "the --epoch of the fields, said in a warning) and chart (1 draws the row on --chart, 0 does not; --chart draws "
    "up to ten); a file with a cell that cannot be read is refused whole, naming the row and column, and rows that "
    "name one object twice are kept, with a warning; one result per "
    "row; lines that begin with # are skipped; - reads standard input.\n\n"
    "Objects of the catalogue are targets by name too: --object M42 (repeatable), or a targets file's row "
    "with a name alone and empty ra and dec; a star is carried along its proper motion to the night's date.\n\n"
    "The Moon and the planets are targets by name, in any case: --object Mars, or a targets file's name "
    "Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus or Neptune (its ra, dec and epoch are then unused); "
    "they are planned as they move, with their illumination, phase angle, diameter, elongation, distance and "
    "magnitude at TIME. Each target's Moon-free dark hours are its hours above --min-altitude in darkness "
    "while the Moon is below the horizon or, with --moon-separation DEG above 0, at least DEG from it.\n\n"
    "A date of 0 (the default) plans the present instant, from the machine's clock, shown in the site's zone; "
    "--clock fixes a reading of the site's local clock instead, and a typed --time keeps its time on the "
    "present or the clock's date.\n\n"
    "Output: a readable summary with an hourly table, or --json, or --csv (the samples, one row per instant "
    "and target).\n\nExit status: 0 success; 1 the output or the chart could not be written; 2 usage error (the "
    "message names the option).";

// Worked examples at the end of the help, one command line each under the
// line that says what it does.
constexpr const char* kNightExamples =
    "Examples:\n"
    "  A site of the location file in its IANA zone and one target, the summary:\n"
    "    orrivane-calc night --site palomar --tz America/Los_Angeles --date 2024.0305 --time 22 "
    "--ra 5.3517 --dec -5.2328\n"
    "  The targets of targets.csv, a header line \"name,ra,dec,epoch\" then one row each, "
    "such as \"M42,5.3517,-5.2328,2000\":\n"
    "    orrivane-calc night --site palomar --tz America/Los_Angeles --date 2024.0305 --time 22 "
    "--targets targets.csv\n"
    "  Mars as it moves through the night, and its dark hours with the Moon down or 30 degrees away:\n"
    "    orrivane-calc night --site palomar --tz America/Los_Angeles --date 2025.0116 --time 23 "
    "--object Mars --moon-separation 30\n"
    "  The whole plan as JSON, for a script:\n"
    "    orrivane-calc night --site palomar --tz America/Los_Angeles --date 2024.0305 --time 22 "
    "--targets targets.csv --json > night.json\n"
    "  A site typed in full, east of Greenwich in a half-hour zone, its samples every 5 minutes as CSV:\n"
    "    orrivane-calc night --location Hanle --longitude -78.5751 --latitude 32.4646 --zone -5.5 --height 4500 "
    "--date 2024.1105 --time 23 --ra 5.3517 --dec -5.2328 --step 5 --csv > samples.csv\n";

// The blanks around an option's number: blanks and tabs.
constexpr std::string_view kCellBlanks = " \t";

// The targets file's name that stands for standard input.
constexpr std::string_view kStandardInputName = "-";

// A target of the catalogue by name: its primary name and its place at the
// year (a Julian year), packed, at the epoch 2000.
night::TargetText CatalogueTarget(const catalogue::CatalogueObject& object, double year) {
    const catalogue::SkyPlace place = catalogue::PlaceAtEpoch(object, year);
    FieldTexts texts;
    PutTargetPlace(place.raDeg, place.decDeg, texts);
    return {object.names.front(), texts[kRightAscensionField], texts[kDeclinationField], texts[kAboveEpochField]};
}

// The catalogue, read the first time a target is named.
class LazyCatalogue {
public:
    const catalogue::Catalogue& Get() {
        if (!catalogue_) catalogue_.emplace(catalogue::LoadCatalogue());
        return *catalogue_;
    }

private:
    std::optional<catalogue::Catalogue> catalogue_;
};

// The target a name of the catalogue stands for; NightInputError of the
// input that named it when the name finds none or several.
night::TargetText NamedTarget(LazyCatalogue& objects, const std::string& name, double year,
                              night::NightInputKind input) {
    try {
        return CatalogueTarget(LookUpTarget(objects.Get(), name), year);
    } catch (const ObjectLookupError& e) {
        throw night::NightInputError(input, e.what());
    }
}

// The rows of the targets file at path, or of standard input for "-".  A
// row with a name alone, its ra and dec empty, is the catalogue's object of
// that name at the year (a Julian year), refused when the name finds none
// or several.
night::TargetsList ReadTargetsOption(const std::string& path, const std::string& defaultEpoch,
                                     LazyCatalogue& objects, double year) {
    const night::NamedTargetLookup lookUp = [&objects, year](const std::string& name) {
        return NamedTarget(objects, name, year, night::NightInputKind::kTargets);
    };
    if (path == kStandardInputName) return night::ReadTargets(std::cin, path, defaultEpoch, lookUp);
    return night::ReadTargetsFile(path, defaultEpoch, lookUp);
}

// The site --site named: its name and where it stands in its location file.
struct SiteRow {
    std::string name;
    std::size_t row = 0;  // counted from 1, as the table's rows
    std::string file;
};

// The field texts: defaults, then the site of --site (kept in siteRow),
// then the typed options.
FieldTexts NightFieldTexts(const NightOptions& options, const std::filesystem::path& executableDir,
                           std::optional<SiteRow>& siteRow) {
    FieldTexts texts = DefaultFieldTexts();
    if (options.site) {
        const SiteFile file = LoadSiteFile(options.locations, executableDir);
        const Location& site = LookUpSite(file, *options.site);
        siteRow = SiteRow{site.name, static_cast<std::size_t>(&site - file.table.rows.data()) + 1, file.name};
        ApplySite(site, texts);
    }
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        if (options.friendly[i]) texts[kFriendlyNames[i].field] = *options.friendly[i];
    }
    return texts;
}

// Whether the field's friendly option was typed.
bool Typed(const NightOptions& options, int field) {
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        if (kFriendlyNames[i].field == field) return options.friendly[i].has_value();
    }
    return false;
}

// The request of the field texts and the options: the fields' target,
// named by --name, unless --object names targets or --targets a targets
// file, whose rows land in *targets and whose warnings the plan's join.
night::NightRequest NightRequestOf(const NightOptions& options, const FieldTexts& texts, const Clock& clock,
                                   night::TargetsList* targets) {
    night::NightRequest request = NightRequestOfFields(texts, options.name);
    request.presentInstant = clock.PresentInstant();
    request.tzName = options.tz;
    request.timeTyped = TimeCountsAsTyped(texts, Typed(options, kTimeField));
    request.heightM = options.heightM;
    request.stepMinutes = options.stepMinutes;
    request.minAltitudeDeg = options.minAltitudeDeg;
    request.clock = options.clock;
    request.moonSeparationDeg = options.moonSeparationDeg;
    LazyCatalogue objects;
    // A star is carried along its proper motion to the observation's date:
    // the date field's, else (a date of 0) that of --clock or the clock.
    ClockReading fixed;
    const bool fixedClock = options.clock && ParseClockReading(*options.clock, fixed);
    const double year = JulianYearOfDateText(texts[kDateField],
                                             fixedClock ? ClockJulianYear(FixedClock(fixed)) : ClockJulianYear(clock));
    if (!options.objects.empty()) {
        request.targets.clear();
        for (const std::string& name : options.objects) {
            // The Moon and the planets move: the planner places them.
            if (night::BodyNamed(name)) {
                request.targets.push_back({name, "", "", texts[kAboveEpochField]});
            } else {
                request.targets.push_back(NamedTarget(objects, name, year, night::NightInputKind::kObject));
            }
        }
    }
    if (options.targets) {
        *targets = ReadTargetsOption(*options.targets, texts[kAboveEpochField], objects, year);
        request.targets.clear();
        for (const night::TargetsRow& row : targets->rows) request.targets.push_back(row.target);
        request.warnings = targets->warnings;
        request.targetsFromFile = true;
    }
    return request;
}

// The field of the site's row that sets a planner input; none for inputs
// a site does not give.
std::optional<int> SiteField(night::NightInputKind input) {
    switch (input) {
        case night::NightInputKind::kLongitude:
            return kLongitudeField;
        case night::NightInputKind::kLatitude:
            return kLatitudeField;
        case night::NightInputKind::kZone:
            return kTimeZoneField;
        default:
            return std::nullopt;
    }
}

// The message of a refusal.  A site input that the location file's row
// gave, not an option, is blamed on that row rather than on an option
// nobody typed.
std::string RefusalMessage(const night::NightInputError& refusal, const NightOptions& options,
                           const std::optional<SiteRow>& siteRow) {
    const std::string_view option = NightInputOption(refusal.input());
    const std::optional<int> field = SiteField(refusal.input());
    if (!siteRow || !field || Typed(options, *field)) return std::string(option) + ": " + refusal.reason();
    return "--site: " + siteRow->file + ": site " + std::to_string(siteRow->row) + " " + QuotedText(siteRow->name) +
           ": the " + std::string(option.substr(2)) + " " + refusal.reason();
}

// The targets the chart is to draw, places in the request's targets: the
// rows whose chart cell is 1, or every target of the fields or --object.
std::vector<std::size_t> ChosenForChart(const night::TargetsList& targets, std::size_t targetCount) {
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < targetCount; ++i) {
        if (targets.rows.empty() || targets.rows[i].charted) chosen.push_back(i);
    }
    return chosen;
}

}  // namespace

CLI::App* AddNightCommand(CLI::App& app, NightOptions& options) {
    CLI::App* night = app.add_subcommand("night", "Plan a night: sun, Moon and targets from noon to noon at the site");
    night->footer(std::string(kNightDescription) + "\n\n" + kNightExamples + NightChartExamples());
    AddFriendlyOptions(*night, options.friendly, kNightUnusedOptions);
    AddSiteOption(*night, options.site);
    night
        ->add_option("--locations", options.locations,
                     "Location file for --site (default: location.dat here, else the shipped sample)")
        ->type_name("FILE");
    night->add_option("--tz", options.tz, "IANA time zone (Europe/Madrid); replaces --zone and follows daylight saving")
        ->type_name("NAME");
    // Blanks around a number are dropped on both sides, as the fields' readers drop them.
    const auto trimmed = [](std::string text) { return std::string(TrimmedText(text, kCellBlanks)); };
    night->add_option("--height", options.heightM, "Site height above sea level, metres (default 0)")
        ->transform(trimmed)
        ->type_name("M");
    night->add_option("--step", options.stepMinutes, "Sample step, 1 to 120 minutes (default 10)")
        ->transform(trimmed)
        ->type_name("MIN");
    night
        ->add_option("--min-altitude", options.minAltitudeDeg, "Altitude limit of the dark hours, degrees (default 30)")
        ->transform(trimmed)
        ->type_name("DEG");
    auto* nameOption =
        night->add_option("--name", options.name, "Name of the target of --ra and --dec (default \"target\")")
            ->type_name("TEXT");
    CLI::Option* targets = night
                               ->add_option("--targets", options.targets,
                                            "CSV of targets: name,ra,dec[,epoch][,chart] (- for standard input), at most " +
                                                std::to_string(night::kMaxTargets) + " rows; replaces --ra/--dec")
                               ->type_name("FILE")
                               ->excludes(nameOption);
    night
        ->add_option("--object", options.objects,
                     "A target by name: the Moon or a planet (Mars), or an object of the catalogue (M31, Vega, "
                     "alpha Cen), called by its primary name; repeatable; replaces --ra/--dec")
        ->type_name("NAME")
        ->allow_extra_args(false)
        ->excludes(targets)
        ->excludes(nameOption);
    night
        ->add_option("--moon-separation", options.moonSeparationDeg,
                     "Moon-free dark hours also count the Moon up but at least DEG away (default 0: only the Moon "
                     "below the horizon)")
        ->transform(trimmed)
        ->type_name("DEG");
    night->add_option("--clock", options.clock,
                      "Fix the site's local clock a date of 0 reads: \"MM-DD-YYYY HH:MM:SS\"");
    auto* csvFlag = night->add_flag("--csv", options.csv, "Print the samples as CSV, one row per instant and target");
    night->add_flag("--json", options.json, "Print the whole plan as JSON")->excludes(csvFlag);
    AddNightChartOptions(*night, options.chart);
    return night;
}

int RunNightCommand(const NightOptions& options, const std::filesystem::path& executableDir, const Clock& clock,
                    std::ostream& out, std::ostream& err) {
    std::optional<SiteRow> siteRow;
    try {
        night::TargetsList targets;
        night::NightRequest request =
            NightRequestOf(options, NightFieldTexts(options, executableDir, siteRow), clock, &targets);
        const std::vector<std::size_t> chosen = ChosenForChart(targets, request.targets.size());
        if (options.chart.path && chosen.size() > chart::kMostDrawnTargets) {
            request.warnings.push_back("the chart draws the first " + std::to_string(chart::kMostDrawnTargets) +
                                       " of " + std::to_string(chosen.size()) + " targets");
        }
        const night::NightPlanner planner(request);
        DrawNightChartIfAsked(options.chart, request, chosen, executableDir);
        if (options.json) {
            night::WriteNightJson(out, planner);
        } else if (options.csv) {
            night::WriteNightCsv(out, planner);
        } else {
            night::WriteNightSummary(out, planner);
        }
        for (const std::string& warning : planner.Outline().warnings)
            err << "orrivane-calc night: warning: " << warning << '\n';
    } catch (const night::NightInputError& e) {
        err << "orrivane-calc night: " << RefusalMessage(e, options, siteRow) << '\n';
        return kExitUsage;
    } catch (const SiteLookupError& e) {
        err << "orrivane-calc night: --site: " << e.what() << '\n';
        return kExitUsage;
    } catch (const ChartWriteError& e) {
        err << "orrivane-calc night: --chart: " << e.what() << '\n';
        return kExitFailure;
    }
    return 0;
}

}  // namespace orrivane
