// Calendar date and time of day to Julian Date: days with fraction since
// -4712 January 1, 12h.  Dates up to 1582 October 4 are Julian, dates from
// 1582 October 15 on Gregorian; the ten skipped days (October 5 to 14) are
// moved to October 4.  Years are numbered with a year 0.
#pragma once

#include <cstdint>
#include <string>

namespace orrivane {

// The Julian Date of the Unix epoch, 1970-01-01 0h UTC.
inline constexpr double kUnixEpochJulianDate = 2440587.5;

// The UTC Julian Date, days, of a Unix instant: seconds since 1970-01-01
// 0h UTC on the civil time scale (86400 s a day, as the system clock counts).
double JulianDateOfUnix(double unixSeconds);

// The last year whose Julian Date the 16-bit steps of the calendar count,
// in its January and February: the year counted from March, shifted by
// 2000, must fit 16 bits.
inline constexpr int kLastJulianDateYear = 30768;

// Julian Date, days, of year, month (1 to 12), day, hours, minutes and
// seconds (taken as they stand, so 24 hours is the next day's 0h), into
// result.  A day after the 4th of 1582 October whose instant falls before
// the reform (October 5 to 14, or the 15th at a negative hour) is rewritten
// to 4 in the caller's variable.  Years before -2000 March count whole centuries and
// years downward, so they too give Julian-calendar dates.  Throws
// Int16Overflow when a 16-bit step of the calculation cannot hold its value
// (from 30768 March on, before -32768 March, months beyond about +-215, or a day
// that takes the day of the year past 32767).
void JulianDate(std::int16_t year, std::int16_t month, std::int16_t& day, std::int16_t hours, std::int16_t minutes,
                float seconds, double& result);

// As JulianDate, returning the Julian Date in days.
double JulianDateValue(std::int16_t year, std::int16_t month, std::int16_t& day, std::int16_t hours,
                       std::int16_t minutes, float seconds);

// A calendar date: year (with a year 0), month 1 to 12, day of the month.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// The calendar date of the day (from 0h) holding a Julian Date, in the
// calendars JulianDate counts in: Julian up to 1582 October 4, Gregorian
// from October 15 on.
CalendarDate CalendarDateOfJulianDate(double jd);

// Epoch of the date, years: (jd - jdJan1) / 365.2422 + year, rounded to three
// decimals, halves upward.  jd and jdJan1 (January 1, 0h UT of year) in days.
double EpochOfDate(double jd, double jdJan1, std::int16_t year);

// Text of the Julian Date field: one blank, then at most 13 characters of
// the blank-led text of jd (days) after its own leading blank
// (" 2460387.42537"); a negative jd keeps its minus in place of the blank.
std::string JulianDateFieldText(double jd);

// Text of the new-epoch field for an epoch of the date (years): the first
// 10 characters of its blank-led text, without the leading blank of a
// non-negative epoch ("2024.211", "-499.545").
std::string NewEpochFieldText(double newEpoch);

}  // namespace orrivane
