#include "numeric/packed_dms.hpp"

#include <cmath>

#include "numeric/int16.hpp"

namespace orrivane {

namespace {

// Lifts a value a hair below a whole number of units or minutes, as typed
// decimal text often is once held in base 2, to that whole number.
constexpr double kNudge = 1e-7;

constexpr double kMinutesPerUnit = 60.0;
constexpr double kSecondsPerUnit = 3600.0;
// Scales that take the minute and second digits out of a packed fraction.
constexpr double kMinuteDigitsScale = 100.0;
constexpr double kSecondDigitsScale = 10000.0;

// Where the nudge of the minutes is added: to the minutes after the fraction
// has been scaled (UnpackDms, PackDms), or to the fraction before it is
// scaled (UnpackDmsValue, PackDmsValue).
enum class MinuteNudge { AfterScaling, BeforeScaling };

double NudgedMinutes(double fraction, double scale, MinuteNudge nudge) {
    return nudge == MinuteNudge::AfterScaling ? fraction * scale + kNudge : (fraction + kNudge) * scale;
}

std::int16_t SignOf(double value) { return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0); }

// Packed value (D.MMSSs) to decimal units and parts.
DmsParts Unpack(double packed, MinuteNudge nudge) {
    const std::int16_t sign = SignOf(packed);
    const double a = std::fabs(packed);
    const std::int16_t whole = TruncateToInt16(PackedWholeUnits(packed), "the whole units of the packed value");
    const std::int16_t minutes =
        TruncateToInt16(NudgedMinutes(a - whole, kMinuteDigitsScale, nudge), "the minutes of the packed value");
    const float seconds = static_cast<float>((a - whole) * kSecondDigitsScale - minutes * kMinuteDigitsScale);
    const double decimal = (minutes / kMinutesPerUnit + whole + static_cast<double>(seconds) / kSecondsPerUnit) * sign;
    return {decimal, whole, minutes, seconds, sign};
}

// Decimal units to a single-precision packed value (D.MMSSs).
float Pack(double decimal, MinuteNudge nudge) {
    const std::int16_t sign = SignOf(decimal);
    const double a = std::fabs(decimal);
    const std::int16_t whole = TruncateToInt16(a + kNudge, "the whole units of the value to pack");
    const std::int16_t minutes =
        TruncateToInt16(NudgedMinutes(a - whole, kMinutesPerUnit, nudge), "the minutes of the value to pack");
    const float seconds = static_cast<float>(((a - whole) * kMinutesPerUnit - minutes) * kMinutesPerUnit);
    return static_cast<float>(
        ((static_cast<double>(seconds) / kMinuteDigitsScale + minutes) / kMinuteDigitsScale + whole) * sign);
}

}  // namespace

double PackedWholeUnits(double packed) { return std::trunc(std::fabs(packed) + kNudge); }

DmsParts UnpackDms(double packed) { return Unpack(packed, MinuteNudge::AfterScaling); }

double UnpackDmsValue(double packed) { return Unpack(packed, MinuteNudge::BeforeScaling).decimal; }

float PackDms(double decimal) { return Pack(decimal, MinuteNudge::AfterScaling); }

float PackDmsValue(double decimal) { return Pack(decimal, MinuteNudge::BeforeScaling); }

}  // namespace orrivane
