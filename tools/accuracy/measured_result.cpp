/*
 * Gathers the results of the separate measurements into one list, finds a result in it by key, and
 * keeps the tally of observations left out of a series.
 */
#include "measured_result.hpp"

#include <stdexcept>

#include "legacy_run.hpp"

namespace orrivane::accuracy {

bool CountedApartForExponent(MeasuredResult& result, double decimalUnits) {
    if (!ExponentCutAway(decimalUnits)) {
        return false;
    }
    ++result.countedApart;
    result.countedApartWhy = "fields in exponent form whose cut leaves only the mantissa";
    return true;
}

std::vector<MeasuredResult> MeasureAll(const std::vector<GridSample>& grid, const BoundaryTable& table) {
    std::vector<MeasuredResult> all;
    // The order of this list is the order of the report.
    for (auto&& part : {MeasureTimeResults(grid), MeasureSkyResults(grid), MeasureHorizontalResults(grid),
                        MeasureConstellation(grid, table), MeasureSunResults(grid), MeasureTwilight(grid)}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const MeasuredResult& ResultWithKey(const std::vector<MeasuredResult>& results, const std::string& key) {
    for (const MeasuredResult& r : results) {
        if (r.key == key) {
            // The reference points into the caller's vector and lasts only as long as that element
            // does; if a key occurs twice, the first is returned.
            return r;
        }
    }
    throw std::out_of_range("no measured result " + key);
}

}  // namespace orrivane::accuracy
