// orrivane-calc without Qt: the night and nights subcommands have no --chart.
#include "cli/night_chart_option.hpp"

namespace orrivane {

void AddNightChartOptions(CLI::App&, NightChartOptions&) {}

std::string NightChartExamples() { return ""; }

void DrawNightChartIfAsked(const NightChartOptions&, const night::NightPlanner&, const std::vector<std::size_t>&,
                           const std::filesystem::path&) {}

void DrawNightsChart(const NightChartOptions&, const std::vector<night::CalendarNight>&, const night::CalendarSettings&,
                     const std::filesystem::path&) {}

}  // namespace orrivane
