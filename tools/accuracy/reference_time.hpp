// Modern time references from ERFA: Julian Dates, Terrestrial Time, epochs
// and Greenwich sidereal time.  A UT instant of the grid is taken as UTC
// and as UT1 alike (UT1 - UTC is below 0.9 s, and the legacy procedures do
// not tell them apart); TT is UTC plus TAI - UTC from ERFA's leap-second
// table plus 32.184 s, with TAI - UTC taken as 0 before 1960 and held at
// its last value after the table ends.
#pragma once

#include "sample_grid.hpp"

namespace orrivane::accuracy {

// A Julian Date in two parts, days; their sum is the date.
struct TwoPartDate {
    double whole;
    double fraction;
    double Days() const { return whole + fraction; }
};

// Julian Date (UT), in two parts, of a grid instant by eraCal2jd and the
// time of day.
TwoPartDate ReferenceJulianDate(const UtInstant& ut);

// Terrestrial Time of a UT Julian Date, in two parts.
TwoPartDate TerrestrialTime(const TwoPartDate& ut);

// Julian Date (TT), in two parts, of a Julian epoch (years, 2000.0 = J2000).
TwoPartDate JulianEpochDate(double epoch);

// Julian Date (TT), in two parts, of a Besselian epoch (years, 1875.0 = B1875.0).
TwoPartDate BesselianEpochDate(double epoch);

// Greenwich mean sidereal time (IAU 2006), hours from 0 up to 24, at a UT
// Julian Date.
double GreenwichMeanSiderealHours(const TwoPartDate& ut);

// Greenwich apparent sidereal time (IAU 2006/2000A), hours from 0 up to 24.
double GreenwichApparentSiderealHours(const TwoPartDate& ut);

// Equation of the equinoxes (IAU 2006/2000A), seconds of time.
double EquationOfEquinoxesSeconds(const TwoPartDate& ut);

// Signed difference a - b of two times of day or right ascensions in hours,
// brought within -12 to 12 hours.
double HoursApart(double a, double b);

}  // namespace orrivane::accuracy
