#include "sample_text.hpp"
#include "units.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include <erfa.h>
#include <erfam.h>

namespace orrivane::accuracy {

namespace {

// A whole number with at least `digits` digits, zeros in front.
std::string Padded(int value, std::size_t digits) {
    std::string text = std::to_string(value);
    return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

}  // namespace

std::string Fixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

std::string InstantText(const UtInstant& ut) {
    const std::string seconds = Fixed(static_cast<double>(ut.second), 1);
    return Padded(ut.year, 4) + "-" + Padded(ut.month, 2) + "-" + Padded(ut.day, 2) + " " + Padded(ut.hour, 2) + ":" +
           Padded(ut.minute, 2) + ":" + (ut.second < 10.0f ? "0" : "") + seconds + " UT";
}

std::string SiteText(double longitudeDegWest, double latitudeDeg) {
    return "site " + Fixed(std::fabs(longitudeDegWest), 2) + (longitudeDegWest < 0 ? " E " : " W ") +
           Fixed(std::fabs(latitudeDeg), 2) + (latitudeDeg < 0 ? " S" : " N");
}

std::string TargetText(double raRad, double decRad) {
    const double decDeg = decRad * ERFA_DR2D;
    return "RA " + Fixed(raRad * ERFA_DR2D / kDegreesPerHour, 3) + " h Dec " + (decDeg < 0 ? "" : "+") +
           Fixed(decDeg, 2);
}

std::string EpochsText(double fromEpoch, double toEpoch) {
    return "epochs " + Fixed(fromEpoch, 2) + " to " + Fixed(toEpoch, 2);
}

}  // namespace orrivane::accuracy
