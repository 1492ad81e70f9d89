/*
 * Draws error against year as one SVG text, built by appending strings. ErrorByYearSvg lays down
 * the background and the legend, then gives each panel a cell in a grid and has PanelDrawing fill
 * it. For a panel, the points are first reduced to bins, the largest bin or the claim then sets
 * the vertical scale, and the frame and lines are drawn last with that one scale. The layout
 * constants are shared by all of these steps, so the legend, frames and curves move together when
 * one of them changes.
 */
#include "error_plot.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "numeric/fixed_point_text.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

namespace {

// The grid's span of years should be a whole multiple of this, since Bin drops a fraction when it
// counts the bins: 200 years give 40.
constexpr double kBinYears = 5.0;
constexpr int kColumns = 2;

// Sizes in SVG pixels.
constexpr double kPanelWidth = 400.0;
constexpr double kPanelHeight = 230.0;
// The four margins are taken off the panel's size, which leaves a plot area of 310 by 166 pixels.
constexpr double kLeft = 66.0;  // room for the vertical axis labels
constexpr double kRight = 24.0;
constexpr double kTop = 30.0;     // room for the title
constexpr double kBottom = 34.0;  // room for the years
constexpr double kLegendHeight = 34.0;
constexpr double kLegendLeft = 20.0;
// Entries start at 20, 275 and 530 pixels, so the third still has 270 pixels before the right edge
// of an 800 pixel picture.
constexpr double kLegendSpacing = 255.0;
constexpr int kYTicksWanted = 4;
// Keeps the highest curve or claim off the upper edge of the frame.
constexpr double kHeadroom = 1.1;

constexpr const char* kMaximumColour = "#b2182b";
constexpr const char* kMedianColour = "#2166ac";
constexpr const char* kClaimColour = "#555555";

// Largest and median error of each five-year bin; bins without errors are 0.
struct BinnedErrors {
    std::vector<double> maximum;
    std::vector<double> median;
};

// Sorts the errors into bins by year first, because a median needs all the values of its bin at
// once. The points may come in any order.
BinnedErrors Bin(const ErrorSeries& series) {
    const auto bins = static_cast<std::size_t>((kLastGridYear - kFirstGridYear) / kBinYears);
    std::vector<std::vector<double>> errors(bins);
    for (const ErrorPoint& p : series.points) {
        // The last year of the grid would give an index one past the end. Taking 1e-9 off the
        // upper limit puts 2100 at an offset just under 200, and so in bin 39; 1907.3 has offset
        // 7.3 and goes to bin 1.
        const double offset = std::clamp(p.year - kFirstGridYear, 0.0, kLastGridYear - kFirstGridYear - 1e-9);
        errors[static_cast<std::size_t>(offset / kBinYears)].push_back(p.error);
    }
    BinnedErrors binned{std::vector<double>(bins, 0.0), std::vector<double>(bins, 0.0)};
    for (std::size_t i = 0; i < bins; ++i) {
        std::vector<double>& e = errors[i];
        if (e.empty()) {
            continue;
        }
        std::sort(e.begin(), e.end());
        binned.maximum[i] = e.back();
        // With an even count this is the upper of the two middle values: of four errors it takes
        // the third. Summarize takes the second, so the two medians can differ slightly.
        binned.median[i] = e[e.size() / 2];
    }
    return binned;
}

// A tick step of 1, 2 or 5 times a power of ten that splits top into about
// kYTicksWanted parts.
double TickStep(double top) {
    // The top must be above 0, as the logarithm below has no finite value otherwise. For a top of
    // 0.22 the rough step is 0.055 and the power 0.01; 0.01, 0.02 and 0.05 are all too small, so
    // the step becomes 0.1.
    const double rough = top / kYTicksWanted;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) {
            return factor * power;
        }
    }
    // Reached when the rough step lies between 5 and 10 times the power.
    return 10.0 * power;
}

// Decimals that show a tick step.
int TickDecimals(double step) { return std::max(0, -static_cast<int>(std::floor(std::log10(step)))); }

std::string Number(double value) { return FixedPointText(value, 1); }

// One panel whose top left corner is at (x0, y0).
class PanelDrawing {
public:
    // Keeps a reference to the panel, which must outlive the drawing.
    PanelDrawing(const PlotPanel& panel, double x0, double y0) : panel_(panel), x0_(x0), y0_(y0) {}

    std::string Svg() const {
        const BinnedErrors binned = Bin(panel_.series);
        // The claim takes part so that its dashed line stays inside the frame even when the errors
        // are far smaller.
        const double highest = std::max(*std::max_element(binned.maximum.begin(), binned.maximum.end()), panel_.claim);
        // When the errors and the claim are all 0, a height of 1 stands in, which keeps TickStep
        // and the division in Y away from zero.
        const double step = TickStep(highest > 0 ? highest * kHeadroom : 1.0);
        // Rounds up to a whole number of steps so that the uppermost tick falls on the frame. A
        // highest value of 7 gives 7.7 with headroom, a step of 2 and a top of 8.
        const double top = step * std::ceil((highest > 0 ? highest * kHeadroom : 1.0) / step);
        std::string svg = Frame(top, step);
        if (panel_.claim > 0) {
            svg += "<line x1=\"" + Number(X(kFirstGridYear)) + "\" y1=\"" + Number(Y(panel_.claim, top)) + "\" x2=\"" +
                   Number(X(kLastGridYear)) + "\" y2=\"" + Number(Y(panel_.claim, top)) + "\" stroke=\"" +
                   kClaimColour + "\" stroke-dasharray=\"6 4\"/>\n";
        }
        // Later elements cover earlier ones in SVG, so the maximum stays visible where it meets
        // the median.
        svg += Polyline(binned.median, top, kMedianColour);
        svg += Polyline(binned.maximum, top, kMaximumColour);
        return svg;
    }

private:
    double X(double year) const {
        return x0_ + kLeft +
               (year - kFirstGridYear) / (kLastGridYear - kFirstGridYear) * (kPanelWidth - kLeft - kRight);
    }
    // SVG counts y downwards, so larger values are subtracted from the baseline: 0 lies 196 pixels
    // below the panel's corner and top lies 30 below it.
    double Y(double value, double top) const {
        return y0_ + kPanelHeight - kBottom - value / top * (kPanelHeight - kTop - kBottom);
    }

