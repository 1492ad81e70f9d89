// orrivane-calc: the calculation run of the desktop program, from the
// command line, for one observation or a batch of them.

#include <CLI/CLI.hpp>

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
#include "numeric/quoted_text.hpp"
#include "cli/batch.hpp"
#include "cli/boundary_file.hpp"
#include "cli/checked_output.hpp"
#include "cli/field_names.hpp"
#include "cli/reports.hpp"
#include "coords/boundary_table.hpp"

namespace {

using namespace orrivane;

constexpr int kExitRefused = 1;
constexpr int kExitUsage = 2;

constexpr const char* kDescription =
    "Runs the Orrivane calculation: precessed coordinates, Julian Date, heliocentric correction, "
    "sidereal time, azimuth, zenith angle, air mass, hour angle, constellation, galactic coordinates, "
    "the sun's place, dusk and dawn.\n\n"
    "Inputs start from the main window's default texts; options change them. Angles and times are "
    "packed sexagesimal (D.MMSS, H.MMSS), the date YYYY.MMDD (0 = the clock's date and time), the "
    "new epoch 0 = the epoch of the date.\n\n"
    "--batch FILE reads a CSV file whose header names fields (Text1..Text27 or location, longitude, "
    "latitude, zone, date, time, ra, dec, epoch, new-epoch, twilight); each row is one run from the "
    "defaults, the command line's settings and that row's values. It writes CSV: the 27 texts after "
    "each run and an error column; a refused row keeps its texts and carries its message.\n\n"
    "Exit status: 0 success; 1 a run (or any batch row) was refused, or the output could not be written; "
    "2 usage error.";

std::filesystem::path ExecutableDir() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// The boundary table from the first candidate that loads.  A candidate that
// is there but does not load (an empty Constell.dat in the working folder)
// is reported and passed over for the next.
BoundaryTable LoadFirstBoundaryCandidate() {
    for (const std::filesystem::path& candidate : BoundaryFileCandidates(ExecutableDir())) {
        if (!std::filesystem::exists(candidate)) continue;
        BoundaryTable table = LoadBoundaryTable(candidate);
        if (table.loaded) return table;
        std::cerr << "orrivane-calc: the boundary file " << QuotedText(candidate.string())
                  << " is passed over: " << table.fault << '\n';
    }
    return {};
}

struct Options {
    std::vector<std::string> settings;
    std::array<std::optional<std::string>, kFriendlyNames.size()> friendly;
    std::optional<std::string> clock;
    std::optional<std::string> boundaries;
    std::optional<std::string> batch;
    bool fields = false;
    bool json = false;
};

// False, with a message, when a text for a field holds a line break: a
// text box holds one line.
bool IsOneLine(const std::string& text, const std::string& option) {
    if (text.find_first_of("\r\n") == std::string::npos) return true;
    std::cerr << "orrivane-calc: " << option << " takes one line of text, not " << QuotedText(text) << '\n';
    return false;
}

// Applies --set TextN=TEXT and the friendly options to the default texts.
bool ApplySettings(const Options& options, FieldTexts& texts) {
    for (const std::string& setting : options.settings) {
        const std::size_t equals = setting.find('=');
        const std::optional<int> field = FieldByName(setting.substr(0, equals));
        if (equals == std::string::npos || !field) {
            std::cerr << "orrivane-calc: --set takes TextN=TEXT with N from 1 to 27, not " << QuotedText(setting) << "\n";
            return false;
        }
        if (!IsOneLine(setting.substr(equals + 1), "--set")) return false;
        texts[*field] = setting.substr(equals + 1);
    }
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        if (!options.friendly[i]) continue;
        if (!IsOneLine(*options.friendly[i], "--" + std::string(kFriendlyNames[i].name))) return false;
        texts[kFriendlyNames[i].field] = *options.friendly[i];
    }
    return true;
}

