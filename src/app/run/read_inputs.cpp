#include "app/run/read_inputs.hpp"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "app/run/run_refused.hpp"
#include "numeric/int16.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/plain_number_form.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

namespace {

// The largest whole units of a packed input: its magnitude is unpacked into
// a signed 16-bit integer.
constexpr double kLargestPackedWhole = 32767;

// The leading-number value of an input field; a text that reads as a number
// too large for a double refuses the run.
double InputValue(const FieldTexts& f, int field) {
    const double value = LeadingNumberValue(f[field]);
    if (!std::isfinite(value)) {
        throw RunRefused(std::string(FieldCaption(field)) + ": " + QuotedText(f[field]) +
                         " is too large to compute with");
    }
    return value;
}

// Refuses a packed input whose whole units, as the unpacking counts them
// (32767.99999999999 counts as 32768), do not fit 16 bits, showing them with
// their sign and, where there is one, as the user's quantity ("the year").
void RequirePackedFits(double value, int field, std::string_view quantity) {
    const double whole = std::copysign(PackedWholeUnits(value), value);
    if (std::abs(whole) <= kLargestPackedWhole) return;
    const std::string subject = quantity.empty() ? std::string() : std::string(quantity) + " ";
    throw RunRefused(std::string(FieldCaption(field)) + ": " + subject + PlainNumberText(whole) +
                     " is outside -32767 to 32767");
}

// The parts of a packed input's value, refused as RequirePackedFits says
// when its whole units do not fit 16 bits.
DmsParts UnpackedInput(double value, int field, std::string_view quantity) {
    RequirePackedFits(value, field, quantity);
    return ForField(field, [&] { return UnpackDms(value); });
}

// Writes the plain number text of an input's value back into its field; a
// text already in that form (as typed inputs mostly are) stays as it is.
void WriteBackPlainText(FieldTexts& f, int field, double value) {
    if (!IsPlainNumberFormOfItsValue(f[field])) f[field] = PlainNumberText(value);
}

// Reads a packed input, writes its plain number text back and returns its parts.
DmsParts NormalisePacked(FieldTexts& f, int field) {
    const double value = InputValue(f, field);
    const DmsParts parts = UnpackedInput(value, field, "");
    WriteBackPlainText(f, field, value);
    return parts;
}

// Reads a plain number input and writes its plain number text back.
double NormaliseNumber(FieldTexts& f, int field) {
    const double value = InputValue(f, field);
    WriteBackPlainText(f, field, value);
    return value;
}

// The site.
void ReadSite(FieldTexts& f, Observation& o) {
    o.longitude = NormalisePacked(f, kLongitudeField).decimal;
    o.latitude = NormalisePacked(f, kLatitudeField).decimal;
    const double zone = InputValue(f, kTimeZoneField);
    o.zone = ForField(kTimeZoneField, [&] { return RoundHalfEvenToInt16(zone, ""); });
    f[kTimeZoneField] = std::to_string(o.zone);
}

// The clock's time of day as packed hours text, "21.0534".
std::string TimeTextFromClock(const ClockReading& reading) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d%02d", reading.hour, reading.minute, reading.second);
    return text;
}

// The local date and time, from the fields or from the clock.
void ReadDateAndTime(FieldTexts& f, Observation& o, const Clock& clock, std::int16_t& hour) {
    const double typedDate = InputValue(f, kDateField);
    // A date that reads as 0 takes the clock's (see DateReadsClock).
    if (typedDate == 0) {
        const ClockReading now = clock.Now();
        f[kDateField] = DateTextFromClock(now);
        f[kTimeField] = TimeTextFromClock(now);
    } else {
        WriteBackPlainText(f, kDateField, typedDate);
        NormaliseNumber(f, kTimeField);
    }

    const DmsParts date = UnpackedInput(InputValue(f, kDateField), kDateField, "the year");
    ForField(kDateField, [&] {
        o.year = CheckedInt16(static_cast<long long>(date.whole) * date.sign, "the year");
        o.month = date.minutes;
        o.day = RoundHalfEvenToInt16(static_cast<double>(date.seconds), "the day");
    });

    const DmsParts time = UnpackedInput(InputValue(f, kTimeField), kTimeField, "the hour");
    hour = time.whole;
    o.minute = time.minutes;
    o.second = time.seconds;
}

// Gregorian leap years after 1582, Julian ones up to 1582 (-4 is a leap year).
bool IsLeapYear(std::int16_t year) {
    if (year > 1582) return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    return year % 4 == 0;
}

// Local time to UT with one day of carry, then the month and
// year roll-over of the exact day values that pass a month's end.
void RollToUniversalTime(Observation& o, std::int16_t hour) {
    const long long utHour = static_cast<long long>(hour) + o.zone;
    if (utHour < std::numeric_limits<std::int16_t>::min() || utHour > std::numeric_limits<std::int16_t>::max()) {
        throw RunRefused(std::string(FieldCaption(kTimeField)) + " and " + std::string(FieldCaption(kTimeZoneField)) +
                         ": the hour " + std::to_string(hour) + " plus the zone " + std::to_string(o.zone) + " is " +
                         std::to_string(utHour) + ", outside -32768 to 32767");
    }
    o.utHour = static_cast<std::int16_t>(utHour);
    ForField(kDateField, [&] {
        if (o.utHour > kHoursPerDay) {
            o.utHour = static_cast<std::int16_t>(o.utHour - kHoursPerDay);
            o.day = CheckedInt16(o.day + 1, "the day");
        }
        const auto monthIs = [&](std::initializer_list<int> months) {
            for (int m : months) {
                if (o.month == m) return true;
            }
            return false;
        };
        if (monthIs({1, 3, 5, 7, 8, 10}) && o.day == 32) {
            o.month = CheckedInt16(o.month + 1, "the month");
            o.day = 1;
        }
        if (monthIs({4, 6, 9, 11}) && o.day == 31) {
            o.month = CheckedInt16(o.month + 1, "the month");
            o.day = 1;
        }
        if (o.month == 12 && o.day == 32) {
            o.month = 1;
            o.day = 1;
            o.year = CheckedInt16(o.year + 1, "the year");
        }
        if (o.month == 2 && o.day == (IsLeapYear(o.year) ? 30 : 29)) {
            o.month = 3;
            o.day = 1;
        }
    });
}

// The target, the epochs and the twilight altitude.
void ReadTargetAndEpochs(FieldTexts& f, Observation& o) {
    o.raRad = NormalisePacked(f, kRightAscensionField).decimal * kDegreesPerHour / kRunDegreesPerRadian;
    o.decRad = NormalisePacked(f, kDeclinationField).decimal / kRunDegreesPerRadian;
    o.aboveEpoch = NormaliseNumber(f, kAboveEpochField);
    o.newEpoch = NormaliseNumber(f, kNewEpochField);
    o.newEpochFromDate = o.newEpoch == 0;
    o.twilightAltitude = InputValue(f, kTwilightAltitudeField);
}

}  // namespace

CalendarDate PackedDateParts(const DmsParts& date) {
    return {date.whole * date.sign, date.minutes, RoundHalfEvenToInt16(static_cast<double>(date.seconds), "the day")};
}

std::string DateTextFromClock(const ClockReading& reading) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d.%02d%02d", reading.year, reading.month, reading.day);
    return text;
}

Observation ReadInputs(FieldTexts& f, const Clock& clock) {
    Observation o;
    ReadSite(f, o);
    std::int16_t localHour = 0;
    ReadDateAndTime(f, o, clock, localHour);
    RollToUniversalTime(o, localHour);
    ReadTargetAndEpochs(f, o);
    return o;
}

}  // namespace orrivane
