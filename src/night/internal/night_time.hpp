// Instants and zones of the night planner.  An instant
// is a UTC Julian Date counted on the civil time scale (86400 s a day, as
// the system clock counts); a local time carries the offset in force at
// that instant, from the system time-zone database or a fixed offset.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "time/julian_date.hpp"

namespace orrivane::night {

// A calendar date and a time of day, as read from a clock or typed.
struct LocalDateTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

// The rules of a named zone, as the zone library reads them from the
// system's zone files: the listed changes and the rule that follows them.
struct ZoneRules;

// The site's zone: a named zone of the time-zone database, or a fixed
// offset (seconds east of Greenwich) when `named` is null.
struct SiteZone {
    std::shared_ptr<const ZoneRules> named;
    std::int64_t fixedOffsetEastS = 0;
};

// The named zone; throws NightInputError(kTz) when the database has no
// such name, suggesting the names that may have been meant.
SiteZone NamedZone(const std::string& name);

// A fixed zone of `hoursWest` hours west of Greenwich (5.5 works).
SiteZone FixedZone(double hoursWest);

// "Europe/Madrid", or "UTC+05:30" for a fixed zone (sign east of Greenwich).
std::string ZoneName(const SiteZone& zone);

// Offset from UTC in force at the instant (seconds, east positive).
std::int64_t OffsetEastAt(const SiteZone& zone, std::int64_t unixSeconds);

// The zone's standard offset at the instant (seconds, east positive): the
// offset in force outside daylight saving, at the instant or else half a
// year before or after it; the offset in force when all three save daylight.
std::int64_t StandardOffsetEastAt(const SiteZone& zone, std::int64_t unixSeconds);

// True when the local clock time at the instant (seconds since 1970-01-01
// 0h UTC) shows twice, the clocks going back over it; never in a fixed zone.
bool LocalClockRepeats(const SiteZone& zone, std::int64_t unixSeconds);

// How a local time maps to UTC.
enum class LocalTimeFit {
    kUnique,       // it occurs once
    kLater,        // ambiguous (autumn overlap): the earlier offset was taken
    kNonexistent,  // in the spring gap: the instant where the gap ends is given
};

struct LocalToUtc {
    std::int64_t unixSeconds = 0;
    LocalTimeFit fit = LocalTimeFit::kUnique;
};

// The UTC instant of a local date and time; in the autumn overlap the
// earlier offset (first occurrence), in the spring gap the gap's end.
LocalToUtc UtcOfLocal(const SiteZone& zone, const LocalDateTime& local);

// The seconds since 1970-01-01 0h UTC of a UTC Julian Date (the other way
// is JulianDateOfUnix).
double UnixOfJd(double jd);

// Days from 1970-01-01 to a calendar date, and back.
std::int64_t DaysFromCivil(int year, int month, int day);
LocalDateTime CivilFromDays(std::int64_t days);

}  // namespace orrivane::night
