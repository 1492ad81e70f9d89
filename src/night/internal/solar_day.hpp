// The night's span on the site's own sun: from one upper transit of the sun
// at the site to the next, and the local dates and hours it is named and
// gridded by.
#pragma once

#include <cstdint>

#include "night/internal/night_scene.hpp"

namespace orrivane::night {

class SkyStore;

// The UTC Julian Date of a local date (days from 1970-01-01) at a whole
// hour; a time skipped by the clocks gives the instant where the gap ends.
double JdOfLocal(const SiteZone& zone, std::int64_t days, int hour);

// Days from 1970-01-01 to the local date of an instant (UTC Julian Date).
std::int64_t LocalDaysAt(const SiteZone& zone, double jd);

// The solar day that holds an instant (UTC Julian Date): from the sun's
// upper transit at the site at or before `jd` to the next one.  The
// transits come from `store` when it holds them (it may be null).
Interval SolarDayHolding(const Site& site, double jd, SkyStore* store);

// The night's midnight (UTC Julian Date): the local midnight that ends the
// evening's date (days from 1970-01-01) where it lies in the middle half of
// the span, else the span's middle.
double MidnightOf(const SiteZone& zone, std::int64_t evening, const Interval& span);

}  // namespace orrivane::night
