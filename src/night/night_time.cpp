// Instants, zones and their texts.
#include "night/night_time.hpp"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "night/night_plan.hpp"
#include "night/night_request.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

// Floor division of seconds by a positive divisor.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    // C++ division rounds toward zero, which would put times before 1970 on the wrong day: -1 /
    // 86400 is 0 with remainder -1, and the correction makes it day -1. An exact -86400 has no
    // remainder and stays -1.
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Local seconds counted from 1970-01-01 0h of a local date and time.
std::int64_t LocalSeconds(const LocalDateTime& local) {
    // No zone enters here; UtcOfLocal takes the offset off afterwards. 1970-01-02 03:04:05 gives
    // 86400 + 10800 + 240 + 5 = 97445.
    return DaysFromCivil(local.year, local.month, local.day) * kWholeSecondsPerDay + local.hour * kWholeSecondsPerHour +
           local.minute * kWholeSecondsPerMinute + local.second;
}

// "+05:30" for an offset east of Greenwich in seconds.
std::string OffsetText(std::int64_t offsetEastS) {
    // The size is split without its sign, which is written separately, so offsets under an hour
    // keep theirs: -1800 becomes "-00:30". Seconds beyond a whole minute are dropped.
    const std::int64_t minutes = std::llabs(offsetEastS) / kWholeSecondsPerMinute;
    char text[48];
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", offsetEastS < 0 ? '-' : '+',
                  static_cast<long long>(minutes / kWholeMinutesPerHour),
                  static_cast<long long>(minutes % kWholeMinutesPerHour));
    return text;
}

// "2024-03-05T18:01:20" of local seconds counted from 1970-01-01 0h.
std::string DateTimeText(std::int64_t seconds) {
    // Flooring keeps the time of day within 0 to 86399 before 1970 too: -1 is day -1 with 86399 s
    // left, or 1969-12-31T23:59:59.
    const std::int64_t day = FloorDiv(seconds, kWholeSecondsPerDay);
    const std::int64_t ofDay = seconds - day * kWholeSecondsPerDay;
    const LocalDateTime date = CivilFromDays(day);
    char text[96];
    std::snprintf(text, sizeof text, "%sT%02lld:%02lld:%02lld", DateText(date.year, date.month, date.day).c_str(),
                  static_cast<long long>(ofDay / kWholeSecondsPerHour),
                  static_cast<long long>(ofDay / kWholeSecondsPerMinute % kWholeMinutesPerHour),
                  static_cast<long long>(ofDay % kWholeSecondsPerMinute));
    return text;
}

// Whole seconds of an instant, rounded to the nearest.
std::int64_t RoundedUnix(double jd) { return static_cast<std::int64_t>(std::llround(UnixOfJd(jd))); }

}  // namespace

SiteZone NamedZone(const std::string& name) {
    try {
        // The pointer refers to an entry of the date library's own database; SiteZone does not own
        // it and must not free it.
        return SiteZone{date::locate_zone(name), 0};
    } catch (const std::exception&) {
        throw NightInputError("tz", "unknown time zone \"" + name + "\" (use an IANA name like Europe/Madrid)");
    }
}

SiteZone FixedZone(double hoursWest) {
    // The sign flips because the argument counts west and the field counts east: 8 hours west is
    // stored as -28800, and -5.5 as 19800.
    return SiteZone{nullptr, -static_cast<std::int64_t>(std::llround(hoursWest * kSecondsPerHour))};
}

std::string ZoneName(const SiteZone& zone) {
    // A set `named` pointer decides the kind of zone here, in OffsetEastAt and in UtcOfLocal; the
    // fixed offset is read only when it is null.
    if (zone.named) return std::string(zone.named->name());
    return "UTC" + OffsetText(zone.fixedOffsetEastS);
}

