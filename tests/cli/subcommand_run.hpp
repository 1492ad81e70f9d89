// orrivane-calc's night and nights parsed and run in the process, at a fixed
// present instant, for the tests of both subcommands.
#pragma once

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/night_command.hpp"
#include "cli/nights_command.hpp"
#include "command_result.hpp"
#include "support/test_clock.hpp"

namespace orrivane {

// Parses the arguments after the subcommand `name` as the tool does, the
// subcommand added by `add`, then runs it by `run` with the clock kTestClock
// and the shipped data.  Arguments the parser refuses throw CLI::ParseError.
template <typename Options>
CommandResult RunSubcommand(const char* name, CLI::App* (*add)(CLI::App&, Options&),
                            int (*run)(const Options&, const std::filesystem::path&, const Clock&, std::ostream&,
                                       std::ostream&),
                            std::vector<std::string> arguments) {
    CLI::App app{"test", "orrivane-calc"};
    Options options;
    add(app, options);
    arguments.insert(arguments.begin(), name);
    std::reverse(arguments.begin(), arguments.end());
    app.parse(arguments);
    std::ostringstream out, err;
    CommandResult result;
    result.status = run(options, ORRIVANE_DATA_DIR, kTestClock, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

// orrivane-calc night with the arguments after "night".
inline CommandResult RunNight(std::vector<std::string> arguments) {
    return RunSubcommand<NightOptions>("night", AddNightCommand, RunNightCommand, std::move(arguments));
}

// orrivane-calc nights with the arguments after "nights".
inline CommandResult RunNights(std::vector<std::string> arguments) {
    return RunSubcommand<NightsOptions>("nights", AddNightsCommand, RunNightsCommand, std::move(arguments));
}

}  // namespace orrivane
