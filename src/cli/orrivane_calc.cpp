// orrivane-calc: the calculation run of the desktop program, from the
// command line, for one observation or a batch of them.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <clocale>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/calculation_options.hpp"
#include "cli/checked_output.hpp"
#include "cli/exit_status.hpp"
#include "cli/find_command.hpp"
#include "cli/night_command.hpp"
#include "cli/nights_command.hpp"
#include "cli/tool_run.hpp"
#include "install/install_layout.hpp"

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
    "--object NAME fills RIGHT ASCENSION, DECLINATION and ABOVE EPOCH (2000) with the place of a catalogue "
    "object (M31, NGC 7000, Vega, alpha Cen, HR 7001), a star's carried along its proper motion to the "
    "observation date (in a batch, each row's), or of the Moon or a planet at the run's instant, with a note that "
    "it moves; a name several stars share takes the brightest, with a note naming the others; a field option "
    "typed beside it wins. \"orrivane-calc find TEXT\" lists what a name "
    "stands for.\n\n"
    "--batch FILE reads a CSV file whose header names fields (Text1..Text27 or location, longitude, "
    "latitude, zone, date, time, ra, dec, epoch, new-epoch, twilight) and optionally site and object (a "
    "catalogue name, filling ra, dec and epoch with the precedence of site); each row is "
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

// The tool's work, from the command line to the exit status.
int RunTool(int argc, char** argv) {
    CLI::App app{kDescription, "orrivane-calc"};
    CalculationOptions options;
    AddCalculationOptions(app, options);
    NightOptions night;
    const CLI::App* nightCommand = AddNightCommand(app, night);
    FindOptions find;
    const CLI::App* findCommand = AddFindCommand(app, find);
    NightsOptions nights;
    const CLI::App* nightsCommand = AddNightsCommand(app, nights);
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
    if (findCommand->parsed()) return RunFindCommand(find, executableDir, std::cout, std::cerr);
    if (nightsCommand->parsed()) return RunNightsCommand(nights, executableDir, SystemClock(), std::cout, std::cerr);
    if (options.version) {
        std::cout << "orrivane-calc " << ORRIVANE_VERSION << '\n';
        return 0;
    }
    return RunCalculationCommand(options, executableDir, std::cout, std::cerr);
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
