// orrivane-calc: the calculation run of the desktop program, from the
// command line, for one observation or a batch of them.

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/run/calculate.hpp"
#include "app/run/field_names.hpp"
#include "cli/arguments.hpp"
#include "cli/batch.hpp"
#include "cli/checked_output.hpp"
#include "cli/exit_status.hpp"
#include "cli/field_options.hpp"
#include "cli/night_command.hpp"
#include "cli/parallel_batch.hpp"
#include "cli/reports.hpp"
#include "cli/site_lookup.hpp"
#include "cli/tool_run.hpp"
#include "cli/usable_cpus.hpp"
#include "coords/boundary_table.hpp"
#include "coords/constellation_names.hpp"
#include "install/install_layout.hpp"
#include "numeric/quoted_text.hpp"

namespace {

using namespace orrivane;

constexpr const char* kDescription =
    "Runs the Orrivane calculation: precessed coordinates, Julian Date, heliocentric correction, "
    "sidereal time, azimuth, zenith angle, air mass, hour angle, constellation, galactic coordinates, "
    "the sun's place, dusk and dawn.\n\n"
    "Inputs start from the main window's default texts; options change them. Angles and times are "
    "packed sexagesimal (D.MMSS, H.MMSS), the date YYYY.MMDD (0 = the clock's date and time), the "
    "new epoch 0 = the epoch of the date. When --time is given and the date is 0 or not given, the "
    "date is the clock's date and the typed time is kept.\n\n"
    "--site NAME takes the location, longitude, latitude and time zone from a location file "
    "(--locations FILE, else location.dat here, else the shipped sample), as the location chooser "
    "does. NAME matches exactly, else without case, else as the start of one site's name, else as "
    "part of one. Each field takes, first found: a batch row's own column, an option or --set, the "
    "row's site, --site, the default text.\n\n"
    "--batch FILE reads a CSV file whose header names fields (Text1..Text27 or location, longitude, "
    "latitude, zone, date, time, ra, dec, epoch, new-epoch, twilight) and optionally site; each row is "
    "one run. It writes CSV: the 27 texts after each run, an error column (a refused row keeps its "
    "texts and carries its message) and a notes column; with --json, JSON Lines, one object per row. "
    "The rows run on --jobs worker threads (default: the CPUs the process may use) and are written in "
    "the file's order.\n\n"
    "Notes under the results say what a text cannot: an input read only in part, the instant a date "
    "of 0 took from the clock, a target below or near the horizon, no dusk or dawn inside the search "
    "window. --json gives each field as an object (text, caption, unit, value, and decimal, date or "
    "name and genitive where they apply) and the notes as an array.\n\n"
    "Exit status: 0 success; 1 a run (or any batch row) was refused, or the output could not be written; "
    "2 usage error.";

struct Options {
    std::vector<std::string> settings;
    FriendlyTexts friendly;
    std::optional<std::string> clock;
    std::optional<std::string> boundaries;
    std::optional<std::string> batch;
    std::optional<unsigned> jobs;
    std::optional<std::string> locations;
    std::optional<std::string> site;
    bool fields = false;
    bool json = false;
    bool listSites = false;
    bool version = false;
};

// The first of a data file's places, by the executable's folder
// executableDir, that holds a file that loads: load reads a path into a
// result whose fault is empty when it loaded.  A file that is there but
// does not load (an empty Constell.dat in the working folder) is reported
// as the kind of file it is (what) and passed over for the next; nothing
// when none loads.
template <typename Load>
auto LoadFirstCandidate(const std::filesystem::path& executableDir, std::string_view fileName, std::string_view what,
                        Load load) -> std::optional<decltype(load(std::filesystem::path()))> {
    for (const std::filesystem::path& candidate : DataFileCandidates(executableDir, fileName)) {
        if (!std::filesystem::exists(candidate)) continue;
        auto loaded = load(candidate);
        if (loaded.fault.empty()) return loaded;
        std::cerr << "orrivane-calc: the " << what << " \"" << candidate.string()
                  << "\" is passed over: " << loaded.fault << '\n';
    }
    return std::nullopt;
}

// The boundary table from the first candidate that loads; not loaded when none does.
BoundaryTable LoadFirstBoundaryCandidate(const std::filesystem::path& executableDir) {
    return LoadFirstCandidate(executableDir, kBoundaryFileName, "boundary file", LoadBoundaryTable)
        .value_or(BoundaryTable{});
}

// The constellation names from the same places as the boundary table, by
// the same rule; none, with a message, when no names file loads.
ConstellationNames LoadNames(const std::filesystem::path& executableDir) {
    std::optional<ConstellationNamesFile> file = LoadFirstCandidate(executableDir, kConstellationNamesFileName,
                                                                    "constellation names file", LoadConstellationNames);
    if (file) return std::move(file->names);
    std::cerr << "orrivane-calc: no constellation names loaded; the constellation's name and genitive stay null\n";
    return {};
}

// False, with a message, when a text for a field holds a line break: a
// text box holds one line.
bool IsOneLine(const std::string& text, const std::string& option) {
    if (text.find_first_of("\r\n") == std::string::npos) return true;
    std::cerr << "orrivane-calc: " << option << " takes one line of text, not " << QuotedText(text) << '\n';
    return false;
}

// The texts --set TextN=TEXT and the friendly options give, the friendly
// options last; nothing, after a message, for a malformed --set or a text
// of more than one line.
std::optional<FieldSettings> OptionSettings(const Options& options) {
    FieldSettings settings;
    for (const std::string& setting : options.settings) {
        const std::size_t equals = setting.find('=');
        const std::optional<int> field = FieldByName(setting.substr(0, equals));
        if (equals == std::string::npos || !field) {
            std::cerr << "orrivane-calc: --set takes TextN=TEXT with N from 1 to 27, not " << QuotedText(setting)
                      << "\n";
            return std::nullopt;
        }
        if (!IsOneLine(setting.substr(equals + 1), "--set")) return std::nullopt;
        settings[*field] = setting.substr(equals + 1);
    }
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        if (!options.friendly[i]) continue;
        if (!IsOneLine(*options.friendly[i], "--" + std::string(kFriendlyNames[i].name))) return std::nullopt;
        settings[kFriendlyNames[i].field] = *options.friendly[i];
    }
    return settings;
}

