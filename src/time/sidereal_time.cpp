#include "time/sidereal_time.hpp"

#include <cmath>

#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/period_remainder.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

namespace {

// Moves from the noon-based Julian day to the civil day.
constexpr double kHalfDay = 0.5;
// Julian Date of 2000 January 1, 12h, the origin of the centuries T.
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
// Mean sidereal time at Greenwich at 0h UT: hours, and hours per century to
// the first, second and third power of T.
constexpr double kGmstAtJ2000 = 6.697374558;
constexpr double kGmstPerCentury = 2400.051336907;
constexpr double kGmstPerCenturySquared = 2.5862e-05;
constexpr double kGmstPerCenturyCubed = 1.72e-09;
constexpr double kSiderealPerSolarHour = 1.00273790934;

// Reduces hours into one day as repeated steps of 24 hours would: a value
// above 24 comes down into (0, 24], a negative one up into [0, 24].  Each
// such step is exact except the last one up from below zero, so the
// remainder, taken at once, gives the same bits, and a far-off value
// (a longitude of 1e300 degrees) cannot keep the loop going.
double ReducedIntoDay(double hours) {
    // One step, the common case, needs no remainder: within two days the
    // difference is exact, as is the remainder it equals.
    if (hours > kHoursPerDay && hours <= 2.0 * kHoursPerDay) return hours - kHoursPerDay;
    if (hours < 0.0 && hours > -kHoursPerDay) return hours + kHoursPerDay;
    if (hours > kHoursPerDay) {
        const double rest = PeriodRemainder(hours, kHoursPerDay);
        return rest == 0.0 ? kHoursPerDay : rest;
    }
    if (hours < 0.0) {
        const double rest = PeriodRemainder(hours, kHoursPerDay);
        // A whole number of days below zero leaves -0, which comes back as 0.
        return rest < 0.0 ? rest + kHoursPerDay : std::fabs(rest);
    }
    return hours;
}

}  // namespace

float LocalSiderealTime(double jd, double longitudeDegWest) {
    const double jd0 = std::floor(jd + kHalfDay) - kHalfDay;
    const double t = (jd0 - kJ2000) / kDaysPerCentury;
    const double greenwich0h = ((t * kGmstPerCenturySquared) * t) + ((t * kGmstPerCentury) + kGmstAtJ2000) -
                               (((t * kGmstPerCenturyCubed) * t) * t);
    const double solarHours = (jd - jd0) * kHoursPerDay;
    const double greenwich = ReducedIntoDay(solarHours * kSiderealPerSolarHour + greenwich0h);
    // Within +-180 degrees of longitude one step of 24 hours suffices.
    const double local = ReducedIntoDay(greenwich - longitudeDegWest / kDegreesPerHour);
    return static_cast<float>(local);
}

std::string SiderealTimeFieldText(double lstHours) {
    constexpr std::size_t kFieldLength = 10;
    const double packed = static_cast<double>(PackDms(lstHours));
    return BlankLedTextCut(packed, kFieldLength);
}

}  // namespace orrivane
