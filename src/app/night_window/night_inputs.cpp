#include "app/night_window/night_inputs.hpp"

#include <charconv>
#include <cmath>

#include "app/run/night_request_fields.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

namespace {

constexpr std::string_view kUtc = "UTC";
constexpr std::string_view kMinusSign = "\xE2\x88\x92";  // U+2212
constexpr double kMaxOffsetHours = 14.0;

// "8", "5:30": hours and minutes of an offset's magnitude.
std::string OffsetMagnitudeText(double hours) {
    const long minutes = std::lround(std::fabs(hours) * kMinutesPerHour);
    std::string text = std::to_string(minutes / kWholeMinutesPerHour);
    const long rest = minutes % kWholeMinutesPerHour;
    if (rest != 0) text += (rest < 10 ? ":0" : ":") + std::to_string(rest);
    return text;
}

// Reads digits at the front of text into value; false when there are none.
bool ReadNumber(std::string_view& text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

}  // namespace

std::optional<double> FixedOffsetHoursWest(std::string_view text) {
    if (!text.starts_with(kUtc)) return std::nullopt;
    text.remove_prefix(kUtc.size());
    if (text.empty()) return 0.0;
    const bool minusSign = text.starts_with(kMinusSign);
    const int eastSign = text.front() == '+' ? 1 : (text.front() == '-' || minusSign ? -1 : 0);
    if (eastSign == 0) return std::nullopt;
    text.remove_prefix(minusSign ? kMinusSign.size() : 1);
    int hours = 0;
    int minutes = 0;
    if (!ReadNumber(text, hours)) return std::nullopt;
    if (!text.empty()) {
        if (text.front() != ':') return std::nullopt;
        text.remove_prefix(1);
        if (text.size() != 2 || !ReadNumber(text, minutes) || minutes >= kWholeMinutesPerHour) return std::nullopt;
    }
    const double east = hours + minutes / kMinutesPerHour;
    if (!text.empty() || east > kMaxOffsetHours) return std::nullopt;
    return -eastSign * east;
}

std::string MainWindowZoneChoice(const FieldTexts& fields) {
    const double west = LeadingNumberValue(fields[kTimeZoneField]);
    // A zone beyond the box's 14 hours, or none, is shown as typed.
    if (!std::isfinite(west) || std::fabs(west) > kMaxOffsetHours) {
        return "From the main window (" + fields[kTimeZoneField] + ")";
    }
    std::string offset(kUtc);
    if (west != 0.0) offset += (west > 0.0 ? std::string(kMinusSign) : std::string("+")) + OffsetMagnitudeText(west);
    return "From the main window (" + offset + ")";
}

night::NightRequest NightRequestFromFields(const FieldTexts& fields, const NightWindowSettings& settings,
                                           const Clock& clock) {
    night::NightRequest request = NightRequestOfFields(fields, "Target");
    request.zoneHoursWest = FixedOffsetHoursWest(settings.zone);
    if (!request.zoneHoursWest && !settings.zone.empty()) request.tzName = settings.zone;
    request.heightM = settings.heightM;
    request.minAltitudeDeg = settings.minAltitudeDeg;
    request.presentInstant = clock.PresentInstant();
    return request;
}

std::string_view NightInputCaption(night::NightInputKind input) {
    using Kind = night::NightInputKind;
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
    }
    return {};
}

std::string RefusalLine(const night::NightInputError& refusal) {
    // The window names its field or box where the command line names its option.
    return std::string(NightInputCaption(refusal.input())) + ": " + refusal.reason();
}

}  // namespace orrivane
