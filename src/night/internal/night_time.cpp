// Instants and zones.
#include "night/internal/night_time.hpp"

#include <cctz/civil_time.h>
#include <cctz/time_zone.h>

#include <chrono>
#include <cmath>

#include "night/instant_text.hpp"
#include "night/night_request.hpp"
#include "night/zone_names.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

// Converts between UTC instants, local clock times and calendar dates. A zone is either a set of
// loaded rules or, when that pointer is null, a fixed offset, and the zone functions test the
// pointer first so that fixed zones never reach the zone library. Instants travel as whole seconds
// since 1970 and offsets count positive to the east. A local time first becomes a plain count of
// seconds as if its clock kept UTC, and then the offset or the zone's rules turn it into an
// instant.
struct ZoneRules {
    cctz::time_zone zone;
};

namespace {

// Local seconds counted from 1970-01-01 0h of a local date and time.
std::int64_t LocalSeconds(const LocalDateTime& local) {
    return DaysFromCivil(local.year, local.month, local.day) * kWholeSecondsPerDay + local.hour * kWholeSecondsPerHour +
           local.minute * kWholeSecondsPerMinute + local.second;
}

// The zone library's instant of seconds since 1970-01-01 0h UTC.
cctz::time_point<cctz::seconds> ZoneInstant(std::int64_t unixSeconds) {
    return cctz::time_point<cctz::seconds>(cctz::seconds(unixSeconds));
}

// Why a zone name was refused: the names it may have meant, or where zone
// names come from.
std::string UnknownZoneReason(const std::string& name, const std::vector<std::string>& names) {
    std::string reason = "unknown time zone " + QuotedText(name);
    // With no list there is nothing to suggest from, so the message names the list instead of the
    // typed name's spelling.
    if (names.empty()) return reason + " (the zone list " + SystemZoneListPath() + " cannot be read)";
    const std::vector<std::string> suggestions = ZoneSuggestions(names, name);
    if (suggestions.empty()) return reason + " (use an IANA name like Europe/Madrid)";
    reason += suggestions.size() == 1 ? "; did you mean " : "; did you mean one of ";
    for (std::size_t i = 0; i < suggestions.size(); ++i) reason += (i == 0 ? "" : ", ") + suggestions[i];
    return reason + "?";
}

}  // namespace

SiteZone NamedZone(const std::string& name) {
    // Only the database's own names: no file paths, and none of the zone
    // library's other forms ("localtime", fixed offsets).
    const std::vector<std::string>& names = SystemZoneNames();
    cctz::time_zone zone;
    if (!HasZoneName(names, name) || !cctz::load_time_zone(name, &zone)) {
        throw NightInputError(NightInputKind::kTz, UnknownZoneReason(name, names));
    }
    // Copies of the zone share this one set of rules; the offset of 0 is not read while the
    // pointer is set.
    return SiteZone{std::make_shared<const ZoneRules>(ZoneRules{zone}), 0};
}

SiteZone FixedZone(double hoursWest) {
    // The sign turns here from west to east: 5.5 hours west becomes -19800 seconds. Rounding keeps
    // the offset whole, as the integer arithmetic on instants needs.
    return SiteZone{nullptr, -static_cast<std::int64_t>(std::llround(hoursWest * kSecondsPerHour))};
}

std::string ZoneName(const SiteZone& zone) {
    if (zone.named) return zone.named->zone.name();
    return "UTC" + OffsetText(zone.fixedOffsetEastS);
}

std::int64_t OffsetEastAt(const SiteZone& zone, std::int64_t unixSeconds) {
    if (!zone.named) return zone.fixedOffsetEastS;
    return zone.named->zone.lookup(ZoneInstant(unixSeconds)).offset;
}

std::int64_t StandardOffsetEastAt(const SiteZone& zone, std::int64_t unixSeconds) {
    if (!zone.named) return zone.fixedOffsetEastS;
    // Half a year away the clocks keep the other season's time.
    constexpr std::int64_t kHalfYearS = 182 * kWholeSecondsPerDay;
    // The instant itself comes first, so a zone now on standard time answers at once. For Madrid
    // in July the first lookup saves daylight (7200 s) and the one 182 days earlier falls in
    // January, giving 3600 s.
    for (const std::int64_t instant : {unixSeconds, unixSeconds - kHalfYearS, unixSeconds + kHalfYearS}) {
        const cctz::time_zone::absolute_lookup found = zone.named->zone.lookup(ZoneInstant(instant));
        if (!found.is_dst) return found.offset;
    }
    return OffsetEastAt(zone, unixSeconds);
}

bool LocalClockRepeats(const SiteZone& zone, std::int64_t unixSeconds) {
    if (!zone.named) return false;
    // The instant is turned into its clock reading and that reading is looked up again, so both
    // passes of a repeated hour answer true.
    const cctz::civil_second clock = zone.named->zone.lookup(ZoneInstant(unixSeconds)).cs;
    return zone.named->zone.lookup(clock).kind == cctz::time_zone::civil_lookup::REPEATED;
}

LocalToUtc UtcOfLocal(const SiteZone& zone, const LocalDateTime& local) {
    const std::int64_t seconds = LocalSeconds(local);
    if (!zone.named) return {seconds - zone.fixedOffsetEastS, LocalTimeFit::kUnique};
    // This is calendar arithmetic without any zone: the count of seconds becomes a clock reading
    // again, and only the lookup below applies the rules.
    const cctz::civil_second clock = cctz::civil_second(1970, 1, 1, 0, 0, 0) + seconds;
    const cctz::time_zone::civil_lookup found = zone.named->zone.lookup(clock);
    const auto unixOf = [](cctz::time_point<cctz::seconds> instant) {
        return static_cast<std::int64_t>(instant.time_since_epoch().count());
    };
    switch (found.kind) {
        case cctz::time_zone::civil_lookup::UNIQUE:
            return {unixOf(found.pre), LocalTimeFit::kUnique};
        case cctz::time_zone::civil_lookup::REPEATED:
            // the offset before the change: the first occurrence
            return {unixOf(found.pre), LocalTimeFit::kLater};
        case cctz::time_zone::civil_lookup::SKIPPED:
            break;
    }
    // For a skipped time the library's transition instant is the jump itself: where clocks go from
    // 02:00 to 03:00, a typed 02:30 gives the instant that reads 03:00.
    return {unixOf(found.trans), LocalTimeFit::kNonexistent};
}

double UnixOfJd(double jd) { return (jd - kUnixEpochJulianDate) * kSecondsPerDay; }

std::int64_t DaysFromCivil(int year, int month, int day) {
    // The month must be 1 to 12. A day past the month's end runs on into the next month, so 30
    // February 2023 counts as 2 March.
    const std::chrono::sys_days days = std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                       std::chrono::day{static_cast<unsigned>(day)};
    return days.time_since_epoch().count();
}

LocalDateTime CivilFromDays(std::int64_t days) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    return LocalDateTime{static_cast<int>(ymd.year()),
                         static_cast<int>(static_cast<unsigned>(ymd.month())),
                         static_cast<int>(static_cast<unsigned>(ymd.day())),
                         0,
                         0,
                         0};
}

}  // namespace orrivane::night