int RunBatchFile(const std::string& name, unsigned jobs, const BatchSettings& settings) {
    std::ifstream file;
    if (name != "-") {
        if (std::filesystem::is_directory(name)) {
            std::cerr << "orrivane-calc: the batch file \"" << name << "\" is a folder, not a file\n";
            return kExitUsage;
        }
        file.open(name, std::ios::binary);
        if (!file) {
            std::cerr << "orrivane-calc: cannot open the batch file \"" << name << "\"\n";
            return kExitUsage;
        }
    }
    std::istream& in = name == "-" ? std::cin : file;
    try {
        const long long refused =
            jobs == 1 ? RunBatch(in, std::cout, settings) : RunBatchInParallel(in, std::cout, settings, jobs);
        if (refused > 0) {
            std::cerr << "orrivane-calc: " << refused << " row(s) refused; see the error column\n";
            return kExitFailure;
        }
    } catch (const BatchHeaderError& e) {
        std::cerr << "orrivane-calc: " << e.what() << '\n';
        return kExitUsage;
    }
    return 0;
}

// Accepts a whole number of worker threads from 1 to kMostBatchJobs.
CLI::Validator JobsValidator() {
    const std::string wanted = "a whole number of threads from 1 to " + std::to_string(kMostBatchJobs);
    return CLI::Validator(
        [wanted](const std::string& text) {
            unsigned jobs = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
            const bool whole = error == std::errc() && end == text.data() + text.size();
            return whole && jobs >= 1 && jobs <= kMostBatchJobs ? std::string()
                                                                : "takes " + wanted + ", not \"" + text + "\"";
        },
        "1.." + std::to_string(kMostBatchJobs));
}

void AddOptions(CLI::App& app, Options& options) {
    app.add_option("--set", options.settings, "Set a field's text exactly: TextN=TEXT (repeatable)")
        ->allow_extra_args(false)
        ->type_name("TextN=TEXT");
    AddFriendlyOptions(app, options.friendly);
    AddSiteOption(app, options.site);
    app.add_option(
           "--locations", options.locations,
           "Location file for --site and the batch's site column (default: location.dat here, else the shipped sample)")
        ->type_name("FILE");
    app.add_flag("--list-sites", options.listSites, "Print the location file's sites (as JSON with --json)");
    app.add_option("--clock", options.clock, "Fix the clock a date of 0 reads: \"MM-DD-YYYY HH:MM:SS\"");
    app.add_option("--boundaries", options.boundaries,
                   "Constellation boundary file (default: Constell.dat here, else the shipped copy)");
    auto* batchOption =
        app.add_option("--batch", options.batch, "Run one calculation per row of a CSV file (- for standard input)");
    app.add_option("--jobs", options.jobs, "Worker threads for --batch (default: the CPUs this process may use)")
        ->check(JobsValidator())
        ->needs(batchOption);
    auto* fieldsFlag = app.add_flag("--fields", options.fields, "Print the 27 field texts as TextN=<text>");
    app.add_flag("--json", options.json, "Print the fields as JSON objects with the notes; JSON Lines with --batch")
        ->excludes(fieldsFlag);
    app.add_flag("--version", options.version, "Print the program's name and version");
}

