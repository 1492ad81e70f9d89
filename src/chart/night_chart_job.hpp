// What orrivane-calc asks of the chart writer module: one planned night
// drawn to a PNG or SVG file.  Qt-free, so that the tool can include it; the
// tool loads the module only when a chart is asked for, so that its every
// other run starts without the Qt libraries.
#pragma once

#include <string>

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

struct NightChartJob {
    const night::NightPlan* plan = nullptr;
    std::string path;  // ends in .png or .svg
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
