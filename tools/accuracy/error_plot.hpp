// An SVG picture of error against year: one small panel a result, with the
// largest and the median error of each five-year bin and the help page's
// claimed bound as a dashed line.
#pragma once

#include <string>
#include <vector>

#include "error_series.hpp"

namespace orrivane::accuracy {

struct PlotPanel {
    std::string title;   // "New Declination, 2000.0 to date"
    std::string unit;    // unit of the errors, shown on the vertical axis
    ErrorSeries series;  // errors with the years they belong to, 1900 to 2100
    double claim;        // the claimed bound in the same unit; 0 for none
};

// The whole SVG document, panels two to a row.
std::string ErrorByYearSvg(const std::vector<PlotPanel>& panels);

}  // namespace orrivane::accuracy
