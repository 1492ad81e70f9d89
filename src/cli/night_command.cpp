// orrivane-calc night: reads the options into a night request, plans the
// night and writes the chosen report.
#include "cli/night_command.hpp"

#include <array>
#include <vector>

#include "chart/night_chart_job.hpp"
#include "cli/exit_status.hpp"
#include "cli/night_input_option.hpp"
#include "cli/night_site_options.hpp"
#include "cli/site_lookup.hpp"
#include "night/night_csv.hpp"
#include "night/night_json.hpp"
#include "night/night_summary.hpp"
#include "night/plan_night.hpp"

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

// The targets the chart is to draw, places in the request's targets: the
// rows whose chart cell is 1, or every target of the fields or --object.
std::vector<std::size_t> ChosenForChart(const night::TargetsList& targets, std::size_t targetCount) {
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < targetCount; ++i) {
        // An empty rows list means that no targets file was read, and every target is taken.
        // Otherwise rows and request targets run in parallel, since NightRequestOf pushes one
        // target per row in file order; chart cells 1, 0, 1 give places 0 and 2.
        if (targets.rows.empty() || targets.rows[i].charted) chosen.push_back(i);
    }
    return chosen;
}

}  // namespace

// Binds each option to a member of `options`, which must outlive the parsing because CLI11 writes
// through the references. RunNightCommand reads the same object afterwards.
CLI::App* AddNightCommand(CLI::App& app, NightOptions& options) {
    CLI::App* night = app.add_subcommand("night", "Plan a night: sun, Moon and targets from noon to noon at the site");
    // NightChartExamples comes last and is empty in a build without Qt, so the help then ends with
    // the general examples.
    night->footer(std::string(kNightDescription) + "\n\n" + kNightExamples + NightChartExamples());
    AddNightSiteOptions(*night, options.where, kNightUnusedOptions);
    // The transform strips blanks and tabs before CLI11 converts the number, so " 5" is read as 5.
    // The range in the help text is not checked at this point.
    night->add_option("--step", options.stepMinutes, "Sample step, 1 to 120 minutes (default 10)")
        ->transform(TrimmedNumber)
        ->type_name("MIN");
    // Stored as typed among the site options, because NightRequestOf puts it into the request and
    // also takes from it the date to which catalogue stars are carried.
    night->add_option("--clock", options.where.clock,
                      "Fix the site's local clock a date of 0 reads: \"MM-DD-YYYY HH:MM:SS\"");
    auto* csvFlag = night->add_flag("--csv", options.csv, "Print the samples as CSV, one row per instant and target");
    // Typing both flags is a usage error at parsing, so at most one of the two is set when the
    // command runs.
    night->add_flag("--json", options.json, "Print the whole plan as JSON")->excludes(csvFlag);
    AddNightChartOptions(*night, options.chart);
    return night;
}

// Builds the request, then the planner, then the chart, the report and the warnings, in that
// order. Errors thrown on the way are turned into a message on `err` and an exit status.
int RunNightCommand(const NightOptions& options, const std::filesystem::path& executableDir, const Clock& clock,
                    std::ostream& out, std::ostream& err) {
    // Declared outside the try block so that the handler can still read it. It is filled once
    // --site has been found, and lets a refusal name the location file's row where no option was
    // typed.
    std::optional<SiteRow> siteRow;
    try {
        // Stays empty unless --targets is given, which is how ChosenForChart tells a targets file
        // from the other sources.
        night::TargetsList targets;
        night::NightRequest request = NightRequestOfOptions(options.where, executableDir, clock, siteRow, &targets);
        // The step is not one of the shared site options, so NightRequestOfOptions cannot set it;
        // it has to be in place before the planner is built.
        request.stepMinutes = options.stepMinutes;
        const std::vector<std::size_t> chosen = ChosenForChart(targets, request.targets.size());
        // Added before the planner is built, so that the remark travels with the plan's other
        // warnings. With 12 chosen targets and a limit of 10 it reads "the chart draws the first
        // 10 of 12 targets".
        if (options.chart.path && chosen.size() > chart::kMostDrawnTargets) {
            request.warnings.push_back("the chart draws the first " + std::to_string(chart::kMostDrawnTargets) +
                                       " of " + std::to_string(chosen.size()) + " targets");
        }
        const night::NightPlanner planner(request);
        // Drawn ahead of the report: if the chart fails, the exception leaves the block before
        // anything has been written to `out`.
        DrawNightChartIfAsked(options.chart, planner, chosen, executableDir);
        if (options.json) {
            night::WriteNightJson(out, planner);
        } else if (options.csv) {
            night::WriteNightCsv(out, planner);
        } else {
            night::WriteNightSummary(out, planner);
        }
        // Warnings go to `err`, so JSON or CSV redirected from standard output stays parseable.
        // They are read from the planner's outline, not from the local request.
        for (const std::string& warning : planner.Outline().warnings)
            err << "orrivane-calc night: warning: " << warning << '\n';
    } catch (const night::NightInputError& e) {
        // With a typed or default value the message starts with the option, as in "--latitude:
        // ...". When the location file's row supplied the value, it names the file, the row
        // counted from 1, and the site.
        err << "orrivane-calc night: " << RefusalMessage(e, options.where, siteRow) << '\n';
        return kExitUsage;
    } catch (const SiteLookupError& e) {
        // A failed lookup leaves siteRow empty, so there is no row to blame and the message names
        // --site itself.
        err << "orrivane-calc night: --site: " << e.what() << '\n';
        return kExitUsage;
    } catch (const ChartWriteError& e) {
        err << "orrivane-calc night: --chart: " << e.what() << '\n';
        // Not a usage error: the chart's name and size already passed their checks at parsing, so
        // what failed is the loading or the writing.
        return kExitFailure;
    }
    return 0;
}

}  // namespace orrivane
