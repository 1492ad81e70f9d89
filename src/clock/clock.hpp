// The system clock as the calculation run reads it when the date is 0.
#pragma once

#include <ctime>
#include <string>

namespace orrivane {

// The local date and time, read together so they belong to one instant.
struct ClockReading {
    std::string date;  // "MM-DD-YYYY"
    std::string time;  // "HH:MM:SS", 24-hour
};

// A source of the local date and time; tests and the command-line tool fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual ClockReading Now() const = 0;
};

// The date and time of day that the machine's clock shows at `instant`
// (seconds since 1970-01-01 00:00 UTC), in the machine's own zone (TZ).
ClockReading MachineReadingAt(std::time_t instant);

// The system's local date and time: the machine's reading of the present instant.
class SystemClock final : public Clock {
public:
    ClockReading Now() const override;
};

// A clock that always reads the same date and time.
class FixedClock final : public Clock {
public:
    explicit FixedClock(ClockReading reading);
    ClockReading Now() const override;

private:
    ClockReading reading_;
};

// Reads "MM-DD-YYYY HH:MM:SS" into a clock reading; false when the text does
// not have that form (two-digit month, day, hours, minutes, seconds and a
// four-digit year, with the separators shown) or names no real instant
// (month 1 to 12, a day the month has in the Gregorian calendar, hours 0 to
// 23, minutes and seconds 0 to 59).
bool ParseClockReading(const std::string& text, ClockReading& reading);

}  // namespace orrivane
