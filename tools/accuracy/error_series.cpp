/*
 * Collects the errors of one result and reduces them to the figures that are reported. AddError
 * stores sizes without sign and keeps the description of the largest as it goes, so Summarize only
 * has to copy it. Summarize and SpanBelow read the stored points without changing the series.
 */
#include "error_series.hpp"
#include "units.hpp"

#include <algorithm>
#include <cmath>

namespace orrivane::accuracy {

namespace {

// The value at fraction q (0 to 1) of the sorted errors, by the nearest rank.
double Quantile(const std::vector<double>& sorted, double q) {
    // The list must not be empty. Of 150 errors, the 0.99 quantile has rank 149 and index 148.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void AddError(ErrorSeries& series, double error, double year, const std::function<std::string()>& describe) {
    const double size = std::fabs(error);
    series.points.push_back({size, year, std::fabs(year - kCentreYear)});
    // The start value of -1 lets even a first error of 0 be described; among equal errors the
    // first keeps its description.
    if (size > series.largest) {
        series.largest = size;
        series.where = describe();
    }
}

ErrorSummary Summarize(const ErrorSeries& series) {
    ErrorSummary summary;
    summary.count = series.points.size();
    if (series.points.empty()) {
        return summary;
    }
    std::vector<double> sorted;
    sorted.reserve(series.points.size());
    for (const ErrorPoint& p : series.points) {
        sorted.push_back(p.error);
        for (std::size_t band = 0; band < kDistanceBands.size(); ++band) {
            const double low = band == 0 ? 0.0 : kDistanceBands[band - 1];
            // A distance on a limit belongs to the band above it, so 25 falls in the second; the
            // last band also takes its own upper end.
            if (p.distance >= low && (p.distance < kDistanceBands[band] || band + 1 == kDistanceBands.size())) {
                summary.bandMaximum[band] = std::max(summary.bandMaximum[band], p.error);
                break;
            }
        }
    }
    std::sort(sorted.begin(), sorted.end());
    summary.median = Quantile(sorted, 0.5);
    summary.percentile99 = Quantile(sorted, 0.99);
    summary.maximum = sorted.back();
    summary.where = series.where;
    return summary;
}

double SpanBelow(const ErrorSeries& series, double bound) {
    double span = kWholeSpan;
    for (const ErrorPoint& p : series.points) {
        // An error equal to the bound breaks the claim, as it does in JudgeClaim.
        if (p.error >= bound) {
            span = std::min(span, p.distance);
        }
    }
    const bool measuredCloser = std::any_of(series.points.begin(), series.points.end(),
                                            [span](const ErrorPoint& p) { return p.distance < span; });
    return measuredCloser ? span : 0.0;
}

}  // namespace orrivane::accuracy
