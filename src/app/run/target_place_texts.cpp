#include "app/run/target_place_texts.hpp"

#include <algorithm>
#include <cstdint>

#include "app/run/field_names.hpp"
#include "app/run/read_inputs.hpp"
#include "catalogue/proper_motion.hpp"
#include "clock/date_reads_clock.hpp"
#include "numeric/int16.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/rounded_sexagesimal.hpp"

namespace orrivane {

namespace {

constexpr const char* kCatalogueEpochText = "2000";
constexpr double kDegreesPerHour = 15.0;
constexpr double kMonthsPerYear = 12.0;
constexpr double kDaysPerYear = 365.25;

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

// The Julian year of the clock's date.
double ClockJulianYear(const Clock& clock) {
    const ClockReading now = clock.Now();
    return JulianYearOfDay(now.year, now.month, now.day);
}

// The Julian year of the date a run of the date text observes, read as the
// run reads it: the clock's date for a text that reads as 0, else the typed
// year, month and day (YYYY.MMDD, "2025.0315" is about 2025.2).  A year
// beyond 16 bits, which the run refuses, takes the clock's date too.
double RunJulianYear(const std::string& dateText, const Clock& clock) {
    if (DateReadsClock(dateText)) return ClockJulianYear(clock);
    try {
        const CalendarDate date = PackedDateParts(UnpackDms(LeadingNumberValue(dateText)));
        return JulianYearOfDay(date.year, date.month, date.day);
    } catch (const Int16Overflow&) {
        return ClockJulianYear(clock);
    }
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

void PutCatalogueObjectPlace(const catalogue::CatalogueObject& object, const std::string& dateText, const Clock& clock,
                             FieldTexts& texts) {
    const catalogue::SkyPlace place = catalogue::PlaceAtEpoch(object, RunJulianYear(dateText, clock));
    PutTargetPlace(place.raDeg, place.decDeg, texts);
}

}  // namespace orrivane
