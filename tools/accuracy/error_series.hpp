// The errors of one result over the grid, and their summary: median, 99th
// percentile, maximum with where it occurs, and the maxima in bands of
// distance in years from 2000.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace orrivane::accuracy {

// Upper ends of the distance bands, years from 2000: 0-25, 25-50, 50-75, 75-100.
inline constexpr std::array<double, 4> kDistanceBands = {25.0, 50.0, 75.0, 100.0};

// One measured error: its size (in the unit of its series, never negative),
// the year it belongs to and that year's distance from 2000.
struct ErrorPoint {
    double error;
    double year;
    double distance;
};

// The errors of one result; where holds a description of the observation
// with the largest error so far.
struct ErrorSeries {
    std::vector<ErrorPoint> points;
    std::string where;
    double largest = -1;  // the largest error so far; -1 before the first
};

// Adds |error| for the year (years) to the series; describe is called only
// when the error is the largest so far, to say where it occurs.
void AddError(ErrorSeries& series, double error, double year, const std::function<std::string()>& describe);

// The summary of a series; every figure 0 for an empty one.
struct ErrorSummary {
    std::size_t count = 0;
    double median = 0;
    double percentile99 = 0;
    double maximum = 0;
    std::string where;
    std::array<double, kDistanceBands.size()> bandMaximum{};  // per band of kDistanceBands
};

ErrorSummary Summarize(const ErrorSeries& series);

// The largest distance from 2000, years, up to which every error of the
// series stays below bound: the distance of the nearest error at or above
// it (so a claim holds strictly inside it), 100 when none reaches it, and 0
// when no error was measured closer to 2000 than that nearest one (as for
// a case that lies wholly at one distance).
double SpanBelow(const ErrorSeries& series, double bound);

}  // namespace orrivane::accuracy