int RunBatchFile(const std::string& name, const FieldTexts& base, const Clock& clock, const BoundaryTable& boundaries) {
    std::ifstream file;
    if (name != "-") {
        if (std::filesystem::is_directory(name)) {
            std::cerr << "orrivane-calc: the batch file " << QuotedText(name) << " is a folder, not a file\n";
            return kExitUsage;
        }
        file.open(name, std::ios::binary);
        if (!file) {
            std::cerr << "orrivane-calc: cannot open the batch file " << QuotedText(name) << "\n";
            return kExitUsage;
        }
    }
    std::istream& in = name == "-" ? std::cin : file;
    try {
        const long long refused = RunBatch(in, std::cout, base, clock, boundaries);
        if (refused > 0) {
            std::cerr << "orrivane-calc: " << refused << " row(s) refused; see the error column\n";
            return kExitRefused;
        }
    } catch (const BatchHeaderError& e) {
        std::cerr << "orrivane-calc: " << e.what() << '\n';
        return kExitUsage;
    }
    return 0;
}

// The tool's work, from the command line to the exit status.
int RunTool(int argc, char** argv) {
    CLI::App app{kDescription, "orrivane-calc"};
    Options options;
    app.add_option("--set", options.settings, "Set a field's text exactly: TextN=TEXT (repeatable)")->expected(1);
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        const int field = kFriendlyNames[i].field;
        app.add_option("--" + std::string(kFriendlyNames[i].name), options.friendly[i],
                       std::string(FieldCaption(field)) + " (" + FieldName(field) + ")");
    }
    app.add_option("--clock", options.clock, "Fix the clock a date of 0 reads: \"MM-DD-YYYY HH:MM:SS\"");
    app.add_option("--boundaries", options.boundaries, "Constellation boundary file (default: Constell.dat here, else the shipped copy)");
    app.add_option("--batch", options.batch, "Run one calculation per row of a CSV file (- for standard input)");
    auto* fieldsFlag = app.add_flag("--fields", options.fields, "Print the 27 field texts as TextN=<text>");
    app.add_flag("--json", options.json, "Print the 27 field texts and captions as JSON")->excludes(fieldsFlag);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }

    FieldTexts texts = DefaultFieldTexts();
    if (!ApplySettings(options, texts)) return kExitUsage;

    ClockReading fixed;
    if (options.clock && !ParseClockReading(*options.clock, fixed)) {
        std::cerr << "orrivane-calc: --clock takes a real date and time as \"MM-DD-YYYY HH:MM:SS\", not "
                  << QuotedText(*options.clock) << "\n";
        return kExitUsage;
    }
    const std::unique_ptr<Clock> clock =
        options.clock ? std::unique_ptr<Clock>(std::make_unique<FixedClock>(fixed)) : std::make_unique<SystemClock>();

    // A named boundary file must load; only without one does the tool fall
    // back on the candidates.
    const BoundaryTable boundaries = options.boundaries ? LoadBoundaryTable(*options.boundaries) : LoadFirstBoundaryCandidate();
    if (options.boundaries && !boundaries.loaded) {
        std::cerr << "orrivane-calc: --boundaries " << QuotedText(*options.boundaries)
                  << " cannot be read as a boundary table: " << boundaries.fault << '\n';
        return kExitUsage;
    }
    if (!boundaries.loaded) {
        std::cerr << "orrivane-calc: no constellation boundary table loaded; the constellation stays empty\n";
    }

    if (options.batch) return RunBatchFile(*options.batch, texts, *clock, boundaries);

    const RunOutcome outcome = Calculate(texts, *clock, boundaries);
    if (outcome.Refused()) {
        std::cerr << "orrivane-calc: " << outcome.error << '\n';
        return kExitRefused;
    }
    if (options.json) {
        WriteJson(std::cout, outcome.fields);
    } else if (options.fields) {
        WriteFieldLines(std::cout, outcome.fields);
    } else {
        WriteTable(std::cout, outcome.fields);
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
    return kExitRefused;
}
