/*
 * Formats instants, sites, targets and epochs as one-line labels with fixed decimals, converting
 * radians to hours or degrees where needed.
 */
#include "sample_text.hpp"

#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "numeric/fixed_point_text.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

namespace {

// A whole number with at least `digits` digits, zeros in front.
std::string Padded(int value, std::size_t digits) {
    std::string text = std::to_string(value);
    return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

}  // namespace

std::string InstantText(const UtInstant& ut) {
    const std::string seconds = FixedPointText(static_cast<double>(ut.second), 1);
    // Padded takes whole numbers only, so the seconds get their leading zero here: 7.1 becomes
    // "07.1".
    return Padded(ut.year, 4) + "-" + Padded(ut.month, 2) + "-" + Padded(ut.day, 2) + " " + Padded(ut.hour, 2) + ":" +
           Padded(ut.minute, 2) + ":" + (ut.second < 10.0f ? "0" : "") + seconds + " UT";
}

std::string SiteText(double longitudeDegWest, double latitudeDeg) {
    // The letter carries the sign, hence the absolute values: -120.31 reads "120.31 E", and zero
    // counts as W or N.
    return "site " + FixedPointText(std::fabs(longitudeDegWest), 2) + (longitudeDegWest < 0 ? " E " : " W ") +
           FixedPointText(std::fabs(latitudeDeg), 2) + (latitudeDeg < 0 ? " S" : " N");
}

std::string TargetText(double raRad, double decRad) {
    const double decDeg = decRad * ERFA_DR2D;
    // A negative declination brings its own minus; only the plus must be added. Right ascension
    // goes through degrees, so pi radians gives 180 degrees, then 12.000 h.
    return "RA " + FixedPointText(raRad * ERFA_DR2D / kDegreesPerHour, 3) + " h Dec " + (decDeg < 0 ? "" : "+") +
           FixedPointText(decDeg, 2);
}

std::string EpochsText(double fromEpoch, double toEpoch) {
    return "epochs " + FixedPointText(fromEpoch, 2) + " to " + FixedPointText(toEpoch, 2);
}

}  // namespace orrivane::accuracy
