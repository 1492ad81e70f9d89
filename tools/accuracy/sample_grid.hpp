// The fixed, seeded grid of observations over which the legacy results are
// measured: UT instants from 1900 to 2100, sites, targets spread evenly over
// the sky, epochs and twilight altitudes, all drawn from one seed so that
// every run of the measurement sees the same sky.
#pragma once

#include <cstdint>
#include <vector>

#include "units.hpp"

namespace orrivane::accuracy {

// A UT instant as the legacy procedures take it: calendar parts and the
// time of day, with the seconds in single precision.
struct UtInstant {
    std::int16_t year;
    std::int16_t month;
    std::int16_t day;
    std::int16_t hour;
    std::int16_t minute;
    float second;
};

// One observation of the grid.
struct GridSample {
    UtInstant ut;
    double longitudeDegWest;  // degrees, positive west, -180 to 180
    double latitudeDeg;       // degrees, positive north, -65 to 65
    std::int16_t zone;        // hours, positive west: the site's longitude in whole hours
    double raRad;             // mean right ascension at aboveEpoch, radians
    double decRad;            // mean declination at aboveEpoch, radians
    double aboveEpoch;        // years, 1900 to 2100
    double newEpoch;          // years, 1900 to 2100
    double twilightAltitude;  // degrees: -6, -12 or -18
};

// How the grid is drawn.
struct GridSettings {
    std::uint64_t seed = 0;
    int samples = 0;
    double firstYear = kFirstGridYear;  // first UT instant and earliest epoch, years
    double lastYear = kLastGridYear;    // the grid ends at the start of lastYear + 1
};

// The year of a UT instant with a fraction for the month and day, for
// plotting and for the distance from 2000.
double YearOf(const UtInstant& ut);

// The grid's observations, the same for the same settings on every machine:
// the generator is the 64-bit Mersenne twister, whose output the language
// fixes, and every value is drawn from its raw output without the library's
// distributions (which differ between implementations).
std::vector<GridSample> MakeGrid(const GridSettings& settings);

}  // namespace orrivane::accuracy
