// orrivane-calc nights: a calendar of nights from the command line.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "cli/night_chart_option.hpp"
#include "cli/night_site_options.hpp"
#include "clock/clock.hpp"
#include "night/night_plan.hpp"

namespace orrivane {

inline constexpr double kDefaultMinHours = 1.0;

// The options of the nights subcommand, as typed.
struct NightsOptions {
    NightSiteOptions where;               // the site and the targets, as for night
    std::optional<std::string> from, to;  // YYYY.MMDD, evening dates
    std::optional<std::string> month;     // YYYY.MM
    std::optional<std::string> year;      // YYYY
    std::optional<std::string> summary;   // "month"
    double minHours = kDefaultMinHours;
    std::optional<unsigned> jobs;
    bool json = false;
    bool csv = false;
    NightChartOptions chart;  // --chart and --chart-size, in builds with Qt
};

// Adds the "nights" subcommand and its options to the tool.
CLI::App* AddNightsCommand(CLI::App& app, NightsOptions& options);

// The first and last evening dates the options name; nothing when they
// name none or a text is not a date of its form.
struct EveningRange {
    night::NightDate first, last;
};

// "2024.0305" as a date, "2024.03" as a month's first and last dates,
// "2024" as a year's; nothing for any other text or a date the calendar
// lacks.
std::optional<night::NightDate> ParseEveningDate(const std::string& text);
std::optional<EveningRange> ParseMonthRange(const std::string& text);
std::optional<EveningRange> ParseYearRange(const std::string& text);

// Plans the nights and writes the table, CSV or JSON to `out` night by
// night, on --jobs threads (default: the CPUs this process may use).
// With --chart the observability chart of the nights is drawn once they
// are written (the nights are kept for it).  Returns the exit status: 0; 1
// with a message when the chart cannot be written; or 2 with a message
// naming the option for bad input.
int RunNightsCommand(const NightsOptions& options, const std::filesystem::path& executableDir, const Clock& clock,
                     std::ostream& out, std::ostream& err);

}  // namespace orrivane
