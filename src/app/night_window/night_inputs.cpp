/*
 * Builds the planner's request from the main window's field texts and the night window's settings,
 * and words the planner's answers in terms the user sees on screen. The zone box text is tried as
 * a fixed offset first and taken as a zone name only when it does not start with "UTC"; an empty
 * box sets neither. Bad offsets leave as a NightInputError, whose input kind RefusalLine turns
 * into the caption of a field or box. Offsets are typed positive east but held positive west, so
 * the sign flips on the way in and again when a zone is shown.
 */
#include "app/night_window/night_inputs.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "app/run/night_request_fields.hpp"
#include "night/angle_text.hpp"
#include "night/sexagesimal_text.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

namespace {

constexpr std::string_view kUtc = "UTC";
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212
// The limit itself is allowed: 14:00 passes and 14:01 does not. Reading a typed offset and showing
// the main window's zone both use it.
constexpr double kMaxOffsetHours = 14.0;
constexpr std::size_t kHourDigits = 2;    // the H of UTC+H:MM, one digit or two
constexpr std::size_t kMinuteDigits = 2;  // the MM, always two
constexpr int kDecimalBase = 10;

// "8", "5:30": hours and minutes of an offset's magnitude.
std::string OffsetMagnitudeText(double hours) {
    // Rounds to whole minutes before splitting, so that a value just under a full hour cannot show
    // 60 minutes. For 5.5 this gives 330 minutes, then 5 and a rest of 30, written "5:30".
    const long minutes = std::lround(std::fabs(hours) * kMinutesPerHour);
    std::string text = std::to_string(minutes / kWholeMinutesPerHour);
    const long rest = minutes % kWholeMinutesPerHour;
    // A rest below ten needs its leading zero: 5 minutes is ":05".
    if (rest != 0) text += (rest < 10 ? ":0" : ":") + std::to_string(rest);
    return text;
}

// Reads up to `width` digits at the front of text into value; false when there are none.
bool ReadDigits(std::string_view& text, int& value, std::size_t width) {
    std::size_t count = 0;
    value = 0;
    // The width limit keeps value small, and digits beyond it stay in text for the caller to
    // notice. From "123" with a width of 2, value is 12 and "3" remains.
    while (count < width && count < text.size() && text[count] >= '0' && text[count] <= '9') {
        value = value * kDecimalBase + (text[count] - '0');
        ++count;
    }
    text.remove_prefix(count);
    return count > 0;
}

// The refusal of a time-zone box text that starts as a fixed offset but is none.
[[noreturn]] void RefuseOffset(std::string_view text) {
    throw night::NightInputError(night::NightInputKind::kTz,
                                 "\"" + std::string(text) +
                                     "\" is not a fixed offset UTC+H, UTC-H, UTC+H:MM or UTC-H:MM "
                                     "(such as UTC-8 or UTC+05:30)");
}

// A main-window field the planner reads as an angle or a time, and how.
struct AngleField {
    int field;
    night::AngleKind kind;
};

// ReadingDifferenceLines walks this table, so its order is the order of the lines shown.
constexpr std::array<AngleField, 5> kAngleFields{{
    {kLongitudeField, night::AngleKind::kLongitude},
    {kLatitudeField, night::AngleKind::kLatitude},
    {kTimeField, night::AngleKind::kHours},
    {kRightAscensionField, night::AngleKind::kHours},
    {kDeclinationField, night::AngleKind::kDegrees},
}};

// Readings closer than this (units) are the same reading.
constexpr double kSameReading = 1e-9;

// An angle of the kind as h m s or degrees, minutes and seconds.
std::string AngleShown(double value, night::AngleKind kind) {
    return kind == night::AngleKind::kHours ? night::HoursMinutesSecondsText(value)
                                            : night::DegreesMinutesSecondsText(value);
}

}  // namespace

std::optional<double> FixedOffsetHoursWest(std::string_view text) {
    // The match is case-sensitive, and no value here means "not an offset", which the caller takes
    // as a zone name. Plain "UTC" gives 0.0, which is a real offset and must stay distinct from no
    // value.
    if (!text.starts_with(kUtc)) return std::nullopt;
    std::string_view rest = text.substr(kUtc.size());
    if (rest.empty()) return 0.0;
    int eastSign = 0;
    // U+2212 takes three bytes in UTF-8, so it is matched and removed as a string; the
    // one-character test below would see only its first byte.
    if (rest.starts_with(kMinusSign)) {
        eastSign = -1;
        rest.remove_prefix(kMinusSign.size());
    } else if (rest.front() == '+' || rest.front() == '-') {
        eastSign = rest.front() == '+' ? 1 : -1;
        rest.remove_prefix(1);
    } else {
        RefuseOffset(text);
    }
    int hours = 0;
    int minutes = 0;
    if (!ReadDigits(rest, hours, kHourDigits)) RefuseOffset(text);
    if (rest.starts_with(':')) {
        rest.remove_prefix(1);
        const std::size_t typed = rest.size();
        // ReadDigits is content with a single digit, so the count it consumed is checked as well:
        // "UTC+5:3" is refused, "UTC+5:03" is not. The length is compared after the call because
        // || evaluates from left to right.
        if (!ReadDigits(rest, minutes, kMinuteDigits) || typed - rest.size() != kMinuteDigits) RefuseOffset(text);
        if (minutes >= kWholeMinutesPerHour) RefuseOffset(text);
    }
    // Whatever is left over spoils the text, such as the "3" of "UTC+123" or a trailing space.
    if (!rest.empty()) RefuseOffset(text);
    const double east = hours + minutes / kMinutesPerHour;
    if (east > kMaxOffsetHours) {
        throw night::NightInputError(night::NightInputKind::kTz,
                                     "\"" + std::string(text) +
                                         "\" is beyond +-14 hours; use an IANA name, such as "
                                         "Pacific/Kiritimati for UTC+14");
    }
    // Turns east into west: "UTC+05:30" has an east of 5.5 and a sign of 1, giving -5.5, and
    // "UTC-8" gives 8.
    return -eastSign * east;
}

