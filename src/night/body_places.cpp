// The sun at one instant, from a sky built for the hours around it.
#include "night/body_places.hpp"

#include "night/angle_units.hpp"
#include "night/night_sky.hpp"

namespace orrivane::night {

namespace {

constexpr double kHalfSpanDays = 1.0 / 24.0;

Horizontal HorizontalOf(const Observed& place) {
    return Horizontal{place.altRad * kDegPerRad, place.azRad * kDegPerRad, place.haRad * kHoursPerRad,
                      place.decRad * kDegPerRad};
}

}  // namespace

Horizontal SunHorizontalAt(const Site& site, double jdUtc) {
    const NightSky sky = BuildNightSky(site, jdUtc - kHalfSpanDays, jdUtc + kHalfSpanDays);
    const eraASTROM frame = FrameAt(sky, jdUtc);
    return HorizontalOf(ObserveVector(frame, SunCirs(sky, frame, jdUtc).topocentric));
}

double SunAltitudeDeg(const Site& site, double jdUtc) { return SunHorizontalAt(site, jdUtc).altDeg; }

}  // namespace orrivane::night
