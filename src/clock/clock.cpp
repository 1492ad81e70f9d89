#include "clock/clock.hpp"

#include <cctype>
#include <ctime>
#include <utility>

namespace orrivane {

ClockReading MachineReadingAt(std::time_t instant) {
    std::tm local{};
    localtime_r(&instant, &local);
    char date[16];
    char time[16];
    std::strftime(date, sizeof date, "%m-%d-%Y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    return {date, time};
}

ClockReading SystemClock::Now() const { return MachineReadingAt(std::time(nullptr)); }

FixedClock::FixedClock(ClockReading reading) : reading_(std::move(reading)) {}

ClockReading FixedClock::Now() const { return reading_; }

namespace {

// The two-digit number at text[from], from..from+1.
int TwoDigits(const std::string& text, std::size_t from) { return (text[from] - '0') * 10 + (text[from + 1] - '0'); }

// The days of a month of the Gregorian calendar, which the system clock keeps.
int DaysInMonth(int month, int year) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// True when the digits name a real date and time: month 1 to 12, a day that
// the month has, hours 0 to 23, minutes and seconds 0 to 59.
bool IsRealDateAndTime(const std::string& text) {
    constexpr int kLastHour = 23;
    constexpr int kLastMinute = 59;
    const int month = TwoDigits(text, 0);
    const int day = TwoDigits(text, 3);
    const int year = TwoDigits(text, 6) * 100 + TwoDigits(text, 8);
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(month, year)) return false;
    return TwoDigits(text, 11) <= kLastHour && TwoDigits(text, 14) <= kLastMinute && TwoDigits(text, 17) <= kLastMinute;
}

}  // namespace

bool ParseClockReading(const std::string& text, ClockReading& reading) {
    // D stands for a digit; every other character must match exactly.
    constexpr std::string_view kShape = "DD-DD-DDDD DD:DD:DD";
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'D' ? !digit : text[i] != kShape[i]) return false;
    }
    if (!IsRealDateAndTime(text)) return false;
    reading = {text.substr(0, 10), text.substr(11)};
    return true;
}

}  // namespace orrivane
