// orrivane-accuracy: measures how far the legacy results lie from modern
// references over a fixed, seeded grid, and writes the figures: the table
// of results on standard output, or the whole accuracy document and its
// picture of error against year.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include <CLI/CLI.hpp>

#include "accuracy_document.hpp"
#include "error_plot.hpp"
#include "measured_result.hpp"
#include "report_markdown.hpp"
#include "sample_grid.hpp"

namespace {

using namespace orrivane::accuracy;

// The default grid: the one the published figures come from.
constexpr std::uint64_t kDefaultSeed = 20260416;
// Twilight is measured on every tenth observation, so this default gives it 10000.
constexpr int kDefaultSamples = 100000;

// Binary mode keeps line ends as they are in the file; an empty file gives an empty string.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing flushes the buffer, so the test after it also catches a write that fails only at the
    // end, as on a full disk.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Measures the legacy results against ERFA over a fixed, seeded grid.", "orrivane-accuracy"};
    // The defaults must be in place before the options are added, because capture_default_str
    // copies the current values into the help text.
    DocumentFacts facts;
    facts.grid.seed = kDefaultSeed;
    facts.grid.samples = kDefaultSamples;
    std::filesystem::path boundaries;
    std::filesystem::path templateFile;
    std::filesystem::path document;
    std::filesystem::path plot;
    app.add_option("--seed", facts.grid.seed, "seed of the grid")->capture_default_str();
    app.add_option("--samples", facts.grid.samples, "observations in the grid")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--boundaries", boundaries, "the constellation boundary file Constell.dat")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--template", templateFile, "the document's template; with --document")->check(CLI::ExistingFile);
    app.add_option("--document", document, "write the accuracy document here instead of the table to standard output");
    app.add_option("--plot", plot, "write the SVG picture of error against year here");
    app.add_option("--command", facts.command, "the command named in the document as the one that made it");
    app.add_option("--machine", facts.machine, "the machine and libraries named in the document");
    // This returns from main on --help or on arguments that fail a check, so such errors do not
    // reach the catch below.
    CLI11_PARSE(app, argc, argv);
    try {
        const orrivane::BoundaryTable table = orrivane::LoadBoundaryTable(boundaries);
        // Loading reports failure through a flag, which is turned into an exception here so that
        // it ends in the same message and exit code 1 as other errors.
        if (!table.loaded) {
            throw std::runtime_error("the boundary file " + boundaries.string() + " did not load");
        }
        const std::vector<MeasuredResult> results = MeasureAll(MakeGrid(facts.grid), table);
        // The picture comes before the document because it sets facts.plotFile, which is handed on
        // to AccuracyDocument. Only the file name is kept: out/error.svg becomes error.svg.
        if (!plot.empty()) {
            WriteWhole(plot, ErrorByYearSvg(YearPanels(results)));
            facts.plotFile = plot.filename().string();
        }
        if (document.empty()) {
            std::cout << ResultsTable(results);
        } else {
            // The template is optional to the parser, as the table on standard output does not
            // need one, so the pairing is tested here.
            if (templateFile.empty()) {
                throw std::runtime_error("--document needs --template");
            }
            WriteWhole(document, AccuracyDocument(ReadWhole(templateFile), results, facts));
        }
    } catch (const std::exception& e) {
        std::cerr << "orrivane-accuracy: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
