/*
 * Builds the results table as one string: ResultsTable summarizes the series of each result, turns
 * the numbers into text with Figure and hands the cells to MarkdownRow, which escapes and joins
 * them. Header, separator and data rows must keep the same column order.
 */
#include "report_markdown.hpp"

#include <cmath>

#include "numeric/fixed_point_text.hpp"

namespace orrivane::accuracy {

namespace {

constexpr int kSignificantDigits = 3;

// A cell of a markdown table: the text with its bars escaped.
std::string Cell(const std::string& text) {
    std::string cell;
    for (char c : text) {
        if (c == '|') {
            cell += '\\';
        }
        cell += c;
    }
    return cell;
}

}  // namespace

std::string MarkdownRow(const std::vector<std::string>& cells) {
    std::string row = "|";
    for (const std::string& c : cells) {
        row += " " + Cell(c) + " |";
    }
    return row + "\n";
}

std::string Figure(double value) {
    // Zero has no finite logarithm, so it must return before the magnitude is computed.
    if (value == 0.0) {
        return "0";
    }
    // The power of ten of the leading digit sets the decimals: 0.214 has magnitude -1 and gets 3,
    // while 1534 has magnitude 3 and gets 0, keeping all its whole digits.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, kSignificantDigits - 1 - magnitude);
    return FixedPointText(value, decimals);
}

std::string ResultsTable(const std::vector<MeasuredResult>& results) {
    std::string table =
        MarkdownRow({"Result", "Reference", "Case", "Unit", "Median", "99th percentile", "Maximum", "Maximum at",
                     "Max, 0-25 y from 2000", "25-50 y", "50-75 y", "75-100 y", "Samples", "Note"});
    table += MarkdownRow(
        {"---", "---", "---", "---", "---:", "---:", "---:", "---", "---:", "---:", "---:", "---:", "---:", "---"});
    for (const MeasuredResult& r : results) {
        const ErrorSummary s = Summarize(r.series);
        std::vector<std::string> cells = {
            r.result,          r.reference, r.cases, r.unit, Figure(s.median), Figure(s.percentile99),
            Figure(s.maximum), s.where};
        // The header names four bands, so bandMaximum must hold four values, nearest to 2000
        // first, or the later cells shift.
        for (double band : s.bandMaximum) {
            cells.push_back(Figure(band));
        }
        cells.push_back(std::to_string(s.count));
        std::string note = r.note;
        if (r.countedApart > 0) {
            // The separator appears only after an existing note, so an empty one starts directly
            // with the count.
            note +=
                (note.empty() ? "" : "; ") + std::to_string(r.countedApart) + " counted apart: " + r.countedApartWhy;
        }
        cells.push_back(note);
        table += MarkdownRow(cells);
    }
    return table;
}

}  // namespace orrivane::accuracy
