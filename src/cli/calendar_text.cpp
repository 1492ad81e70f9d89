/*
 * Writes dates and instants as fixed-width digits, and normalises a date by sending it through the
 * Julian Date and back. The digits are built with std::to_string and joined by hand, so no stream
 * or locale can add separators. CountedDate is the only function here that checks its parts.
 */
#include "cli/calendar_text.hpp"

#include "numeric/int16.hpp"

namespace orrivane {

namespace {

// A whole number with at least width digits, zeros in front ("05", "-0044").
std::string ZeroPadded(long long value, std::size_t width) {
    // The sign is set aside first, so width counts digits alone: -44 at width 4 is padded to
    // "0044" and then becomes "-0044".
    std::string digits = std::to_string(value < 0 ? -value : value);
    // The test keeps the unsigned subtraction from wrapping when the number is already wider than
    // width.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::string IsoDateText(long long year, long long month, long long day) {
    return ZeroPadded(year, 4) + "-" + ZeroPadded(month, 2) + "-" + ZeroPadded(day, 2);
}

std::string IsoDateText(const CalendarDate& date) { return IsoDateText(date.year, date.month, date.day); }

std::optional<CalendarDate> CountedDate(const CalendarDate& parts) {
    try {
        std::int16_t day = CheckedInt16(parts.day, "the day");
        // The way back from the day count yields real calendar parts, which is what carries a day
        // past its month's end onward.
        return CalendarDateOfJulianDate(JulianDateValue(CheckedInt16(parts.year, "the year"),
                                                        CheckedInt16(parts.month, "the month"), day, 0, 0, 0.0f));
    } catch (const Int16Overflow&) {
        return std::nullopt;
    }
}

std::string InstantText(std::chrono::sys_seconds instant) {
    // Floor, not truncation, keeps the time of day from being negative before 1970: one second
    // before the epoch gives 1969-12-31 and 23:59:59.
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(instant);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(instant - day);
    return IsoDateText(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day())) +
           " " + ZeroPadded(clock.hours().count(), 2) + ":" + ZeroPadded(clock.minutes().count(), 2) + ":" +
           ZeroPadded(clock.seconds().count(), 2);
}

}  // namespace orrivane
