// orrivane-calc night --chart FILE and --chart-size WxH: the night's chart
// drawn by the chart writer module, which the tool loads only for a chart,
// so that its other runs start without the Qt libraries.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "chart/night_chart_job.hpp"
#include "chart/nights_chart_job.hpp"
#include "night/night_calendar.hpp"
#include "night/plan_night.hpp"

namespace orrivane {

// --chart FILE.png|FILE.svg and --chart-size WxH as typed.
struct NightChartOptions {
    std::optional<std::string> path;
    std::optional<std::string> size;  // the default size when not given
};

// Adds --chart and --chart-size to the night or nights subcommand; a name that ends
// neither in .png nor in .svg, or a malformed size, is a usage error.  In
// builds without Qt it adds nothing.
void AddNightChartOptions(CLI::App& night, NightChartOptions& options);

// The help's worked examples of --chart, each a line saying what it does
// and a command line, ending in a line break; none in builds without Qt.
std::string NightChartExamples();

// When --chart was given, collects from the planner the reports and
// samples of the first ten of the chosen targets (places in the request's
// targets), draws their chart and writes it.  Throws ChartWriteError when
// it cannot.
void DrawNightChartIfAsked(const NightChartOptions& options, const night::NightPlanner& planner,
                           const std::vector<std::size_t>& chosen, const std::filesystem::path& executableDir);

// When --chart was given, draws the observability chart of a calendar's
// nights and writes it.  Throws ChartWriteError when it cannot.
void DrawNightsChart(const NightChartOptions& options, const std::vector<night::CalendarNight>& nights,
                     const night::CalendarSettings& settings, const std::filesystem::path& executableDir);

// A chart's size in pixels.
struct ChartSize {
    int width = chart::kDefaultChartWidthPx;
    int height = chart::kDefaultChartHeightPx;
};

// "1200x700" as a size; none unless both are whole numbers joined by "x",
// from the smallest chart that can be drawn, 400x300, to 10000x10000.
std::optional<ChartSize> ParseChartSize(std::string_view text);

// A chart that could not be drawn or written; what() names the file and the
// reason.
class ChartWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orrivane
