/*
 * Supplies the date and time as "MM-DD-YYYY" and "HH:MM:SS" texts, from the system's local time or
 * from a fixed reading, and parses such a reading from one text.
 */
#include "app/run/clock.hpp"

#include <cctype>
#include <ctime>
#include <utility>

namespace orrivane {

ClockReading SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[16];
    char time[16];
    // ReadInputs cuts these texts by position, so month-first order and zero-padded widths must
    // stay.
    std::strftime(date, sizeof date, "%m-%d-%Y", &local);
    std::strftime(time, sizeof time, "%H:%M:%S", &local);
    return {date, time};
}

FixedClock::FixedClock(ClockReading reading) : reading_(std::move(reading)) {}

ClockReading FixedClock::Now() const { return reading_; }

bool ParseClockReading(const std::string& text, ClockReading& reading) {
    // D stands for a digit; every other character must match exactly.
    constexpr std::string_view kShape = "DD-DD-DDDD DD:DD:DD";
    // Equal lengths keep text[i] in bounds below.
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'D' ? !digit : text[i] != kShape[i]) return false;
    }
    // Position 10 is the blank; refused texts leave reading untouched.
    reading = {text.substr(0, 10), text.substr(11)};
    return true;
}

}  // namespace orrivane
