#include "app/run/target_place_texts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "app/run/field_names.hpp"
#include "numeric/rounded_sexagesimal.hpp"

namespace orrivane {

namespace {

constexpr const char* kCatalogueEpochText = "2000";
constexpr double kDegreesPerHour = 15.0;
constexpr double kMonthsPerYear = 12.0;
constexpr double kDaysPerYear = 365.25;
constexpr double kDateDigitsScale = 100.0;  // YYYY.MMDD: two digits of month, then two of day

// Two digits, led by 0.
std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// units as packed text: whole units, ".", minutes, seconds and `decimals`
// digits of the seconds' fraction.
std::string Packed(double units, int decimals) {
    const RoundedSexagesimal parts = RoundSexagesimal(units, decimals);
    std::string fraction = std::to_string(parts.fraction);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return std::to_string(parts.whole) + "." + TwoDigits(parts.minutes) + TwoDigits(parts.seconds) + fraction;
}

// The Julian year at the start of a day of the calendar, close enough to
// carry a star along its proper motion.
double JulianYearOfDay(double year, double month, double day) {
    return year + std::max(month - 1.0, 0.0) / kMonthsPerYear + std::max(day - 1.0, 0.0) / kDaysPerYear;
}

}  // namespace

std::string PackedHoursText(double raDeg) {
    std::string text = Packed(raDeg / kDegreesPerHour, 2);
    if (text.starts_with("24.")) text = "0.000000";
    return text;
}

std::string PackedDegreesText(double decDeg) { return (decDeg < 0 ? "-" : "") + Packed(decDeg, 1); }

void PutTargetPlace(double raDeg, double decDeg, FieldTexts& texts) {
    texts[kRightAscensionField] = PackedHoursText(raDeg);
    texts[kDeclinationField] = PackedDegreesText(decDeg);
    texts[kAboveEpochField] = kCatalogueEpochText;
}

double JulianYearOfDateText(const std::string& dateText, double fallbackYear) {
    double packed = 0.0;
    const char* begin = dateText.data();
    while (begin != dateText.data() + dateText.size() && *begin == ' ') ++begin;
    const auto [end, error] = std::from_chars(begin, dateText.data() + dateText.size(), packed);
    if (error != std::errc() || packed < 1.0) return fallbackYear;
    const double year = std::floor(packed);
    const double monthDay = (packed - year) * kDateDigitsScale;
    const double month = std::floor(monthDay + 1e-6);
    const double day = std::floor((monthDay - month) * kDateDigitsScale + 1e-6);
    return JulianYearOfDay(year, month, day);
}

double ClockJulianYear(const Clock& clock) {
    const ClockReading now = clock.Now();
    return JulianYearOfDay(now.year, now.month, now.day);
}

}  // namespace orrivane