std::int64_t OffsetEastAt(const SiteZone& zone, std::int64_t unixSeconds) {
    if (!zone.named) return zone.fixedOffsetEastS;
    const date::sys_seconds instant{std::chrono::seconds{unixSeconds}};
    // The lookup is by instant, so daylight saving is included and the answer can change within
    // one night.
    return zone.named->get_info(instant).offset.count();
}

LocalToUtc UtcOfLocal(const SiteZone& zone, const LocalDateTime& local) {
    const std::int64_t seconds = LocalSeconds(local);
    // A fixed offset has no clock changes, so each local time occurs exactly once.
    if (!zone.named) return {seconds - zone.fixedOffsetEastS, LocalTimeFit::kUnique};
    const date::local_seconds localTime{std::chrono::seconds{seconds}};
    const date::local_info info = zone.named->get_info(localTime);
    switch (info.result) {
        case date::local_info::unique:
            return {seconds - info.first.offset.count(), LocalTimeFit::kUnique};
        case date::local_info::ambiguous:
            // In an overlap `first` is the period before the change. When clocks fall back from
            // +02:00 to +01:00, a local 02:30 uses 7200 s and becomes 00:30 UTC.
            return {seconds - info.first.offset.count(), LocalTimeFit::kLater};
        case date::local_info::nonexistent:
            break;
    }
    // `second` begins at the change itself, so the requested minutes are lost: with 02:00 to 03:00
    // skipped from +01:00, a local 02:30 gives 01:00 UTC, as does 02:10.
    return {info.second.begin.time_since_epoch().count(), LocalTimeFit::kNonexistent};
}

// Julian Dates turn over at noon, so midnight ends in .5: 86400 s gives 2440588.5.
double JdOfUnix(double unixSeconds) { return kUnixEpochJd + unixSeconds / kSecondsPerDay; }

double UnixOfJd(double jd) { return (jd - kUnixEpochJd) * kSecondsPerDay; }

std::int64_t DaysFromCivil(int year, int month, int day) {
    const date::sys_days days =
        date::year{year} / date::month{static_cast<unsigned>(month)} / date::day{static_cast<unsigned>(day)};
    return days.time_since_epoch().count();
}

// Takes negative counts and crosses month and year ends, so callers can step days by plain
// addition, as JdOfLocal's caller does with `evening + 1`.
LocalDateTime CivilFromDays(std::int64_t days) {
    const date::year_month_day ymd{date::sys_days{date::days{days}}};
    return LocalDateTime{static_cast<int>(ymd.year()),
                         static_cast<int>(static_cast<unsigned>(ymd.month())),
                         static_cast<int>(static_cast<unsigned>(ymd.day())),
                         0,
                         0,
                         0};
}

int DaysInMonth(int year, int month) {
    // `last` resolves leap years by the Gregorian rule: February has 29 days in 2024 but 28 in
    // 1900.
    const date::year_month_day_last last{date::year{year} / date::month{static_cast<unsigned>(month)} / date::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::string LocalText(const SiteZone& zone, double jd) {
    // Rounding comes before the offset lookup so that clock and offset describe the same second,
    // even next to a clock change.
    const std::int64_t unix = RoundedUnix(jd);
    const std::int64_t offset = OffsetEastAt(zone, unix);
    return DateTimeText(unix + offset) + OffsetText(offset);
}

std::string_view LocalClockText(const NightInstant& instant) {
    constexpr std::size_t kClockStart = 11;  // "YYYY-MM-DDT" comes before the clock
    constexpr std::size_t kClockLength = 8;  // "HH:MM:SS"
    const std::string_view local = instant.local;
    // The view points into `instant.local` and must not outlive it. A text shorter than 19
    // characters is returned whole instead of being cut.
    return local.size() < kClockStart + kClockLength ? local : local.substr(kClockStart, kClockLength);
}

// The instant is rounded before it is split into date and time, so 23:59:59.6 carries into
// 00:00:00 of the next day.
std::string UtcText(double jd) { return DateTimeText(RoundedUnix(jd)) + "Z"; }

std::string DateText(int year, int month, int day) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

}  // namespace orrivane::night
