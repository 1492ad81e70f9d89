// Telling a longitude and a zone that fight by their signs.
#include "night/longitude_zone_conflict.hpp"

#include <cmath>

#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

// Wider than any zone's own spread over its land, western China's on
// UTC+8 and Spain's standard time included.
constexpr double kConflictHours = 1.5;
// Close enough that the other sign is the likely meaning.
constexpr double kAgreementHours = 1.0;

// The hours between two offsets on the 24-hour circle, 0 to 12.
double CircleHours(double a, double b) { return std::fabs(std::remainder(a - b, kHoursPerDay)); }

}  // namespace

std::optional<double> LongitudeZoneConflictHours(double longitudeWestDeg, double zoneHoursWest) {
    const double meanSolarWest = longitudeWestDeg / kDegreesPerHour;
    const double gap = CircleHours(zoneHoursWest, meanSolarWest);
    if (gap <= kConflictHours) return std::nullopt;
    const bool otherSignAgrees = CircleHours(-zoneHoursWest, meanSolarWest) <= kAgreementHours ||
                                 CircleHours(zoneHoursWest, -meanSolarWest) <= kAgreementHours;
    return otherSignAgrees ? std::optional<double>(gap) : std::nullopt;
}

std::int64_t MeanSolarOffsetEastS(double longitudeWestDeg) {
    return std::llround(-longitudeWestDeg / kDegreesPerHour * kMinutesPerHour) * kWholeSecondsPerMinute;
}

}  // namespace orrivane::night
