#include "time/julian_date.hpp"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "numeric/int16.hpp"
#include "numeric/number_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

namespace {

// The March-based year is shifted by this so that the year count is not
// negative from -2000 March on.
constexpr std::int16_t kYearShift = 2000;
static_assert(kLastJulianDateYear == std::numeric_limits<std::int16_t>::max() - kYearShift + 1);
constexpr std::int16_t kYearsPerCentury = 100;
constexpr std::int32_t kDaysPer400GregorianYears = 146097;
constexpr std::int32_t kDaysPer400JulianYears = 146100;
constexpr std::int32_t kDaysPer4Years = 1461;
// Day numbers of the shifted year count's origin in each calendar.
constexpr std::int32_t kGregorianDayOffset = 990634;
constexpr std::int32_t kJulianDayOffset = 990617;
// The Julian day begins at noon.
constexpr double kNoon = 0.5;
// Julian Date of 1582 October 15, 0h: the first instant of the Gregorian calendar.
constexpr double kFirstGregorianInstant = 2299160.5;

// The 32-bit day numbers stay far inside their range: a 16-bit shifted year
// count gives at most 328 centuries in size, and the day within the year is
// 16-bit itself.
constexpr long long kMostCenturies = 328;
static_assert(kMostCenturies * kDaysPer400JulianYears + kGregorianDayOffset + 100LL * kDaysPer4Years + INT16_MAX <
              INT32_MAX);
static_assert(-kMostCenturies * kDaysPer400JulianYears + INT16_MIN > INT32_MIN);

// Integer division rounding toward minus infinity.  It equals the truncating
// division for a dividend of zero or more, and keeps the day count right for
// shifted year counts below zero (years before -2000 March).
std::int32_t FloorDivide(std::int32_t dividend, std::int32_t divisor) {
    const std::int32_t quotient = dividend / divisor;
    return (dividend % divisor != 0 && dividend < 0) ? quotient - 1 : quotient;
}

// The March-based calendar parts of a date: the year count shifted by 2000
// split into centuries and years within the century, and the month
// counted from March (0) to February (11).
struct MarchBasedDate {
    std::int16_t century;
    std::int16_t yearInCentury;
    std::int16_t month;
};

MarchBasedDate MarchBased(std::int16_t year, std::int16_t month) {
    constexpr std::int16_t kLastMonthOfPreviousYear = 2;  // February
    const bool beforeMarch = month <= kLastMonthOfPreviousYear;
    const std::int16_t marchYear = CheckedInt16(beforeMarch ? year - 1 : year, "the March-based year");
    const std::int16_t marchMonth = CheckedInt16(beforeMarch ? month + 9 : month - 3, "the March-based month");
    const std::int16_t shifted = CheckedInt16(marchYear + kYearShift, "the shifted year count");
    const std::int16_t century = CheckedInt16(FloorDivide(shifted, kYearsPerCentury), "the century count");
    const std::int16_t yearInCentury =
        CheckedInt16(shifted - century * kYearsPerCentury, "the year within the century");  // 0 to 99
    return {century, yearInCentury, marchMonth};
}

// Days of the March-based year before the given day of the month, plus that
// day.  The division truncates; its dividend is negative only for months
// below -9, which are taken as they stand.
std::int16_t DayWithinYear(std::int16_t marchMonth, std::int16_t day) {
    const std::int16_t scaled = CheckedInt16(153LL * marchMonth + 2, "153 times the March-based month, plus 2");
    return CheckedInt16(scaled / 5 + day, "the day within the March-based year");
}

// Day number of a March-based date, with the days per 400 years and the
// offset of one calendar.
std::int32_t DayNumber(const MarchBasedDate& date, std::int16_t dayWithinYear, std::int32_t daysPer400Years,
                       std::int32_t offset) {
    return FloorDivide(date.century * daysPer400Years, 4) + offset +
           FloorDivide(date.yearInCentury * kDaysPer4Years, 4) + dayWithinYear;
}

double JulianDateOfDay(double hoursOfDay, std::int32_t dayNumber) {
    return hoursOfDay / kHoursPerDay + static_cast<double>(dayNumber) - kNoon;
}

// The day number (Julian Date at noon) of 1582 October 15, the first
// Gregorian day, and of 1970 January 1, whose count the civil calendar
// of the standard library starts from.
constexpr std::int64_t kFirstGregorianDay = 2299161;
constexpr std::int64_t kUnixEpochDay = 2440588;
// The day number of 0000 March 1 in the Julian calendar: its years counted
// from March put the leap day last.
constexpr std::int64_t kJulianMarchZeroDay = 1721118;
constexpr std::int64_t kMonthsFromMarchToDecember = 10;

std::int64_t FloorDivide64(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t quotient = dividend / divisor;
    return (dividend % divisor != 0 && dividend < 0) ? quotient - 1 : quotient;
}

// The Julian-calendar date of a day number.
CalendarDate JulianCalendarDate(std::int64_t dayNumber) {
    const std::int64_t days = dayNumber - kJulianMarchZeroDay;
    const std::int64_t cycle = FloorDivide64(days, kDaysPer4Years);
    const std::int64_t dayOfCycle = days - cycle * kDaysPer4Years;                            // 0 to 1460
    const std::int64_t yearOfCycle = (dayOfCycle - dayOfCycle / (kDaysPer4Years - 1)) / 365;  // 0 to 3
    const std::int64_t dayOfYear = dayOfCycle - 365 * yearOfCycle;                            // from March 1
    const std::int64_t marchMonth = (5 * dayOfYear + 2) / 153;                                // 0 = March
    const int day = static_cast<int>(dayOfYear - (153 * marchMonth + 2) / 5 + 1);
    const int month = static_cast<int>(marchMonth < kMonthsFromMarchToDecember ? marchMonth + 3 : marchMonth - 9);
    return {static_cast<int>(yearOfCycle + cycle * 4 + (month <= 2 ? 1 : 0)), month, day};
}

// The Gregorian date of a day number.
CalendarDate GregorianCalendarDate(std::int64_t dayNumber) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{dayNumber - kUnixEpochDay}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

}  // namespace

