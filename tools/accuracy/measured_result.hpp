// The measured results: for each legacy result and case, its modern
// reference and the errors over the grid.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "coords/boundary_table.hpp"
#include "error_series.hpp"
#include "sample_grid.hpp"

namespace orrivane::accuracy {

struct MeasuredResult {
    std::string key;        // short name that claims and tests use ("precession-ra-date")
    std::string result;     // what is measured ("New Right Ascens. (field)")
    std::string reference;  // what it is measured against
    std::string cases;      // which observations of the grid
    std::string unit;       // unit of the errors ("s", "″", "′", "air masses")
    ErrorSeries series;
    std::string note;                  // how often a text differs, where that is the measure
    std::size_t countedApart = 0;      // observations left out of the series
    std::string countedApartWhy = {};  // why they were left out
};

// Whether a packed field of decimalUnits shows an exponent that its cut
// takes away; such a field is counted apart in the result, not measured.
bool CountedApartForExponent(MeasuredResult& result, double decimalUnits);

// Julian Date, local sidereal time and the heliocentric correction.
std::vector<MeasuredResult> MeasureTimeResults(const std::vector<GridSample>& grid);

// Precession in its three cases, and galactic coordinates.
std::vector<MeasuredResult> MeasureSkyResults(const std::vector<GridSample>& grid);

// Azimuth, zenith angle and air mass in three bands of altitude.
std::vector<MeasuredResult> MeasureHorizontalResults(const std::vector<GridSample>& grid);

// The constellation: how often the letters differ, and how far from a
// boundary each difference lies.
std::vector<MeasuredResult> MeasureConstellation(const std::vector<GridSample>& grid, const BoundaryTable& table);

// The Sun's right ascension and declination.
std::vector<MeasuredResult> MeasureSunResults(const std::vector<GridSample>& grid);

// Dusk and dawn against the night planner's crossing of the same altitude,
// on every tenth observation of the grid.
std::vector<MeasuredResult> MeasureTwilight(const std::vector<GridSample>& grid);

// Every measured result, in the order of the report.
std::vector<MeasuredResult> MeasureAll(const std::vector<GridSample>& grid, const BoundaryTable& table);

// The result with the key; throws std::out_of_range when there is none.
const MeasuredResult& ResultWithKey(const std::vector<MeasuredResult>& results, const std::string& key);

}  // namespace orrivane::accuracy
