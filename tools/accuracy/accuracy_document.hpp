// The accuracy document: a markdown template whose placeholders are
// replaced by the figures, and the panels of its picture.
#pragma once

#include <string>
#include <vector>

#include "error_plot.hpp"
#include "measured_result.hpp"
#include "sample_grid.hpp"

namespace orrivane::accuracy {

// What the document says about how its figures were made.
struct DocumentFacts {
    GridSettings grid;
    std::string command;   // the command that made the document ("scripts/accuracy")
    std::string machine;   // the machine and libraries it ran with
    std::string plotFile;  // the picture's file name, beside the document
};

// The template with every @COMMAND@, @SEED@, @SAMPLES@, @MACHINE@, @PLOT@,
// @CLAIMS_TABLE@ and @RESULTS_TABLE@ replaced; throws std::invalid_argument
// when a placeholder is missing from the template.
std::string AccuracyDocument(const std::string& templateText, const std::vector<MeasuredResult>& results,
                             const DocumentFacts& facts);

// The panels of error against year: the results whose growth a picture
// shows best, each with the bound help page 3 claims for it.
std::vector<PlotPanel> YearPanels(const std::vector<MeasuredResult>& results);

}  // namespace orrivane::accuracy
