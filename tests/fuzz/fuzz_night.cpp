// Fuzzes orrivane-calc night as the tool parses and runs it.  The input is
// the command line after "night", its arguments split on the unit separator
// byte 0x1F; after a record separator byte 0x1E, the rest is a targets file,
// written to a scratch file and read through --targets.  The fuzzed
// arguments name no file to read (--locations and --targets are dropped):
// the sites come from the shipped sample.  The present instant is a fixed
// one.
//
// A run ends in status 0 with a report, or in status 2 with a message that
// names an option and no report; any other outcome, and any exception that
// leaves the command, is a fault.  A JSON report parses; a summary holds no
// control character but its line ends, whatever the names hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_status.hpp"
#include "cli/night_command.hpp"
#include "clock/clock.hpp"
#include "fuzz_check.hpp"
#include "fuzz_input_file.hpp"

namespace {

using orrivane::fuzz::Check;

constexpr char kArgumentSeparator = '\x1f';
constexpr char kTargetsFileMark = '\x1e';
constexpr std::string_view kMessageStart = "orrivane-calc night: ";
constexpr std::string_view kOptionStart = "orrivane-calc night: --";

std::vector<std::string> ArgumentsFromInput(std::string_view input) {
    std::vector<std::string> arguments{"night"};
    while (!input.empty()) {
        const std::size_t end = input.find(kArgumentSeparator);
        arguments.emplace_back(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return arguments;
}

// Whether a summary shows only what prints: no control character but the
// line ends.
bool ShowsOnlyPrintable(const std::string& summary) {
    return std::none_of(summary.begin(), summary.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c != '\n' && (byte < 0x20 || byte == 0x7F);
    });
}

void CheckRun(const orrivane::NightOptions& options, int status, const std::string& out, const std::string& err) {
    Check(status == 0 || status == orrivane::kExitUsage);
    if (status == orrivane::kExitUsage) {
        Check(out.empty());
        Check(err.starts_with(kOptionStart));
        return;
    }
    Check(!out.empty());
    Check(err.empty() || err.starts_with(kMessageStart));
    if (options.json) {
        Check(nlohmann::json::accept(out));
    } else if (!options.csv) {
        Check(ShowsOnlyPrintable(out));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t mark = input.find(kTargetsFileMark);
    CLI::App app{"fuzz", "orrivane-calc"};
    orrivane::NightOptions options;
    orrivane::AddNightCommand(app, options);
    std::vector<std::string> arguments = ArgumentsFromInput(input.substr(0, mark));
    // CLI11 takes the arguments last first.
    std::reverse(arguments.begin(), arguments.end());
    try {
        app.parse(arguments);
    } catch (const CLI::ParseError&) {
        return 0;  // a usage error of the parser, before the command runs
    }
    options.where.locations.reset();
    options.where.targets.reset();
    if (mark != std::string_view::npos) {
        static const std::filesystem::path targets = orrivane::fuzz::ScratchFile("targets.csv");
        orrivane::fuzz::WriteInput(targets, data + mark + 1, size - mark - 1);
        options.where.targets = targets.string();
    }
    std::ostringstream out;
    std::ostringstream err;
    static const orrivane::FixedClock clock({2024, 3, 5, 21, 5, 34});
    const int status = orrivane::RunNightCommand(options, ORRIVANE_DATA_DIR, clock, out, err);
    CheckRun(options, status, out.str(), err.str());
    return 0;
}
