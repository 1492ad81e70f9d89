// Reading and checking a night request.
#include "night/internal/night_input.hpp"

#include <cmath>
#include <ctime>
#include <optional>

#include "clock/clock.hpp"
#include "clock/date_reads_clock.hpp"
#include "night/angle_text.hpp"
#include "night/instant_text.hpp"
#include "night/internal/angle_units.hpp"
#include "numeric/int16.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

constexpr double kMaxZoneHours = 15.0;
constexpr double kMaxSeparationDeg = 180.0;
constexpr double kMinHeightM = -500.0;   // below the lowest dry land
constexpr double kMaxHeightM = 10000.0;  // above the highest summit
constexpr double kFirstEpoch = 1000.0;   // span of the precession model's use here
constexpr double kLastEpoch = 3000.0;

// The refusal of the input `input`, saying what was wrong.
[[noreturn]] void Refuse(NightInputKind input, const std::string& what) { throw NightInputError(input, what); }

// Decimal units of an angle or time text of the kind, packed or
// sexagesimal; refuses a text of neither form, naming the input, after
// `prefix` ("targets row 3: "), and the quantity `what`.
double AngleValue(const std::string& text, AngleKind kind, NightInputKind input, const std::string& prefix,
                  std::string_view what) {
    const AngleReading reading = ReadAngleText(text, kind);
    if (reading.fault != AngleFault::kNone) Refuse(input, prefix + AngleFaultReason(text, reading.fault, kind, what));
    return reading.value;
}

// The value of a text that must be wholly one number (blanks aside);
// refuses any other, saying it is not `what` ("a number of degrees").
double NumberValue(const std::string& text, NightInputKind input, const std::string& prefix, const std::string& what) {
    if (!IsWhollyLeadingNumber(text)) Refuse(input, prefix + QuotedText(text) + " is not " + what);
    return LeadingNumberValue(text);
}

// Refuses a date that is neither blank, which reads the clock, nor wholly a number.
void CheckDateText(const std::string& date) {
    if (date.find_first_not_of(" \t") != std::string::npos)
        NumberValue(date, NightInputKind::kDate, "", "a date YYYY.MMDD");
}

// A plain number within [low, high], or the refusal naming the field.
double CheckedRange(double value, double low, double high, NightInputKind field, const std::string& what) {
    if (!std::isfinite(value) || value < low || value > high) Refuse(field, what);
    return value;
}

// The typed time of day (packed H.MMSS or sexagesimal; the sign is not used),
// to the nearest second.
LocalDateTime TypedTime(const NightRequest& request) {
    LocalDateTime local;
    const double hours =
        std::fabs(AngleValue(request.time, AngleKind::kHours, NightInputKind::kTime, "", "time of day"));
    const long long seconds = std::llround(hours * kSecondsPerHour);
    local.hour = static_cast<int>(seconds / kWholeSecondsPerHour);
    local.minute = static_cast<int>(seconds / kWholeSecondsPerMinute % kWholeMinutesPerHour);
    local.second = static_cast<int>(seconds % kWholeSecondsPerMinute);
    if (local.hour >= kWholeHoursPerDay)
        Refuse(NightInputKind::kTime, QuotedText(request.time) + " is not a time of day H.MMSS");
    return local;
}

// The date of `date` with the time of day of `time`.
LocalDateTime WithTimeOf(LocalDateTime date, const LocalDateTime& time) {
    date.hour = time.hour;
    date.minute = time.minute;
    date.second = time.second;
    return date;
}

// The typed local date (packed YYYY.MMDD) and time of day.
LocalDateTime TypedLocal(const NightRequest& request) {
    const std::string notADate = QuotedText(request.date) + " is not a date YYYY.MMDD";
    const double dateValue = LeadingNumberValue(request.date);
    if (!std::isfinite(dateValue)) Refuse(NightInputKind::kDate, notADate);
    DmsParts date{};
    try {
        date = UnpackDms(dateValue);
    } catch (const Int16Overflow&) {
        Refuse(NightInputKind::kDate, notADate);
    }
    LocalDateTime local;
    local.year = date.whole * date.sign;
    local.month = date.minutes;
    local.day = static_cast<int>(std::lround(date.seconds));
    if (!IsCalendarDate(local.year, local.month, local.day)) Refuse(NightInputKind::kDate, notADate);
    return WithTimeOf(local, TypedTime(request));
}

