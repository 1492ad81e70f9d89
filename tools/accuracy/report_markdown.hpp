// The figures as markdown: the table of results and the help page's claims
// beside what was measured.
#pragma once

#include <string>
#include <vector>

#include "measured_result.hpp"

namespace orrivane::accuracy {

// One row a result: result, reference, case, unit, median, 99th
// percentile, maximum, where the maximum occurs, the maxima by distance
// from 2000, and what was counted apart.
std::string ResultsTable(const std::vector<MeasuredResult>& results);

// One markdown table row of cells, bars in a cell escaped.
std::string MarkdownRow(const std::vector<std::string>& cells);

// A figure of a table, with three significant digits or at least the
// decimals that show it ("0.214", "12.3", "1534").
std::string Figure(double value);

}  // namespace orrivane::accuracy
