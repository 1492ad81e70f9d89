// How the summary of a series and the verdict on a claim are formed: the
// words beside each claim of help page 3 come from these.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "error_series.hpp"
#include "help_claims.hpp"

namespace orrivane::accuracy {
namespace {

// A series of (year, error) pairs.
ErrorSeries SeriesOf(const std::vector<std::pair<double, double>>& yearsAndErrors) {
    ErrorSeries series;
    for (const auto& [year, error] : yearsAndErrors) {
        // The callback supplies the words for where an error occurred; the summary shows them for
        // the largest error, as "1905" below.
        AddError(series, error, year, [year] { return std::to_string(static_cast<int>(year)); });
    }
    return series;
}

// The key "k" is the one the claims below name, and "s" is the unit that ends the text of a span.
MeasuredResult ResultOf(ErrorSeries series) { return {"k", "result", "reference", "case", "s", std::move(series), {}}; }

TEST(AccuracySummary, MedianPercentileMaximumAndBands) {
    // Errors 1 to 100 s, the largest in 1905 (95 years from 2000).
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= 100; ++i) {
        // The errors are negative, so the expected positive figures show that sizes are
        // summarised, not signed values. i % 40 spreads the years over 2000 to 2039.
        points.push_back({i == 100 ? 1905.0 : 2000.0 + i % 40, -static_cast<double>(i)});
    }
    const ErrorSummary s = Summarize(SeriesOf(points));
    EXPECT_EQ(s.count, 100u);
    // With 100 values the median is the 50th, not the mean of the 50th and 51st.
    EXPECT_DOUBLE_EQ(s.median, 50.0);
    EXPECT_DOUBLE_EQ(s.percentile99, 99.0);
    EXPECT_DOUBLE_EQ(s.maximum, 100.0);
    EXPECT_EQ(s.where, "1905");
    EXPECT_DOUBLE_EQ(s.bandMaximum[0], 99.0);  // years 2000-2024
    // The largest i that falls in these years is 79, as 79 % 40 = 39; 80 starts again at 2000.
    EXPECT_DOUBLE_EQ(s.bandMaximum[1], 79.0);  // 2025-2039
    // A band without observations reports 0.
    EXPECT_DOUBLE_EQ(s.bandMaximum[2], 0.0);
    EXPECT_DOUBLE_EQ(s.bandMaximum[3], 100.0);
}

TEST(AccuracyClaims, VerdictsAndSpans) {
    const HelpClaim claim{"says", "k", 0.2};
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> points;
        const char* holds;
        double span;
    };
    // The span is the distance from 2000, on either side, at which the first error reaches the
    // bound, whatever the order of the points. In the second case that is 2040, before 1930. In
    // the last case the nearest distance measured already fails, so nothing is left to claim and
    // the span is 0, not 50.
    const std::vector<Case> cases = {
        {"below everywhere", {{1900, 0.1}, {2000, 0.05}, {2100, 0.19}}, "yes", 100},
        {"fails from 40 years out", {{1990, 0.1}, {2040, 0.2}, {1930, 0.5}, {2010, 0.15}}, "partly", 40},
        {"fails next to 2000", {{2000, 0.3}, {1950, 0.1}}, "no", 0},
        {"one distance only", {{1950, 0.3}, {1950, 0.1}}, "no", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeasuredResult result = ResultOf(SeriesOf(c.points));
        EXPECT_DOUBLE_EQ(SpanBelow(result.series, claim.bound), c.span);
        EXPECT_EQ(JudgeClaim(claim, result).holds, c.holds);
    }
    // An error equal to the bound counts as a failure: 0.2 against 0.2 ends the span at 40 years.
    EXPECT_EQ(JudgeClaim(claim, ResultOf(SeriesOf({{1990, 0.1}, {2040, 0.2}}))).span,
              "within 40 years of 2000; beyond, up to 0.200 s");
    // A bound of 0 marks a claim without a figure, so the error of 12.5 is not judged.
    EXPECT_EQ(JudgeClaim({"says", "k", 0}, ResultOf(SeriesOf({{1990, 12.5}}))).holds, "no figure claimed");
}

}  // namespace
}  // namespace orrivane::accuracy
