// Finding a site of the location table by the name an observer types.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "locations/location_file.hpp"

namespace orrivane {

// At most this many names are offered when a typed name finds no one site.
inline constexpr std::size_t kCloseNameCount = 10;

// The outcome of a lookup: the site found, or none and the names to offer.
struct SiteMatch {
    const Location* site = nullptr;       // points into the table; null when none was found
    bool ambiguous = false;               // several sites fit the name
    std::vector<std::string> closeNames;  // when ambiguous, the fitting names; else the nearest; at most 10
};

// The site a typed name stands for, tried in this order: the first site of
// the name exactly; the first site of the name with ASCII letters compared
// without case; the one site whose
// name begins with the typed name (case aside); the one site whose name
// holds it (case aside).  Several sites of one name count as one: the first
// is taken.  When two or more names fit at the prefix or the substring
// step, the lookup is ambiguous and offers them in table order; when none
// fits, it offers the nearest names by edit distance (case aside): first
// by the edits that make the typed name a part of the site's name, then by
// those that make it the whole name, ties in table order.
SiteMatch MatchSite(const LocationTable& table, std::string_view typed);

}  // namespace orrivane