// The tool's work, from the command line to the exit status.
int RunTool(int argc, char** argv) {
    CLI::App app{kDescription, "orrivane-calc"};
    Options options;
    AddOptions(app, options);
    NightOptions night;
    const CLI::App* nightCommand = AddNightCommand(app, night);
    try {
        // CLI11 takes the arguments last first.
        std::vector<std::string> arguments = ArgumentsWithEmptyValues(argc, argv);
        std::reverse(arguments.begin(), arguments.end());
        app.parse(arguments);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }
    const std::filesystem::path executableDir = ExecutableDir();
    if (nightCommand->parsed()) return RunNightCommand(night, executableDir, SystemClock(), std::cout, std::cerr);
    if (options.version) {
        std::cout << "orrivane-calc " << ORRIVANE_VERSION << '\n';
        return 0;
    }

    std::optional<SiteFile> siteFile;
    const auto sites = [&]() -> const SiteFile& {
        if (!siteFile) siteFile = LoadSiteFile(options.locations, executableDir);
        return *siteFile;
    };
    try {
        if (options.listSites) {
            options.json ? WriteSiteJson(std::cout, sites()) : WriteSiteTable(std::cout, sites());
            return 0;
        }

        const std::optional<FieldSettings> settings = OptionSettings(options);
        if (!settings) return kExitUsage;
        FieldTexts base = DefaultFieldTexts();
        if (options.site) ApplySite(LookUpSite(sites(), *options.site), base);

        ClockReading fixed;
        if (options.clock && !ParseClockReading(*options.clock, fixed)) {
            std::cerr << "orrivane-calc: --clock takes a real date and time as \"MM-DD-YYYY HH:MM:SS\", not "
                      << QuotedText(*options.clock) << "\n";
            return kExitUsage;
        }
        const std::unique_ptr<Clock> clock = options.clock ? std::unique_ptr<Clock>(std::make_unique<FixedClock>(fixed))
                                                           : std::make_unique<SystemClock>();

        // A named boundary file must load; only without one does the tool
        // fall back on the candidates.
        const BoundaryTable boundaries =
            options.boundaries ? LoadBoundaryTable(*options.boundaries) : LoadFirstBoundaryCandidate(executableDir);
        if (options.boundaries && !boundaries.loaded) {
            std::cerr << "orrivane-calc: --boundaries \"" << *options.boundaries
                      << "\" cannot be read as a boundary table: " << boundaries.fault << '\n';
            return kExitUsage;
        }
        if (!boundaries.loaded) {
            std::cerr << "orrivane-calc: no constellation boundary table loaded; the constellation stays empty\n";
        }
        const ConstellationNames names = options.json ? LoadNames(executableDir) : ConstellationNames{};

        if (options.batch) {
            // Rows typed at a terminal run one at a time, each answered as
            // it is typed; a worker would wait for a block of rows first.
            const bool typed = *options.batch == "-" && isatty(STDIN_FILENO) == 1;
            const unsigned jobs = options.jobs.value_or(typed ? 1U : std::min(UsableCpuCount(), kMostBatchJobs));
            return RunBatchFile(*options.batch, jobs,
                                {base, *settings, *clock, boundaries, names, sites, options.json});
        }

        FieldTexts typed = base;
        ApplyFieldSettings(*settings, typed);
        const ToolRun run = RunWithNotes(typed, settings->contains(kTimeField), *clock, boundaries);
        if (run.outcome.Refused()) {
            std::cerr << "orrivane-calc: " << run.outcome.error << '\n';
            return kExitFailure;
        }
        if (options.json) {
            WriteJson(std::cout, run.outcome.fields, run.notes, names);
        } else if (options.fields) {
            WriteFieldLines(std::cout, run.outcome.fields);
        } else {
            WriteTable(std::cout, run.outcome.fields, run.notes);
        }
    } catch (const SiteLookupError& e) {
        std::cerr << "orrivane-calc: " << e.what() << '\n';
        return kExitUsage;
    }
    return 0;
}

}  // namespace

// Every path's output is flushed and checked at the end; a write that failed
// ends the tool with status 1.  A failure that no part of the tool expected is
// a fault of the tool, reported the same way.  A closed pipe ("| head")
// still ends the tool quietly by SIGPIPE.
int main(int argc, char** argv) {
    // Numbers are written and read the same under every locale; the C
    // library's numeric locale stays "C" all the same.
    std::setlocale(LC_NUMERIC, "C");
    try {
        const int status = RunTool(argc, argv);
        FinishOutput(std::cout);
        return status;
    } catch (const OutputFailure& failure) {
        std::cerr << "orrivane-calc: " << failure.what() << '\n';
    } catch (const std::exception& failure) {
        std::cerr << "orrivane-calc: internal error: " << failure.what() << '\n';
    }
    return kExitFailure;
}
