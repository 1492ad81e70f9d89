/*
 * Wraps ERFA calls so that a UT instant becomes a two-part Julian Date, which the sidereal-time
 * functions take as UT while deriving TT from it through TerrestrialTime. ERFA's angles come back
 * in radians and leave here as hours or seconds of time. The status codes of the ERFA calls are
 * not passed on to callers.
 */
#include "reference_time.hpp"
#include "units.hpp"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

namespace orrivane::accuracy {

namespace {

// Radians of a turn to hours from 0 up to 24.
double RadiansToHours(double radians) { return eraAnp(radians) * kHoursPerDay / ERFA_D2PI; }

}  // namespace

TwoPartDate ReferenceJulianDate(const UtInstant& ut) {
    double jd0 = 0;
    double jd1 = 0;
    eraCal2jd(ut.year, ut.month, ut.day, &jd0, &jd1);
    const double hours = ut.hour + ut.minute / kMinutesPerHour + static_cast<double>(ut.second) / kSecondsPerHour;
    // The time of day joins the smaller part, so the large whole part takes no rounding: 12h adds
    // 0.5 to jd1.
    return {jd0, jd1 + hours / kHoursPerDay};
}

TwoPartDate TerrestrialTime(const TwoPartDate& ut) {
    TwoPartDate tai{};
    TwoPartDate tt{};
    // A positive status only warns that the leap-second table does not
    // reach the year; the conversion is still made with the nearest value.
    eraUtctai(ut.whole, ut.fraction, &tai.whole, &tai.fraction);
    eraTaitt(tai.whole, tai.fraction, &tt.whole, &tt.fraction);
    return tt;
}

TwoPartDate JulianEpochDate(double epoch) {
    TwoPartDate date{};
    eraEpj2jd(epoch, &date.whole, &date.fraction);
    return date;
}

TwoPartDate BesselianEpochDate(double epoch) {
    TwoPartDate date{};
    eraEpb2jd(epoch, &date.whole, &date.fraction);
    return date;
}

double GreenwichMeanSiderealHours(const TwoPartDate& ut) {
    const TwoPartDate tt = TerrestrialTime(ut);
    return RadiansToHours(eraGmst06(ut.whole, ut.fraction, tt.whole, tt.fraction));
}

double GreenwichApparentSiderealHours(const TwoPartDate& ut) {
    const TwoPartDate tt = TerrestrialTime(ut);
    return RadiansToHours(eraGst06a(ut.whole, ut.fraction, tt.whole, tt.fraction));
}

double EquationOfEquinoxesSeconds(const TwoPartDate& ut) {
    const TwoPartDate tt = TerrestrialTime(ut);
    // This bypasses RadiansToHours because the value is signed: wrapping a small negative angle
    // would give nearly 24 hours.
    return eraEe06a(tt.whole, tt.fraction) * kHoursPerDay / ERFA_D2PI * kSecondsPerHour;
}

// The nearest multiple of 24 is removed, so 23.9 against 0.1 gives -0.2, not 23.8.
double HoursApart(double a, double b) { return std::remainder(a - b, kHoursPerDay); }

}  // namespace orrivane::accuracy
