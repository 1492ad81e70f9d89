/*
 * Converts between instants and clock readings and vets typed readings. The system clock passes
 * the current instant through the machine's zone, while the fixed clock works the other way,
 * computing an instant from its stored reading. Typed text must pass a shape check and then a
 * calendar check before the caller's reading is written, and the refusal message reruns that
 * parser to choose its wording.
 */
#include "clock/clock.hpp"

#include <cctype>
#include <chrono>
#include <ctime>
#include <string_view>

namespace orrivane {

ClockReading MachineReadingAt(std::time_t instant) {
    constexpr int kTmFirstYear = 1900;
    std::tm local{};
    localtime_r(&instant, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become year 2024, month 1.
    return {local.tm_year + kTmFirstYear, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::time_t SystemClock::PresentInstant() const { return std::time(nullptr); }

// Takes the time afresh, so a separate PresentInstant call may fall in a different second.
ClockReading SystemClock::Now() const { return MachineReadingAt(PresentInstant()); }

FixedClock::FixedClock(ClockReading reading) : reading_(reading) {}

std::time_t FixedClock::PresentInstant() const {
    using namespace std::chrono;
    // The variable day hides the chrono type within its own initializer, hence the full
    // std::chrono::day.
    const sys_days day = year_month_day(year(reading_.year), month(static_cast<unsigned>(reading_.month)),
                                        std::chrono::day(static_cast<unsigned>(reading_.day)));
    const sys_seconds instant = day + hours(reading_.hour) + minutes(reading_.minute) + seconds(reading_.second);
    return static_cast<std::time_t>(instant.time_since_epoch().count());
}

ClockReading FixedClock::Now() const { return reading_; }

int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 and 2024 are leap years, 1900 is not.
    const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsCalendarDate(int year, int month, int day) {
    // The month is tested first because DaysInMonth uses it as an array index.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

bool IsRealDateAndTime(const ClockReading& reading) {
    constexpr int kHoursPerDay = 24;
    constexpr int kMinutesPerHour = 60;
    const auto within = [](int value, int end) { return value >= 0 && value < end; };
    return IsCalendarDate(reading.year, reading.month, reading.day) && within(reading.hour, kHoursPerDay) &&
           within(reading.minute, kMinutesPerHour) && within(reading.second, kMinutesPerHour);
}

namespace {

// The two-digit number at text[from], from..from+1.
int TwoDigits(const std::string& text, std::size_t from) { return (text[from] - '0') * 10 + (text[from + 1] - '0'); }

}  // namespace

bool ParseClockReading(const std::string& text, ClockReading& reading) {
    // D stands for a digit; every other character must match exactly.
    constexpr std::string_view kShape = "DD-DD-DDDD DD:DD:DD";
    // Equal lengths keep the fixed positions used below inside the text.
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        // The cast matters because isdigit is undefined for negative char values.
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'D' ? !digit : text[i] != kShape[i]) return false;
    }
    // The parts at their places in the shape.
    const ClockReading read{TwoDigits(text, 6) * 100 + TwoDigits(text, 8),
                            TwoDigits(text, 0),
                            TwoDigits(text, 3),
                            TwoDigits(text, 11),
                            TwoDigits(text, 14),
                            TwoDigits(text, 17)};
    if (!IsRealDateAndTime(read)) return false;
    // Assigned only after both checks pass, so a refused text leaves the caller's reading as it
    // was.
    reading = read;
    return true;
}

std::string ClockReadingRefusal(const std::string& text) {
    constexpr std::size_t kSecondsAt = 17;  // in "MM-DD-YYYY HH:MM:SS"
    std::string lastSecond = text;
    ClockReading reading;
    // The length test comes first because compare throws when its start lies past the end.
    // "06-30-2015 23:59:60" parses once its second becomes 59 and gets the leap second message;
    // "02-30-2015 23:59:60" still fails and gets the general one.
    if (text.size() > kSecondsAt && text.compare(kSecondsAt, std::string::npos, "60") == 0 &&
        ParseClockReading(lastSecond.replace(kSecondsAt, 2, "59"), reading)) {
        return "takes no second 60: a leap second is not read (use 59 or the next minute)";
    }
    return "takes a real date and time as \"MM-DD-YYYY HH:MM:SS\"";
}

}  // namespace orrivane
