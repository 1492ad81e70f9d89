// The names of the system's time-zone database, read from its text form
// (tzdata.zi).
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace orrivane::night {

// The zone and link names of a tzdata.zi text (its "Z" and "L" lines), sorted.
std::vector<std::string> ZoneNamesOf(std::istream& zi);

// The file the system's zone names are read from: tzdata.zi in $TZDIR, or
// in /usr/share/zoneinfo, the folder the zone library reads too.
std::string SystemZoneListPath();

// The system's zone names, sorted, read once; empty when the file cannot be read.
const std::vector<std::string>& SystemZoneNames();

// True when the sorted `names` hold `name` as it is written.
bool HasZoneName(const std::vector<std::string>& names, std::string_view name);

}  // namespace orrivane::night
