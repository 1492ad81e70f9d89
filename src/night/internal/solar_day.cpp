// The night's span on the site's own sun, and its local dates.
#include "night/internal/solar_day.hpp"

#include <cmath>

#include "night/instant_text.hpp"
#include "night/internal/body_places.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

constexpr double kDegreesPerDay = 360.0;

}  // namespace

double JdOfLocal(const SiteZone& zone, std::int64_t days, int hour) {
    LocalDateTime local = CivilFromDays(days);
    local.hour = hour;
    return JulianDateOfUnix(static_cast<double>(UtcOfLocal(zone, local).unixSeconds));
}

std::int64_t LocalDaysAt(const SiteZone& zone, double jd) {
    const std::int64_t unixSeconds = NearestUnixSecond(jd);
    const std::int64_t localSeconds = unixSeconds + OffsetEastAt(zone, unixSeconds);
    return localSeconds / kWholeSecondsPerDay - (localSeconds % kWholeSecondsPerDay < 0 ? 1 : 0);
}

// Anchored on the site's own sun, the night never splits, whatever the
// zone's offset from solar time.
Interval SolarDayHolding(const Site& site, double jd, SkyStore* store) {
    // Mean solar noon at a longitude L west falls L/360 of a day after noon at Greenwich.
    const double lag = site.longitudeWestDeg / kDegreesPerDay;
    const double meanNoon = std::floor(jd - lag) + lag;
    Interval day{SunUpperTransit(site, meanNoon, store), SunUpperTransit(site, meanNoon + 1.0, store)};
    if (day.fromJd > jd) {
        day = {SunUpperTransit(site, meanNoon - 1.0, store), day.fromJd};
    } else if (day.toJd <= jd) {
        day = {day.toJd, SunUpperTransit(site, meanNoon + 2.0, store)};
    }
    return day;
}

// Wherever the zone keeps near the site's solar time the local midnight
// lies in the middle half of the span.
double MidnightOf(const SiteZone& zone, std::int64_t evening, const Interval& span) {
    const double quarter = 0.25 * (span.toJd - span.fromJd);
    const double local = JdOfLocal(zone, evening + 1, 0);
    if (local >= span.fromJd + quarter && local <= span.toJd - quarter) return local;
    return 0.5 * (span.fromJd + span.toJd);
}

}  // namespace orrivane::night
