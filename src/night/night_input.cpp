// Reading and checking a night request.
#include "night/night_input.hpp"

#include <cmath>
#include <ctime>
#include <optional>

#include "clock/clock.hpp"
#include "night/angle_units.hpp"
#include "numeric/int16.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

constexpr double kMaxZoneHours = 15.0;
constexpr double kMinHeightM = -500.0;   // below the lowest dry land
constexpr double kMaxHeightM = 10000.0;  // above the highest summit
constexpr double kFirstEpoch = 1000.0;   // span of the precession model's use here
constexpr double kLastEpoch = 3000.0;

// The refusal of the field `field`, saying what was wrong.
[[noreturn]] void Refuse(const std::string& field, const std::string& what) { throw NightInputError(field, what); }

// Decimal units of a packed text; refuses a value too large for the notation.
double PackedValue(const std::string& text, const std::string& field) {
    const double value = LeadingNumberValue(text);
    if (std::isfinite(value)) {
        try {
            return UnpackDmsValue(value);
        } catch (const Int16Overflow&) {
            // whole units beyond 16 bits: refused below
        }
    }
    Refuse(field, "\"" + text + "\" is too large");
}

// A plain number within [low, high], or the refusal naming the field.
double CheckedRange(double value, double low, double high, const std::string& field, const std::string& what) {
    if (!std::isfinite(value) || value < low || value > high) Refuse(field, what);
    return value;
}

// True when the month is 1 to 12 and has the day, in the Gregorian calendar.
bool ValidDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// The whole number written by the `count` decimal digits at text[from].
int DigitsAt(const std::string& text, std::size_t from, std::size_t count) {
    constexpr int kBase = 10;
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * kBase + (text[i] - '0');
    return value;
}

// The typed time of day (packed H.MMSS; the sign is not used), to the nearest second.
LocalDateTime TypedTime(const NightRequest& request) {
    LocalDateTime local;
    const double hours = std::fabs(PackedValue(request.time, "time"));
    const long long seconds = std::llround(hours * kSecondsPerHour);
    local.hour = static_cast<int>(seconds / kWholeSecondsPerHour);
    local.minute = static_cast<int>(seconds / kWholeSecondsPerMinute % kWholeMinutesPerHour);
    local.second = static_cast<int>(seconds % kWholeSecondsPerMinute);
    if (local.hour >= kWholeHoursPerDay) Refuse("time", "\"" + request.time + "\" is not a time of day H.MMSS");
    return local;
}

// The typed local date (packed YYYY.MMDD) and time (packed H.MMSS).
LocalDateTime TypedLocal(const NightRequest& request) {
    const std::string notADate = "\"" + request.date + "\" is not a date YYYY.MMDD";
    const double dateValue = LeadingNumberValue(request.date);
    if (!std::isfinite(dateValue)) Refuse("date", notADate);
    DmsParts date{};
    try {
        date = UnpackDms(dateValue);
    } catch (const Int16Overflow&) {
        Refuse("date", notADate);
    }
    LocalDateTime local;
    local.year = date.whole * date.sign;
    local.month = date.minutes;
    local.day = static_cast<int>(std::lround(date.seconds));
    if (!ValidDate(local.year, local.month, local.day)) Refuse("date", notADate);
    const LocalDateTime time = TypedTime(request);
    local.hour = time.hour;
    local.minute = time.minute;
    local.second = time.second;
    return local;
}

// "MM-DD-YYYY HH:MM:SS": the machine's clock reading at `instant`
// (seconds since 1970 UTC), its local date and time in the machine's zone,
// as the calculation run reads the clock for a date of 0.
std::string MachineClockText(std::time_t instant) {
    const ClockReading reading = MachineReadingAt(instant);
    return reading.date + " " + reading.time;
}

// Reads "MM-DD-YYYY HH:MM:SS" into a local date and time; nothing when the
// text has another shape or names no real date and time.
std::optional<LocalDateTime> ReadClockText(const std::string& text) {
    ClockReading reading;
    if (!ParseClockReading(text, reading)) return std::nullopt;
    // year, month, day, hours, minutes, seconds at their places in the shape
    return LocalDateTime{DigitsAt(text, 6, 4),  DigitsAt(text, 0, 2),  DigitsAt(text, 3, 2),
                         DigitsAt(text, 11, 2), DigitsAt(text, 14, 2), DigitsAt(text, 17, 2)};
}

