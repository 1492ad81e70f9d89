// What orrivane-calc asks of the chart writer module: one planned night
// drawn to a PNG or SVG file.  Qt-free, so that the tool can include it; the
// tool loads the module only when a chart is asked for, so that its every
// other run starts without the Qt libraries.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "night/night_plan.hpp"

namespace orrivane::chart {

// The size of a chart drawn by the command-line tool, pixels.
inline constexpr int kDefaultChartWidthPx = 1200;
inline constexpr int kDefaultChartHeightPx = 700;
// The smallest chart that is drawn whole, its plot, axes, title and legend
// in place; the largest side.
inline constexpr int kSmallestChartWidthPx = 400;
inline constexpr int kSmallestChartHeightPx = 300;
inline constexpr int kLargestChartSidePx = 10000;

// The most target curves a chart draws at once.
inline constexpr std::size_t kMostDrawnTargets = 10;

// The targets a chart draws of those chosen (places in plan.targets, in
// drawing order): the first kMostDrawnTargets of them.
inline std::vector<std::size_t> ChartedTargets(const std::vector<std::size_t>& chosen) {
    return {chosen.begin(), chosen.begin() + static_cast<std::ptrdiff_t>(std::min(chosen.size(), kMostDrawnTargets))};
}

struct NightChartJob {
    const night::NightPlan* plan = nullptr;
    std::vector<std::size_t> drawn;  // places in plan->targets of the targets drawn, in drawing order
    std::string path;                // ends in .png or .svg
    int widthPx = kDefaultChartWidthPx;
    int heightPx = kDefaultChartHeightPx;
};

// The module's entry point: draws the job's chart offscreen and writes it;
// false with the reason in *error when the file could not be written (no
// file is then left behind).
using WriteNightChartFunction = bool (*)(const NightChartJob* job, std::string* error);
inline constexpr const char* kWriteNightChartSymbol = "OrrivaneWriteNightChart";
inline constexpr const char* kChartWriterModuleName = "orrivane_chart_writer.so";

}  // namespace orrivane::chart
