// The sun at one instant, from a sky built for the hours around it.
#include "night/body_places.hpp"

#include "night/night_sky.hpp"

namespace orrivane::night {

namespace {

constexpr double kHalfSpanDays = 1.0 / 24.0;

}  // namespace

double SunAltitudeDeg(const Site& site, double jdUtc) {
    const NightSky sky = BuildNightSky(site, jdUtc - kHalfSpanDays, jdUtc + kHalfSpanDays);
    const eraASTROM frame = FrameAt(sky, jdUtc);
    return AltitudeDeg(frame, SunCirs(sky, frame, jdUtc).topocentric);
}

}  // namespace orrivane::night
