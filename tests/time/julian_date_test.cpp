/*
 * Pins the calendar arithmetic to worked values: calendar date to Julian Date, back again, and on
 * to a decimal year and the field texts. One table of dates serves both forms of the forward
 * calculation, which take the day by reference and may rewrite it, so callers hand over a variable
 * and check it afterwards. The inverse is tested by feeding its dates to the forward calculation,
 * and the epoch tests build their two Julian Dates the same way. Numbers are compared exactly, not
 * within a tolerance, so a reordered floating-point step can fail here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "numeric/int16.hpp"
#include "time/julian_date.hpp"

namespace orrivane {
namespace {

struct DateCase {
    std::int16_t year;
    std::int16_t month;
    std::int16_t day;
    std::int16_t hours;
    std::int16_t minutes;
    float seconds;
    double jd;
    std::int16_t dayAfter;  // the day as the call leaves it
};

// Only the day is rewritten at the reform; the time of day is still added. October 14, 23:59
// becomes October 4, 23:59: 2299159.5 + 1439/1440 = 2299160.4993055556.
const DateCase kDateCases[] = {
    {2000, 1, 1, 12, 0, 0.0f, 2451545.0, 1},
    {2000, 1, 1, 0, 0, 0.0f, 2451544.5, 1},
    {1582, 10, 15, 0, 0, 0.0f, 2299160.5, 15},  // first Gregorian day
    {1582, 10, 4, 0, 0, 0.0f, 2299159.5, 4},    // last Julian day
    {1582, 10, 10, 0, 0, 0.0f, 2299159.5, 4},   // skipped by the reform
    {1582, 10, 14, 23, 59, 0.0f, 2299160.4993055556, 4},
    // Gregorian value 2299160.4583333335 lies below the reform: Julian.
    {1582, 10, 15, -1, 0, 0.0f, 2299159.4583333335, 4},
    {-1999, 1, 1, 0, 0, 0.0f, 990923.5, 1},
    {9999, 12, 31, 0, 0, 0.0f, 5373483.5, 31},
    {0, 1, 1, 0, 0, 0.0f, 1721057.5, 1},
    {1600, 1, 1, 0, 0, 0.0f, 2305447.5, 1},
    {1990, 8, 9, 7, 30, 0.0f, 2448112.8125, 9},
    {2000, 1, 1, 24, 0, 0.0f, 2451545.5, 1},  // 24h is the next day's 0h
    // Before -2000 March the divisions round downward: true Julian dates.
    {-2000, 1, 1, 0, 0, 0.0f, 990557.5, 1},
    {-4712, 1, 1, 12, 0, 0.0f, 0.0, 1},  // the origin of the Julian Date
    {-4713, 1, 1, 12, 0, 0.0f, -365.0, 1},
};

TEST(JulianDate, WorkedValues) {
    for (const auto& c : kDateCases) {
        // The table is const and the call writes to its day argument, so each case works on a
        // copy.
        std::int16_t day = c.day;
        double jd = 0.0;
        JulianDate(c.year, c.month, day, c.hours, c.minutes, c.seconds, jd);
        EXPECT_EQ(jd, c.jd) << c.year << "-" << c.month << "-" << c.day << " " << c.hours << "h";
        EXPECT_EQ(day, c.dayAfter) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(JulianDateValue, SameValuesAndSameRewritingAsJulianDate) {
    for (const auto& c : kDateCases) {
        std::int16_t day = c.day;
        EXPECT_EQ(JulianDateValue(c.year, c.month, day, c.hours, c.minutes, c.seconds), c.jd)
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(day, c.dayAfter) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(JulianDate, EveryDaySkippedByTheReformBecomesOctoberFourth) {
    for (std::int16_t skipped = 5; skipped <= 14; ++skipped) {
        // A copy keeps the loop going: if the call set the counter itself back to 4, the next step
        // would make it 5 again, without end.
        std::int16_t day = skipped;
        EXPECT_EQ(JulianDateValue(1582, 10, day, 0, 0, 0.0f), 2299159.5) << skipped;
        EXPECT_EQ(day, 4) << skipped;
    }
}

// Takes the day by value, so tests can pass literals; a day rewritten by the call is dropped here.
double JdAt0h(std::int16_t year, std::int16_t month, std::int16_t day) {
    return JulianDateValue(year, month, day, 0, 0, 0.0f);
}

// A month or day outside its usual range runs on into the neighbouring year or month: month 13 of
// 2000 is January 2001, and March 0 is February 29.
TEST(JulianDate, PartsBeyondTheCalendarAreTakenAsTheyStand) {
    EXPECT_EQ(JdAt0h(2000, 13, 1), JdAt0h(2001, 1, 1));
    EXPECT_EQ(JdAt0h(2001, 0, 1), JdAt0h(2000, 12, 1));
    EXPECT_EQ(JdAt0h(2000, 3, 0), JdAt0h(2000, 2, 29));
    EXPECT_EQ(JdAt0h(2000, 1, 32), JdAt0h(2000, 2, 1));
}

double JdAt(std::int16_t hours, std::int16_t minutes, float seconds) {
    std::int16_t day = 17;
    return JulianDateValue(2024, 3, day, hours, minutes, seconds);
}

TEST(JulianDate, SecondsAndMinutesMakeTheDayFraction) {
    // 22h 12m 32s is 79952 s, and 79952 / 86400 = 0.92537037 is added to 2460386.5, the value at
    // 0h.
    EXPECT_EQ(JdAt(22, 12, 32.0f), 2460387.4253703705);
    EXPECT_EQ(JdAt(0, 720, 0.0f), JdAt(12, 0, 0.0f));
    EXPECT_EQ(JdAt(0, 0, 43200.0f), JdAt(12, 0, 0.0f));
    EXPECT_EQ(JdAt(12, -30, 0.0f), JdAt(11, 30, 0.0f));
}

TEST(JulianDate, YearsFarBeforeTheDocumentedRangeStayJulian) {
    // 400 Julian years are 146100 days wherever the year count is negative.
    EXPECT_EQ(JdAt0h(-32368, 3, 1) - JdAt0h(-32768, 3, 1), 146100.0);
    // Gregorian rules would give 146097 days for 400 years, so this difference shows which
    // calendar was used.
    EXPECT_EQ(JdAt0h(-2400, 3, 1) - JdAt0h(-2800, 3, 1), 146100.0);
    EXPECT_EQ(JdAt0h(-2001, 1, 1) - JdAt0h(-2002, 1, 1), 365.0);
    EXPECT_EQ(JdAt0h(-2000, 3, 1) - JdAt0h(-2000, 2, 28), 2.0);  // -2000 is a leap year
}

// Years are counted from March and shifted by 2000, so January and February belong to the year
// before. February 30768 gives 30767 + 2000 = 32767, which just fits; March gives 32768, which
// does not.
TEST(JulianDate, SixteenBitStepsThatCannotHoldTheirValueAreRefused) {
    EXPECT_EQ(JdAt0h(30767, 12, 31), JdAt0h(30768, 1, 1) - 1.0);
    EXPECT_NO_THROW(JdAt0h(30768, 2, 28));
    EXPECT_THROW(JdAt0h(30768, 3, 1), Int16Overflow);  // shifted year count 32768
    EXPECT_THROW(JdAt0h(32767, 6, 1), Int16Overflow);
    EXPECT_THROW(JdAt0h(-32768, 1, 1), Int16Overflow);     // March-based year -32769
    EXPECT_THROW(JdAt0h(2000, 300, 1), Int16Overflow);     // 153 * 297 + 2
    EXPECT_THROW(JdAt0h(2000, 12, 32767), Int16Overflow);  // day within the year
    // EXPECT_THROW checks only the type, so the message is read in a handler; FAIL reports a call
    // that returns normally.
    try {
        JdAt0h(30768, 3, 1);
        FAIL();
    } catch (const Int16Overflow& e) {
        EXPECT_STREQ(e.what(), "the shifted year count 32768 is outside -32768 to 32767");
    }
}

struct EpochCase {
    std::int16_t year;
    std::int16_t month;
    std::int16_t day;
    std::int16_t hours;
    std::int16_t minutes;
    float seconds;
    double epoch;
    const char* text;
};

// The calendar date of a Julian Date: the date JulianDate counts to it,
// Julian before the reform and Gregorian after, over every 97th day from
// the Julian Date's origin to 2100 and at the reform itself.
TEST(CalendarDateOfJulianDate, InvertsJulianDateInBothCalendars) {
    // The time of day is dropped, not rounded: 2451544.4 is 21:36 on December 31, 1999.
    const struct {
        double jd;
        CalendarDate date;
    } worked[] = {
        {0.0, {-4712, 1, 1}},        {2299159.5, {1582, 10, 4}},  {2299160.5, {1582, 10, 15}},
        {2451544.5, {2000, 1, 1}},   {2451544.4, {1999, 12, 31}}, {1721057.5, {0, 1, 1}},
        {1721116.5, {0, 2, 29}},     {2460736.5, {2025, 3, 2}},   {2461055.5, {2026, 1, 15}},
        {5373483.5, {9999, 12, 31}},
    };
    for (const auto& w : worked) EXPECT_EQ(CalendarDateOfJulianDate(w.jd), w.date) << w.jd;
    // Starting at 0.5 and stepping by whole days keeps every value at 0h, which the forward call
    // below, given no time of day, must return exactly.
    for (double jd = 0.5; jd < 2488070.0; jd += 97.0) {
        const CalendarDate date = CalendarDateOfJulianDate(jd);
        std::int16_t day = static_cast<std::int16_t>(date.day);
        // ASSERT ends the test at the first mismatch instead of reporting up to some 25,000 of
        // them.
        ASSERT_EQ(JulianDateValue(static_cast<std::int16_t>(date.year), static_cast<std::int16_t>(date.month), day, 0,
                                  0, 0.0f),
                  jd)
            << date.year << "-" << date.month << "-" << date.day;
    }
}

TEST(EpochOfDate, RoundsToThreeDecimalsAndShowsThem) {
    const EpochCase cases[] = {
        {2000, 1, 1, 12, 0, 0.0f, 2000.001, "2000.001"},
        {2024, 3, 17, 22, 12, 32.0f, 2024.211, "2024.211"},
        {-500, 6, 15, 3, 0, 0.0f, -499.545, "-499.545"},
    };
    for (const auto& c : cases) {
        std::int16_t january1st = 1;
        std::int16_t day = c.day;
        const double jdJan1 = JulianDateValue(c.year, 1, january1st, 0, 0, 0.0f);
        const double jd = JulianDateValue(c.year, c.month, day, c.hours, c.minutes, c.seconds);
        // The year plus the days since January 1, 0h, over 365.2422: for the second case 76.92537
        // / 365.2422 = 0.2106, giving 2024.211.
        const double epoch = EpochOfDate(jd, jdJan1, c.year);
        EXPECT_EQ(epoch, c.epoch) << c.year;
        EXPECT_EQ(NewEpochFieldText(epoch), c.text) << c.year;
    }
}

TEST(EpochOfDate, HalvesRoundUpward) {
    // 0.5 * 365.2422 days is half a year: x * 1000 + 0.5 is whole.
    EXPECT_EQ(EpochOfDate(182.6211, 0.0, 2000), 2000.5);
    // 0.1826211 / 365.2422 is 0.0005, half of the last decimal kept. Halves go towards the later
    // date on both sides of January 1.
    EXPECT_EQ(EpochOfDate(0.18262110, 0.0, 2000), 2000.001);  // 2000.0005 upward
    EXPECT_EQ(EpochOfDate(-0.18262110, 0.0, 2000), 2000.0);   // 1999.9995 upward
}

TEST(NewEpochFieldText, KeepsTenCharactersWithoutTheLeadingBlank) {
    EXPECT_EQ(NewEpochFieldText(2000.001), "2000.001");
    EXPECT_EQ(NewEpochFieldText(-499.545), "-499.545");
    // Surplus digits are cut, not rounded: rounding would end in 35. A minus sign takes up one of
    // the ten characters, leaving one decimal fewer.
    EXPECT_EQ(NewEpochFieldText(2024.2113456789), "2024.21134");
    EXPECT_EQ(NewEpochFieldText(-2024.2113456789), "-2024.2113");
    EXPECT_EQ(NewEpochFieldText(0.0), "0");
}

TEST(JulianDateFieldText, OneBlankAndThirteenCharacters) {
    EXPECT_EQ(JulianDateFieldText(2451545.0), " 2451545");
    EXPECT_EQ(JulianDateFieldText(2460387.4253703705), " 2460387.42537");
    // Years before -4712 give negative Julian Dates, which keep their minus.
    EXPECT_EQ(JulianDateFieldText(-365.0), "-365");
    // The minus stands where the blank would, so thirteen characters still follow it; the last 0
    // is a digit of the value, not padding.
    EXPECT_EQ(JulianDateFieldText(-105192.4253703705), "-105192.425370");
}

}  // namespace
}  // namespace orrivane
