// orrivane-calc night: the night planner from the command line.
#pragma once

#include <CLI/CLI.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "cli/field_names.hpp"

namespace orrivane {

// The options of the night subcommand, as typed.
struct NightOptions {
    std::array<std::optional<std::string>, kFriendlyNames.size()> friendly;  // --longitude ... --twilight
    std::optional<std::string> site;
    std::optional<std::string> locations;
    std::optional<std::string> tz;
    std::optional<std::string> targets;
    std::optional<std::string> clock;
    double heightM = 0.0;
    double stepMinutes = 10.0;
    double minAltitudeDeg = 30.0;
    bool json = false;
    bool csv = false;
};

// Adds the "night" subcommand and its options to the tool.
CLI::App* AddNightCommand(CLI::App& app, NightOptions& options);

// Plans the night and writes the summary, JSON or CSV to `out`.  Returns
// the exit status: 0, or 2 with a message naming the option on `err` for
// bad input.
int RunNightCommand(const NightOptions& options, const std::filesystem::path& executableDir, std::ostream& out,
                    std::ostream& err);

}  // namespace orrivane
