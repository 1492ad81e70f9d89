// The sun at one instant, from a sky built for the hours around it.
#include "night/internal/body_places.hpp"

#include <cmath>
#include <numbers>

#include "night/internal/night_sky.hpp"

namespace orrivane::night {

namespace {

constexpr double kHalfSpanDays = 1.0 / 24.0;

// The equation of time stays within 17 minutes, so an hour either side of
// mean noon holds the transit and every step of the iteration towards it.
constexpr double kTransitSkyHalfSpanDays = 1.0 / 24.0;
constexpr double kTransitToleranceDays = 0.1 / 86400.0;
constexpr int kTransitIterations = 6;

// The sun's topocentric hour angle (rad, -pi..pi) at a UTC instant.
double SunHourAngleRad(const NightSky& sky, double jdUtc) {
    const eraASTROM frame = FrameAt(sky, jdUtc);
    std::array<double, 3> sun = SunCirs(sky, frame, jdUtc).topocentric;
    double ri = 0.0, di = 0.0;
    eraC2s(sun.data(), &ri, &di);
    return eraAnpm(ObserveCirs(frame, ri, di).haRad);
}

}  // namespace

double SunAltitudeDeg(const Site& site, double jdUtc) {
    const NightSky sky = BuildNightSky(site, jdUtc - kHalfSpanDays, jdUtc + kHalfSpanDays);
    const eraASTROM frame = FrameAt(sky, jdUtc);
    return AltitudeDeg(frame, SunCirs(sky, frame, jdUtc).topocentric);
}

double SunUpperTransit(const Site& site, double meanNoonJd, SkyStore* store) {
    if (store != nullptr) {
        if (const double* kept = store->Transit(meanNoonJd)) return *kept;
    }
    const NightSky sky =
        BuildNightSky(site, meanNoonJd - kTransitSkyHalfSpanDays, meanNoonJd + kTransitSkyHalfSpanDays, store);
    // The hour angle grows by a full turn in a solar day: Newton's steps
    // with that rate converge in two or three.
    double jd = meanNoonJd;
    for (int i = 0; i < kTransitIterations; ++i) {
        const double step = SunHourAngleRad(sky, jd) / (2.0 * std::numbers::pi);
        jd -= step;
        if (std::fabs(step) < kTransitToleranceDays) break;
    }
    if (store != nullptr) store->KeepTransit(meanNoonJd, jd);
    return jd;
}

}  // namespace orrivane::night
