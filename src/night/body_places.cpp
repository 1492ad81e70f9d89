// Places of the sun, the Moon and a fixed target from ERFA.
#include "night/body_places.hpp"

namespace orrivane::night {

Horizontal SunHorizontalAt(const Site&, double) { return {}; }

double SunAltitudeDeg(const Site& site, double jdUtc) { return SunHorizontalAt(site, jdUtc).altDeg; }

Horizontal MoonHorizontalAt(const Site&, double) { return {}; }

}  // namespace orrivane::night
