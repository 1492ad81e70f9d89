// The first stages of a calculation run for one grid observation, made
// with the legacy procedures as the run makes them: the Julian Dates, the
// epoch of the date (a new epoch typed as 0) and the target carried from
// 2000.0 to it, the case of an observer who types catalogue coordinates.
#pragma once

#include <string>

#include "coords/precession.hpp"
#include "sample_grid.hpp"

namespace orrivane::accuracy {

// The epoch of catalogue coordinates, years.
inline constexpr double kCatalogueEpoch = 2000.0;

// The case these stages make, as the tables name it.
inline constexpr const char* kCatalogueToDateCase = "ABOVE EPOCH 2000.0, NEW EPOCH 0 (date)";

struct LegacyDateStages {
    double jd;           // Julian Date of the observation, days
    double jdJan1;       // Julian Date of January 1, 0h UT, of its year
    double epochOfDate;  // years, to three decimals
    RaDec atDate;        // the target typed at 2000.0, precessed to epochOfDate
};

// The stages for the sample's instant, with its target taken as typed at 2000.0.
LegacyDateStages RunDateStages(const GridSample& sample);

// The legacy Julian Date of the sample's instant, days.
double LegacyJulianDate(const UtInstant& ut);

// Decimal units of a field that shows a packed value (" 12.31406"), read
// as an observer reads it: a whole minute whose single-precision value
// falls a hair below it shows seconds of 99.99 (" 5.019999" for 5h 02m),
// and seconds of 60 or more are read as the next whole minute.
double PackedFieldValue(const std::string& text);

// Whether a field of decimal units shows its packed value in exponent form,
// which the field's cut takes away (" 6.354180" for 6.354180E-05): packed
// magnitudes below 0.0001 that are not 0.
bool ExponentCutAway(double decimalUnits);

}  // namespace orrivane::accuracy
