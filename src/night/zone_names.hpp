// The names of the system's time-zone database, read from its text form
// (tzdata.zi), and the names a mistyped zone may have meant.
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

// The names of `names` that `text` may have meant: those equal to it without
// regard to case (a blank taken as "_"); when there are none, those that
// it, or their last part ("Madrid"), lies a letter or two from; nearest
// first, at most a handful.
std::vector<std::string> ZoneSuggestions(const std::vector<std::string>& names, std::string_view text);

}  // namespace orrivane::night
