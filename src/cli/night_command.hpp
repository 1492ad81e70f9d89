// orrivane-calc night: the night planner from the command line.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "cli/night_chart_option.hpp"
#include "cli/night_site_options.hpp"
#include "clock/clock.hpp"
#include "night/night_request.hpp"

namespace orrivane {

// The options of the night subcommand, as typed.
struct NightOptions {
    NightSiteOptions where;  // the site and the targets
    double stepMinutes = night::kDefaultStepMinutes;
    bool json = false;
    bool csv = false;
    NightChartOptions chart;  // --chart and --chart-size, in builds with Qt
};

// Adds the "night" subcommand and its options to the tool.
CLI::App* AddNightCommand(CLI::App& app, NightOptions& options);

// Plans the night, draws its chart when --chart asks for one, and writes
// the summary, JSON or CSV to `out`; a date of 0 without --clock plans the
// clock's present instant.  Returns the exit status: 0; 1 with a message on
// `err` when the chart cannot be written; or 2 with a message naming the
// option for bad input.
int RunNightCommand(const NightOptions& options, const std::filesystem::path& executableDir, const Clock& clock,
                    std::ostream& out, std::ostream& err);

}  // namespace orrivane