// A target's packed texts read and checked; `row` names it in messages
// ("ra", or "targets row 3: ra").
TargetInput ReadTarget(const TargetText& target, const std::string& row) {
    const std::string prefix = row.empty() ? "" : row + ": ";
    const auto field = [&](const char* name) { return row.empty() ? std::string(name) : std::string("targets"); };
    TargetInput input;
    input.name = target.name;
    const double raHours = PackedValue(target.ra, field("ra"));
    if (raHours < 0.0 || raHours >= 24.0)
        Refuse(field("ra"), prefix + "right ascension \"" + target.ra + "\" is outside 0 to 24 hours");
    const double decDeg = PackedValue(target.dec, field("dec"));
    if (decDeg < -90.0 || decDeg > 90.0)
        Refuse(field("dec"), prefix + "declination \"" + target.dec + "\" is beyond +-90 degrees");
    const double epoch = LeadingNumberValue(target.epoch);
    CheckedRange(epoch, kFirstEpoch, kLastEpoch, field("epoch"),
                 prefix + "epoch \"" + target.epoch + "\" is outside 1000 to 3000");
    input.place = MeanPlace{raHours * kDegreesPerHour, decDeg, epoch};
    return input;
}

}  // namespace

NightInput ReadNightInput(const NightRequest& request, std::time_t now) {
    NightInput input;
    input.siteName = request.siteName;
    const double longitude = PackedValue(request.longitude, "longitude");
    CheckedRange(longitude, -360.0, 360.0, "longitude", "\"" + request.longitude + "\" is beyond +-360 degrees");
    input.site.longitudeWestDeg = std::remainder(longitude, 360.0);
    input.site.latitudeDeg = CheckedRange(PackedValue(request.latitude, "latitude"), -90.0, 90.0, "latitude",
                                          "\"" + request.latitude + "\" is beyond +-90 degrees");
    input.site.heightM = CheckedRange(request.heightM, kMinHeightM, kMaxHeightM, "height",
                                      "the height must lie between -500 and 10000 metres");
    if (request.tzName) {
        input.zone = NamedZone(*request.tzName);
    } else {
        const double zone = CheckedRange(LeadingNumberValue(request.zone), -kMaxZoneHours, kMaxZoneHours, "zone",
                                         "\"" + request.zone + "\" is beyond +-15 hours");
        input.zone = FixedZone(zone);
    }
    input.twilightDeg = CheckedRange(LeadingNumberValue(request.twilight), -90.0, 90.0, "twilight",
                                     "\"" + request.twilight + "\" is beyond +-90 degrees");
    input.stepMinutes = CheckedRange(request.stepMinutes, kMinStepMinutes, kMaxStepMinutes, "step",
                                     "the step must lie between 1 and 120 minutes");
    input.minAltitudeDeg = CheckedRange(request.minAltitudeDeg, -90.0, 90.0, "min-altitude",
                                        "the limit must lie between -90 and 90 degrees");

    const bool dateIsZero = LeadingNumberValue(request.date) == 0.0;
    if (dateIsZero) {
        const std::string clockText = request.clock ? *request.clock : MachineClockText(now);
        const std::optional<LocalDateTime> clock = ReadClockText(clockText);
        if (!clock) Refuse("clock", "takes \"MM-DD-YYYY HH:MM:SS\", not \"" + clockText + "\"");
        input.observationLocal = *clock;
        if (request.timeTyped) {
            const LocalDateTime typed = TypedTime(request);
            input.observationLocal.hour = typed.hour;
            input.observationLocal.minute = typed.minute;
            input.observationLocal.second = typed.second;
        }
    } else {
        input.observationLocal = TypedLocal(request);
    }
    if (input.observationLocal.year < kFirstYear || input.observationLocal.year > kLastYear) {
        Refuse(request.clock && dateIsZero ? "clock" : "date",
               "the year " + std::to_string(input.observationLocal.year) + " is outside 1900 to 2100");
    }
    const LocalToUtc utc = UtcOfLocal(input.zone, input.observationLocal);
    if (utc.fit == LocalTimeFit::kNonexistent) {
        Refuse("time", "the local time does not exist in " + ZoneName(input.zone) + " (the clocks skip it)");
    }
    input.observationJd = JdOfUnix(static_cast<double>(utc.unixSeconds));

    for (std::size_t i = 0; i < request.targets.size(); ++i) {
        const std::string row = request.targetsFromFile ? "targets row " + std::to_string(i + 1) : "";
        input.targets.push_back(ReadTarget(request.targets[i], row));
    }
    return input;
}

}  // namespace orrivane::night
