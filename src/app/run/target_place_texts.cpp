#include "app/run/target_place_texts.hpp"

#include <cstdint>

#include "app/run/field_names.hpp"
#include "numeric/rounded_sexagesimal.hpp"

namespace orrivane {

namespace {

constexpr const char* kCatalogueEpochText = "2000";
constexpr double kDegreesPerHour = 15.0;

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

}  // namespace orrivane
