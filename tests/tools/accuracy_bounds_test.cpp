// The legacy results on a small grid (the first 2000 observations of the
// published grid) must stay under bounds a little above today's maxima: an
// accidental change to a legacy formula, a constant or a field's text shows
// up here as well as in the worked-value tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "measured_result.hpp"
#include "sample_grid.hpp"

namespace orrivane::accuracy {
namespace {

constexpr std::uint64_t kPublishedSeed = 20260416;
constexpr int kSmallGrid = 2000;

class AccuracyBounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const BoundaryTable table = LoadBoundaryTable(std::string(ORRIVANE_DATA_DIR) + "/Constell.dat");
        ASSERT_TRUE(table.loaded);
        results_ = new std::vector<MeasuredResult>(MeasureAll(MakeGrid({kPublishedSeed, kSmallGrid}), table));
    }
    static void TearDownTestSuite() {
        delete results_;
        results_ = nullptr;
    }
    static const std::vector<MeasuredResult>& Results() { return *results_; }

private:
    static std::vector<MeasuredResult>* results_;
};

std::vector<MeasuredResult>* AccuracyBounds::results_ = nullptr;

TEST_F(AccuracyBounds, LargestErrorsStayUnderTodaysBounds) {
    struct Bound {
        const char* key;
        double maximum;  // in the result's unit
    };
    const Bound bounds[] = {
        {"jd-field", 0.865},  // the field's cut to 0.00001 days, no more
        {"jd-value", 0.0001},
        {"lst-mean", 0.045},
        {"lst-apparent", 1.25},
        {"equation-of-equinoxes", 1.2},
        {"helio-field", 10.0},
        {"helio-value", 10.0},
        {"bary-field", 12.5},
        {"precession-ra-sky-any", 0.58},
        {"precession-ra-sky-1950", 0.16},
        {"precession-ra-sky-date", 0.35},
        {"precession-dec-any", 7.6},
        {"precession-dec-1950", 2.15},
        {"precession-dec-date", 4.2},
        {"galactic-l-sky-2000", 6.6},
        {"galactic-l-sky-any", 6.6},
        {"galactic-b-2000", 6.0},
        {"galactic-b-any", 6.0},
        {"zenith-1", 31.0},
        {"zenith-2", 36.0},
        {"zenith-3", 60.0},
        {"azimuth-1", 31.0},
        {"azimuth-2", 30.0},
        {"azimuth-3", 29.0},
        {"airmass-1", 0.0023},
        {"airmass-2", 0.019},
        {"airmass-3", 0.19},
        {"sun-ra", 275.0},
        {"sun-dec", 1470.0},
        {"dusk", 11.5},  // minutes, on every tenth observation
        {"dawn", 7.0},
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.key);
        const ErrorSummary summary = Summarize(ResultWithKey(Results(), b.key).series);
        EXPECT_GT(summary.count, 150u) << "too few observations measured";
        EXPECT_LT(summary.maximum, b.maximum) << "at " << summary.where;
    }
}

// Bare differences of right ascension and galactic longitude grow without
// bound towards the poles, so their largest errors say little; their
// medians and 99th percentiles still catch a change to the formulas.
TEST_F(AccuracyBounds, BareDifferencesKeepTheirMediansAndPercentiles) {
    struct Bound {
        const char* key;
        double median;        // in the result's unit
        double percentile99;  // likewise
    };
    const Bound bounds[] = {
        {"precession-ra-any", 0.093, 1.3}, {"precession-ra-1950", 0.073, 0.70}, {"precession-ra-date", 0.079, 0.80},
        {"galactic-l-2000", 3.4, 32.0},    {"galactic-l-any", 3.4, 32.0},
    };
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.key);
        const ErrorSummary summary = Summarize(ResultWithKey(Results(), b.key).series);
        EXPECT_GT(summary.count, 1500u) << "too few observations measured";
        EXPECT_LT(summary.median, b.median);
        EXPECT_LT(summary.percentile99, b.percentile99);
    }
}

TEST_F(AccuracyBounds, ConstellationDiffersOnlyNextToABoundary) {
    // On this grid one target typed at 2000.0 changes constellation, 4.9″
    // from the boundary; none typed at the grid's epochs does.
    const MeasuredResult& at2000 = ResultWithKey(Results(), "constellation-2000");
    const MeasuredResult& anyEpoch = ResultWithKey(Results(), "constellation-any");
    EXPECT_LE(at2000.series.points.size(), 2u);
    EXPECT_LE(anyEpoch.series.points.size(), 2u);
    EXPECT_LT(Summarize(at2000.series).maximum, 6.0);
    EXPECT_LT(Summarize(anyEpoch.series).maximum, 6.0);
}

}  // namespace
}  // namespace orrivane::accuracy
