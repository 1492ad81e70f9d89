// Texts of instants and dates.
#include "night/instant_text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "night/internal/night_time.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

// Floor division of seconds by a positive divisor.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    // C++ division truncates toward zero, so a negative value with a remainder needs one less: -1
    // second over 86400 gives quotient 0 and remainder -1, hence day -1.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The calendar date and clock of whole seconds counted from 1970-01-01 0h.
LocalClock ClockOfSeconds(std::int64_t seconds) {
    const std::int64_t day = FloorDiv(seconds, kWholeSecondsPerDay);
    // Because the day was floored, this is never negative, even before 1970: second -1 is day -1
    // with 86399 left, which reads 23:59:59 on 1969-12-31.
    const std::int64_t ofDay = seconds - day * kWholeSecondsPerDay;
    const LocalDateTime date = CivilFromDays(day);
    return LocalClock{{date.year, date.month, date.day},
                      static_cast<int>(ofDay / kWholeSecondsPerHour),
                      static_cast<int>(ofDay / kWholeSecondsPerMinute % kWholeMinutesPerHour),
                      static_cast<int>(ofDay % kWholeSecondsPerMinute)};
}

// "2024-03-05T18:01:20", the date and clock parted by `separator`;
// without the seconds when `withSeconds` is false.
std::string DateClockText(const LocalClock& clock, char separator, bool withSeconds) {
    char text[96];
    if (withSeconds) {
        std::snprintf(text, sizeof text, "%s%c%02d:%02d:%02d", DateText(clock.date).c_str(), separator, clock.hour,
                      clock.minute, clock.second);
    } else {
        std::snprintf(text, sizeof text, "%s%c%02d:%02d", DateText(clock.date).c_str(), separator, clock.hour,
                      clock.minute);
    }
    return text;
}

}  // namespace

// Rounds to the nearest second because a Julian Date in a double resolves only some 40
// microseconds: an instant meant as 18:00:00 may come out a hair below it, and truncation would
// show 17:59:59.
std::int64_t NearestUnixSecond(double jd) { return static_cast<std::int64_t>(std::llround(UnixOfJd(jd))); }

LocalClock LocalClockOf(const NightInstant& instant) {
    // The offset is added after rounding, in whole seconds, so the local and UTC texts of one
    // instant differ by exactly the offset.
    return ClockOfSeconds(NearestUnixSecond(instant.jd) + instant.offsetEastS);
}

std::string DateText(const NightDate& date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string OffsetText(std::int64_t offsetEastS) {
    // The sign is printed apart from the digits, so the parts are taken from the magnitude: -12600
    // is 210 minutes and gives "-03:30". Zero takes '+'.
    const std::int64_t magnitude = std::llabs(offsetEastS);
    const std::int64_t minutes = magnitude / kWholeSecondsPerMinute;
    const std::int64_t seconds = magnitude % kWholeSecondsPerMinute;
    char text[48];
    const int length = std::snprintf(text, sizeof text, "%c%02lld:%02lld", offsetEastS < 0 ? '-' : '+',
                                     static_cast<long long>(minutes / kWholeMinutesPerHour),
                                     static_cast<long long>(minutes % kWholeMinutesPerHour));
    // Seconds appear only for an offset that is not a whole number of minutes. They are written
    // from `length`, over the terminating null of the first part.
    if (seconds != 0) {
        std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ":%02lld",
                      static_cast<long long>(seconds));
    }
    return text;
}

std::string LocalIsoText(const NightInstant& instant) {
    return DateClockText(LocalClockOf(instant), 'T', true) + OffsetText(instant.offsetEastS);
}

std::string UtcIsoText(const NightInstant& instant) {
    return DateClockText(ClockOfSeconds(NearestUnixSecond(instant.jd)), 'T', true) + "Z";
}

std::string LocalReadableText(const NightInstant& instant) {
    return DateClockText(LocalClockOf(instant), ' ', true) + OffsetText(instant.offsetEastS);
}

// The seconds are cut off, not rounded, but only after the instant went to its nearest second:
// 18:01:59.2 gives 18:01, and 18:01:59.6 gives 18:02.
std::string LocalMinuteText(const NightInstant& instant) { return DateClockText(LocalClockOf(instant), ' ', false); }

// Empty unless clockRepeats is set, so the offset is shown just where the clock reading alone
// would not tell two instants apart.
std::string RepeatedClockOffsetText(const NightInstant& instant) {
    return instant.clockRepeats ? OffsetText(instant.offsetEastS) : std::string();
}

std::string ClockText(const NightInstant& instant) {
    const LocalClock clock = LocalClockOf(instant);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", clock.hour, clock.minute, clock.second);
    return text + RepeatedClockOffsetText(instant);
}

// Unlike ClockText, this adds no offset for a repeated clock reading; RepeatedClockOffsetText
// gives it separately.
std::string ClockMinuteText(const NightInstant& instant) {
    const LocalClock clock = LocalClockOf(instant);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", clock.hour, clock.minute);
    return text;
}

}  // namespace orrivane::night