CalendarDate CalendarDateOfJulianDate(double jd) {
    const auto dayNumber = static_cast<std::int64_t>(std::floor(jd + kNoon));
    return dayNumber >= kFirstGregorianDay ? GregorianCalendarDate(dayNumber) : JulianCalendarDate(dayNumber);
}

double JulianDateOfUnix(double unixSeconds) { return kUnixEpochJulianDate + unixSeconds / kSecondsPerDay; }

double JulianDateValue(std::int16_t year, std::int16_t month, std::int16_t& day, std::int16_t hours,
                       std::int16_t minutes, float seconds) {
    const MarchBasedDate date = MarchBased(year, month);
    const double hoursOfDay = (minutes / kMinutesPerHour + hours) + static_cast<double>(seconds) / kSecondsPerHour;
    const double gregorian = JulianDateOfDay(
        hoursOfDay, DayNumber(date, DayWithinYear(date.month, day), kDaysPer400GregorianYears, kGregorianDayOffset));
    if (gregorian >= kFirstGregorianInstant) return gregorian;

    // Before the reform the date is Julian; the ten days the reform skipped
    // (1582 October 5 to 14) are moved to October 4.
    constexpr std::int16_t kReformYear = 1582;
    constexpr std::int16_t kReformMonth = 10;
    constexpr std::int16_t kLastJulianDay = 4;
    if (year == kReformYear && month == kReformMonth && day > kLastJulianDay) day = kLastJulianDay;
    return JulianDateOfDay(hoursOfDay,
                           DayNumber(date, DayWithinYear(date.month, day), kDaysPer400JulianYears, kJulianDayOffset));
}

void JulianDate(std::int16_t year, std::int16_t month, std::int16_t& day, std::int16_t hours, std::int16_t minutes,
                float seconds, double& result) {
    result = JulianDateValue(year, month, day, hours, minutes, seconds);
}

double EpochOfDate(double jd, double jdJan1, std::int16_t year) {
    constexpr double kDaysPerTropicalYear = 365.2422;
    constexpr double kThousandths = 1000.0;
    const double epoch = (jd - jdJan1) / kDaysPerTropicalYear + year;
    return std::floor(epoch * kThousandths + 0.5) / kThousandths;
}

std::string JulianDateFieldText(double jd) {
    // One blank and the 13 characters after the text's own leading blank; a
    // negative Julian Date (years before -4712) keeps its minus instead.
    constexpr std::size_t kFieldLength = 14;
    return BlankLedTextCut(jd, kFieldLength);
}

std::string NewEpochFieldText(double newEpoch) {
    constexpr std::size_t kFieldLength = 10;
    std::string text = BlankLedText(newEpoch);
    // A non-negative epoch is shown without its leading blank.
    if (text.front() == ' ') text.erase(0, 1);
    return CutText(std::move(text), kFieldLength);
}

}  // namespace orrivane
