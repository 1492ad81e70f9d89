// What orrivane-calc asks of the chart writer module for a calendar: the
// observability chart of its nights drawn to a PNG or SVG file.  Qt-free,
// so that the tool can include it.
#pragma once

#include <string>
#include <vector>

#include "chart/night_chart_job.hpp"
#include "night/night_calendar.hpp"

namespace orrivane::chart {

struct NightsChartJob {
    const std::vector<night::CalendarNight>* nights = nullptr;  // in time order
    const night::CalendarSettings* settings = nullptr;
    std::string path;  // ends in .png or .svg
    int widthPx = kDefaultChartWidthPx;
    int heightPx = kDefaultChartHeightPx;
};

// The module's entry point: draws the job's chart offscreen and writes it;
// false with the reason in *error when the file could not be written.
using WriteNightsChartFunction = bool (*)(const NightsChartJob* job, std::string* error);
inline constexpr const char* kWriteNightsChartSymbol = "OrrivaneWriteNightsChart";

}  // namespace orrivane::chart
