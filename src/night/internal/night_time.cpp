// Instants and zones.
#include "night/internal/night_time.hpp"

#include <date/tz.h>

#include <chrono>
#include <cmath>

#include "night/instant_text.hpp"
#include "night/night_request.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

// Local seconds counted from 1970-01-01 0h of a local date and time.
std::int64_t LocalSeconds(const LocalDateTime& local) {
    return DaysFromCivil(local.year, local.month, local.day) * kWholeSecondsPerDay + local.hour * kWholeSecondsPerHour +
           local.minute * kWholeSecondsPerMinute + local.second;
}

}  // namespace

SiteZone NamedZone(const std::string& name) {
    try {
        return SiteZone{date::locate_zone(name), 0};
    } catch (const std::exception&) {
        throw NightInputError(NightInputKind::kTz,
                              "unknown time zone \"" + name + "\" (use an IANA name like Europe/Madrid)");
    }
}

SiteZone FixedZone(double hoursWest) {
    return SiteZone{nullptr, -static_cast<std::int64_t>(std::llround(hoursWest * kSecondsPerHour))};
}

std::string ZoneName(const SiteZone& zone) {
    if (zone.named) return std::string(zone.named->name());
    return "UTC" + OffsetText(zone.fixedOffsetEastS);
}

std::int64_t OffsetEastAt(const SiteZone& zone, std::int64_t unixSeconds) {
    if (!zone.named) return zone.fixedOffsetEastS;
    const date::sys_seconds instant{std::chrono::seconds{unixSeconds}};
    return zone.named->get_info(instant).offset.count();
}

LocalToUtc UtcOfLocal(const SiteZone& zone, const LocalDateTime& local) {
    const std::int64_t seconds = LocalSeconds(local);
    if (!zone.named) return {seconds - zone.fixedOffsetEastS, LocalTimeFit::kUnique};
    const date::local_seconds localTime{std::chrono::seconds{seconds}};
    const date::local_info info = zone.named->get_info(localTime);
    switch (info.result) {
        case date::local_info::unique:
            return {seconds - info.first.offset.count(), LocalTimeFit::kUnique};
        case date::local_info::ambiguous:
            return {seconds - info.first.offset.count(), LocalTimeFit::kLater};
        case date::local_info::nonexistent:
            break;
    }
    return {info.second.begin.time_since_epoch().count(), LocalTimeFit::kNonexistent};
}

double JdOfUnix(double unixSeconds) { return kUnixEpochJd + unixSeconds / kSecondsPerDay; }

double UnixOfJd(double jd) { return (jd - kUnixEpochJd) * kSecondsPerDay; }

std::int64_t DaysFromCivil(int year, int month, int day) {
    const date::sys_days days =
        date::year{year} / date::month{static_cast<unsigned>(month)} / date::day{static_cast<unsigned>(day)};
    return days.time_since_epoch().count();
}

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
    const date::year_month_day_last last{date::year{year} / date::month{static_cast<unsigned>(month)} / date::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

}  // namespace orrivane::night