std::string MainWindowZoneChoice(const FieldTexts& fields) {
    const double west = LeadingNumberValue(fields[kTimeZoneField]);
    // A zone beyond the box's 14 hours, or none, is shown as typed.
    if (!std::isfinite(west) || std::fabs(west) > kMaxOffsetHours) {
        return "From the main window (" + fields[kTimeZoneField] + ")";
    }
    std::string offset(kUtc);
    // A positive TIME ZONE lies west and so gets the minus sign; zero adds nothing and leaves
    // plain "UTC".
    if (west != 0.0) offset += (west > 0.0 ? std::string(kMinusSign) : std::string("+")) + OffsetMagnitudeText(west);
    return "From the main window (" + offset + ")";
}

night::NightRequest NightRequestFromFields(const FieldTexts& fields, const NightWindowSettings& settings,
                                           const Clock& clock, const std::string& targetName) {
    night::NightRequest request = NightRequestOfFields(fields, targetName.empty() ? kUnnamedTarget : targetName);
    // Throws for a malformed offset, so no request is returned then.
    request.zoneHoursWest = FixedOffsetHoursWest(settings.zone);
    // Tests whether an offset is present, not whether it is nonzero, so "UTC" with its 0.0 is not
    // also handed on as a zone name.
    if (!request.zoneHoursWest && !settings.zone.empty()) request.tzName = settings.zone;
    request.heightM = settings.heightM;
    request.minAltitudeDeg = settings.minAltitudeDeg;
    request.presentInstant = clock.PresentInstant();
    request.moonSeparationDeg = settings.moonSeparationDeg;
    // The assignment replaces the whole target list, so a chosen body is planned instead of the
    // fields' target, not beside it. It carries only its name and the epoch text.
    if (!settings.body.empty()) request.targets = {{settings.body, "", "", fields[kAboveEpochField]}};
    return request;
}

void PlanAtLocalClock(night::NightRequest& request, const night::LocalClock& local) {
    // Only the local reading is written, so the zone, target and limits already in the request
    // stay as they are.
    request.localReading =
        ClockReading{local.date.year, local.date.month, local.date.day, local.hour, local.minute, local.second};
}

std::string_view NightInputCaption(night::NightInputKind input) {
    using Kind = night::NightInputKind;
    // Without a default label, a new input kind needs its own case here; otherwise its caption is
    // empty and RefusalLine would start with a bare colon.
    switch (input) {
        case Kind::kLongitude:
            return FieldCaption(kLongitudeField);
        case Kind::kLatitude:
            return FieldCaption(kLatitudeField);
        case Kind::kZone:
            return FieldCaption(kTimeZoneField);
        case Kind::kTz:
            return "Time-zone box";
        case Kind::kDate:
            return FieldCaption(kDateField);
        case Kind::kTime:
            return FieldCaption(kTimeField);
        case Kind::kTwilight:
            return FieldCaption(kTwilightAltitudeField);
        case Kind::kRa:
            return FieldCaption(kRightAscensionField);
        case Kind::kDec:
            return FieldCaption(kDeclinationField);
        case Kind::kEpoch:
            return FieldCaption(kAboveEpochField);
        case Kind::kTargets:
            return "Targets";
        case Kind::kHeight:
            return "Height box";
        case Kind::kStep:
            return "Sample step";
        case Kind::kMinAltitude:
            return "Minimum-altitude box";
        case Kind::kClock:
            return "Clock";
        case Kind::kMoonSeparation:
            return "Moon-separation box";
        case Kind::kObject:
            return "Target box";
    }
    return {};
}

std::vector<std::string> ReadingDifferenceLines(const FieldTexts& fields) {
    std::vector<std::string> lines;
    for (const AngleField& angle : kAngleFields) {
        const std::string& text = fields[angle.field];
        const night::AngleReading planned = night::ReadAngleText(text, angle.kind);
        // Calculate's reading; none where it refuses the text
        const std::optional<double> calculated = night::LeadingPackedValue(text);
        // Both readings must exist to be compared, so a text that either side refuses is passed
        // over here.
        if (planned.fault != night::AngleFault::kNone || !calculated) continue;
        // Compares with a tolerance because the two readings may reach the same angle by different
        // arithmetic. "05:35:17" is about 5.588 against 5, far beyond it, and gets a line.
        if (std::fabs(planned.value - *calculated) < kSameReading) continue;
        lines.push_back(std::string(FieldCaption(angle.field)) + " " + QuotedText(text) + " is planned as " +
                        AngleShown(planned.value, angle.kind) + "; Calculate reads it as " +
                        AngleShown(*calculated, angle.kind));
    }
    return lines;
}

std::string RefusalLine(const night::NightInputError& refusal) {
    // The window names its field or box where the command line names its option.
    return std::string(NightInputCaption(refusal.input())) + ": " + refusal.reason();
}

}  // namespace orrivane