    // The axes, their ticks and labels, and the title.
    std::string Frame(double top, double step) const {
        std::string svg = "<text x=\"" + Number(x0_ + kLeft) + "\" y=\"" + Number(y0_ + kTop - 10) +
                          "\" font-weight=\"bold\">" + panel_.title + "</text>\n";
        svg += "<rect x=\"" + Number(X(kFirstGridYear)) + "\" y=\"" + Number(Y(top, top)) + "\" width=\"" +
               Number(X(kLastGridYear) - X(kFirstGridYear)) + "\" height=\"" + Number(Y(0, top) - Y(top, top)) +
               "\" fill=\"none\" stroke=\"#000\"/>\n";
        for (double year = kFirstGridYear; year <= kLastGridYear; year += 50.0) {
            svg += "<text x=\"" + Number(X(year)) + "\" y=\"" + Number(Y(0, top) + 16) + "\" text-anchor=\"middle\">" +
                   FixedPointText(year, 0) + "</text>\n";
        }
        const int decimals = TickDecimals(step);
        // Repeated addition of a step such as 0.1 can end slightly above top; the small allowance
        // keeps the last tick.
        for (double value = 0; value <= top * (1 + 1e-9); value += step) {
            svg += "<line x1=\"" + Number(X(kFirstGridYear) - 4) + "\" y1=\"" + Number(Y(value, top)) + "\" x2=\"" +
                   Number(X(kFirstGridYear)) + "\" y2=\"" + Number(Y(value, top)) + "\" stroke=\"#000\"/>\n";
            svg += "<text x=\"" + Number(X(kFirstGridYear) - 6) + "\" y=\"" + Number(Y(value, top) + 4) +
                   "\" text-anchor=\"end\">" + FixedPointText(value, decimals) + "</text>\n";
        }
        svg += "<text transform=\"translate(" + Number(x0_ + 14) + " " + Number(Y(top / 2, top)) +
               ") rotate(-90)\" text-anchor=\"middle\">" + panel_.unit + "</text>\n";
        return svg;
    }

    std::string Polyline(const std::vector<double>& values, double top, const char* colour) const {
        std::string points;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Each value stands at the middle of its bin, so the first is at 1902.5. An empty bin
            // is still a point, at 0, and pulls the line down to the axis.
            const double year = kFirstGridYear + (static_cast<double>(i) + 0.5) * kBinYears;
            points += Number(X(year)) + "," + Number(Y(values[i], top)) + " ";
        }
        return "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"1.5\" points=\"" +
               points + "\"/>\n";
    }

    const PlotPanel& panel_;
    double x0_;
    double y0_;
};

// The key to the three kinds of line, across the top.
std::string Legend() {
    struct Entry {
        const char* colour;
        const char* dash;
        const char* text;
    };
    constexpr std::array<Entry, 3> entries = {{{kMaximumColour, "none", "largest error of each 5-year bin"},
                                               {kMedianColour, "none", "median error of each 5-year bin"},
                                               {kClaimColour, "6 4", "bound claimed by help page 3"}}};
    std::string svg;
    double x = kLegendLeft;
    for (const Entry& e : entries) {
        svg += "<line x1=\"" + Number(x) + "\" y1=\"18\" x2=\"" + Number(x + 30) + "\" y2=\"18\" stroke=\"" + e.colour +
               "\" stroke-width=\"1.5\" stroke-dasharray=\"" + e.dash + "\"/>\n";
        svg += "<text x=\"" + Number(x + 36) + "\" y=\"22\">" + e.text + "</text>\n";
        x += kLegendSpacing;
    }
    return svg;
}

}  // namespace

std::string ErrorByYearSvg(const std::vector<PlotPanel>& panels) {
    // The division is done in whole numbers before the cast, which rounds up to full rows: five
    // panels give 3 rows and a height of 724.
    const auto rows = static_cast<double>((panels.size() + kColumns - 1) / kColumns);
    const double width = kColumns * kPanelWidth;
    const double height = kLegendHeight + rows * kPanelHeight;
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      Number(width) + "\" height=\"" + Number(height) + "\" viewBox=\"0 0 " + Number(width) + " " +
                      Number(height) + "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    svg += Legend();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // Panels fill a row from left to right before the next one starts; the fourth has its
        // corner at (400, 264).
        const double x0 = static_cast<double>(i % kColumns) * kPanelWidth;
        const double y0 = kLegendHeight + static_cast<double>(i / kColumns) * kPanelHeight;
        svg += PanelDrawing(panels[i], x0, y0).Svg();
    }
    return svg + "</svg>\n";
}

}  // namespace orrivane::accuracy
