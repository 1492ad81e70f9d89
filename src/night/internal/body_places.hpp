// The sun seen from a site at one instant, from ERFA.  UT1 is taken as UTC (no DUT1) and polar motion as zero.
#pragma once

#include "night/internal/site.hpp"

namespace orrivane::night {

class SkyStore;

// The sun's topocentric geometric altitude (degrees) at a UTC Julian Date.
double SunAltitudeDeg(const Site& site, double jdUtc);

// The UTC Julian Date of the sun's upper transit at the site (its
// topocentric hour angle 0) nearest the mean solar noon `meanNoonJd`
// (UTC Julian Date), to about a tenth of a second; kept in `store`, and
// taken from it when it holds the transit of that mean noon.
double SunUpperTransit(const Site& site, double meanNoonJd, SkyStore* store = nullptr);

}  // namespace orrivane::night
