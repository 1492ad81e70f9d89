// The system clock as the calculation run reads it when the date is 0, and
// the present instant the night planner takes for a date of 0.
#pragma once

#include <ctime>
#include <string>

namespace orrivane {

// A date and time of day as a clock shows them, read together so they
// belong to one instant.
struct ClockReading {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = 0;
};

// A source of the present instant and of the date and time the machine's
// clock shows for it; tests and the command-line tool fix it.
class Clock {
public:
    virtual ~Clock() = default;
    // The present instant, whole seconds since 1970-01-01 00:00 UTC.
    virtual std::time_t PresentInstant() const = 0;
    // The date and time of day the machine's clock shows at the present
    // instant, in the machine's own zone.
    virtual ClockReading Now() const = 0;
};

// The date and time of day that the machine's clock shows at `instant`
// (seconds since 1970-01-01 00:00 UTC), in the machine's own zone (TZ).
ClockReading MachineReadingAt(std::time_t instant);

// The system's clock: the present instant and the machine's reading of it.
class SystemClock final : public Clock {
public:
    std::time_t PresentInstant() const override;
    ClockReading Now() const override;
};

// A clock that always reads the same date and time, on a machine whose
// zone is UTC: its present instant is that reading taken as UTC.
class FixedClock final : public Clock {
public:
    explicit FixedClock(ClockReading reading);
    std::time_t PresentInstant() const override;
    ClockReading Now() const override;

private:
    ClockReading reading_;
};

// The days of month 1 to 12 of year, in the Gregorian calendar the clock
// keeps: 28 to 31.
int DaysInMonth(int year, int month);

// True when the Gregorian calendar has the date: month 1 to 12 and a day
// that the month has.
bool IsCalendarDate(int year, int month, int day);

// True when the reading names a real date and time: a calendar date, hours
// 0 to 23, minutes and seconds 0 to 59.
bool IsRealDateAndTime(const ClockReading& reading);

// Reads "MM-DD-YYYY HH:MM:SS" into a clock reading; false when the text does
// not have that form (two-digit month, day, hours, minutes, seconds and a
// four-digit year, with the separators shown) or names no real instant
// (month 1 to 12, a day the month has in the Gregorian calendar, hours 0 to
// 23, minutes and seconds 0 to 59).
bool ParseClockReading(const std::string& text, ClockReading& reading);

// Why ParseClockReading refuses a text, for a message after the option's
// name and before the quoted text: that a second of 60, a leap second, is
// not taken, when the text is otherwise a real reading; else the form it
// takes.
std::string ClockReadingRefusal(const std::string& text);

}  // namespace orrivane