// The typed time of day kept on a date the clock gave, when it was typed.
LocalDateTime WithTypedTime(const LocalDateTime& local, const NightRequest& request) {
    return request.timeTyped ? WithTimeOf(local, TypedTime(request)) : local;
}

// A local date and time handed in as numbers, refused when it is no real
// date or time of day.
LocalDateTime ReadingLocal(const ClockReading& reading) {
    if (!IsRealDateAndTime(reading)) {
        Refuse(NightInputKind::kDate, "the local date and time " + std::to_string(reading.year) + "-" +
                                          std::to_string(reading.month) + "-" + std::to_string(reading.day) + " " +
                                          std::to_string(reading.hour) + ":" + std::to_string(reading.minute) + ":" +
                                          std::to_string(reading.second) + " is no date and time of day");
    }
    return {reading.year, reading.month, reading.day, reading.hour, reading.minute, reading.second};
}

// The fixed clock's reading of a date of 0, as the site's local date and time.
LocalDateTime FixedClockLocal(const std::string& text, const NightRequest& request) {
    ClockReading reading;
    if (!ParseClockReading(text, reading)) {
        Refuse(NightInputKind::kClock, ClockReadingRefusal(text) + ", not " + QuotedText(text));
    }
    return WithTypedTime({reading.year, reading.month, reading.day, reading.hour, reading.minute, reading.second},
                         request);
}

// The site's local date and time at an instant (seconds since 1970 UTC).
LocalDateTime SiteLocalAt(const SiteZone& zone, std::time_t instant) {
    const std::int64_t unix = instant;
    const LocalClock clock = LocalClockOf({JulianDateOfUnix(static_cast<double>(unix)), OffsetEastAt(zone, unix)});
    return {clock.date.year, clock.date.month, clock.date.day, clock.hour, clock.minute, clock.second};
}

}  // namespace

TargetInput ReadTarget(const TargetText& target, const std::string& row) {
    const std::string prefix = row.empty() ? "" : row + ": ";
    const auto field = [&](NightInputKind kind) { return row.empty() ? kind : NightInputKind::kTargets; };
    TargetInput input;
    input.name = target.name;
    input.body = BodyNamed(target.name);
    if (input.body) return input;
    const double raHours =
        AngleValue(target.ra, AngleKind::kHours, field(NightInputKind::kRa), prefix, "right ascension");
    if (raHours < 0.0 || raHours >= 24.0)
        Refuse(field(NightInputKind::kRa),
               prefix + "right ascension " + QuotedText(target.ra) + " is outside 0 to 24 hours");
    const double decDeg =
        AngleValue(target.dec, AngleKind::kDegrees, field(NightInputKind::kDec), prefix, "declination");
    if (decDeg < -90.0 || decDeg > 90.0)
        Refuse(field(NightInputKind::kDec),
               prefix + "declination " + QuotedText(target.dec) + " is beyond +-90 degrees");
    const double epoch = NumberValue(target.epoch, field(NightInputKind::kEpoch), prefix, "an epoch in years (2000)");
    CheckedRange(epoch, kFirstEpoch, kLastEpoch, field(NightInputKind::kEpoch),
                 prefix + "epoch " + QuotedText(target.epoch) + " is outside 1000 to 3000");
    input.place = MeanPlace{raHours * kDegreesPerHour, decDeg, epoch};
    return input;
}

void CheckPlannedYear(int year, NightInputKind input) {
    if (year < kFirstYear || year > kLastYear) {
        Refuse(input, "the year " + std::to_string(year) + " is outside " + std::to_string(kFirstYear) + " to " +
                          std::to_string(kLastYear));
    }
}

