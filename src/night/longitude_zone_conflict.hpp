// A site's longitude and its time zone that disagree as a sign typed the
// wrong way round would make them: both count positive to the west, and a
// longitude or zone typed with the east's sign lands the site's mean solar
// time far from its zone's clock.
#pragma once

#include <cstdint>
#include <optional>

namespace orrivane::night {

// The hours, 0 to 12 on the 24-hour circle, between the zone's standard
// time (zoneHoursWest, hours west of Greenwich) and the site's mean solar
// time (longitudeWestDeg, degrees west), when they are more than 1.5 h
// apart and the other sign of either the zone or the longitude would bring
// them within 1 h; none otherwise, as for genuinely wide zones.
std::optional<double> LongitudeZoneConflictHours(double longitudeWestDeg, double zoneHoursWest);

// The offset of a site's mean solar time from UTC, seconds east of
// Greenwich, to the whole minute, as the warnings write it.
std::int64_t MeanSolarOffsetEastS(double longitudeWestDeg);

}  // namespace orrivane::night