NightInput ReadNightInput(const NightRequest& request) {
    NightInput input;
    input.siteName = request.siteName;
    const double longitude = AngleValue(request.longitude, AngleKind::kLongitude, NightInputKind::kLongitude, "",
                                        "longitude (degrees west)");
    CheckedRange(longitude, -360.0, 360.0, NightInputKind::kLongitude,
                 QuotedText(request.longitude) + " is beyond +-360 degrees");
    input.site.longitudeWestDeg = std::remainder(longitude, 360.0);
    const double latitude =
        AngleValue(request.latitude, AngleKind::kLatitude, NightInputKind::kLatitude, "", "latitude");
    input.site.latitudeDeg = CheckedRange(latitude, -90.0, 90.0, NightInputKind::kLatitude,
                                          QuotedText(request.latitude) + " is beyond +-90 degrees");
    input.site.heightM = CheckedRange(request.heightM, kMinHeightM, kMaxHeightM, NightInputKind::kHeight,
                                      "the height must lie between -500 and 10000 metres");
    if (request.tzName) {
        input.zone = NamedZone(*request.tzName);
    } else {
        const bool typed = !request.zoneHoursWest;
        const double zone =
            typed ? NumberValue(request.zone, NightInputKind::kZone, "", "a number of hours west (8, -5.5)")
                  : *request.zoneHoursWest;
        const std::string shown = typed ? request.zone : PlainNumberText(zone);
        input.zone = FixedZone(CheckedRange(zone, -kMaxZoneHours, kMaxZoneHours, NightInputKind::kZone,
                                            QuotedText(shown) + " is beyond +-15 hours"));
    }
    input.twilightDeg =
        CheckedRange(NumberValue(request.twilight, NightInputKind::kTwilight, "", "a sun altitude in degrees (-18)"),
                     -90.0, 90.0, NightInputKind::kTwilight, QuotedText(request.twilight) + " is beyond +-90 degrees");
    input.stepMinutes = CheckedRange(request.stepMinutes, kMinStepMinutes, kMaxStepMinutes, NightInputKind::kStep,
                                     "the step must lie between 1 and 120 minutes");
    input.minAltitudeDeg = CheckedRange(request.minAltitudeDeg, -90.0, 90.0, NightInputKind::kMinAltitude,
                                        "the limit must lie between -90 and 90 degrees");
    input.moonSeparationDeg =
        CheckedRange(request.moonSeparationDeg, 0.0, kMaxSeparationDeg, NightInputKind::kMoonSeparation,
                     "the separation must lie between 0 and 180 degrees");

    if (!request.localReading) CheckDateText(request.date);
    const bool dateIsZero = !request.localReading && DateReadsClock(request.date);
    input.observationIsPresent = dateIsZero && !request.clock;
    if (request.localReading) {
        input.observationLocal = ReadingLocal(*request.localReading);
    } else if (input.observationIsPresent) {
        input.observationLocal = WithTypedTime(SiteLocalAt(input.zone, request.presentInstant), request);
    } else {
        input.observationLocal = dateIsZero ? FixedClockLocal(*request.clock, request) : TypedLocal(request);
    }
    CheckPlannedYear(input.observationLocal.year,
                     request.clock && dateIsZero ? NightInputKind::kClock : NightInputKind::kDate);
    if (input.observationIsPresent && !request.timeTyped) {
        input.observationJd = JulianDateOfUnix(static_cast<double>(request.presentInstant));
    } else {
        const LocalToUtc utc = UtcOfLocal(input.zone, input.observationLocal);
        if (utc.fit == LocalTimeFit::kNonexistent) {
            Refuse(NightInputKind::kTime,
                   "the local time does not exist in " + ZoneName(input.zone) + " (the clocks skip it)");
        }
        input.observationJd = JulianDateOfUnix(static_cast<double>(utc.unixSeconds));
        input.observationFit = utc.fit;
    }

    if (request.targets.size() > kMaxTargets) {
        Refuse(NightInputKind::kTargets, "more than " + std::to_string(kMaxTargets) +
                                             " targets: a night takes at most " + std::to_string(kMaxTargets));
    }
    for (std::size_t i = 0; i < request.targets.size(); ++i) {
        const std::string row = request.targetsFromFile ? "targets row " + std::to_string(i + 1) : "";
        input.targets.push_back(ReadTarget(request.targets[i], row));
    }
    input.warnings = request.warnings;
    return input;
}

}  // namespace orrivane::night
