// Visual magnitudes.  The planets: Mallama, A. and Hilton, J. L. (2018),
// "Computing apparent planetary magnitudes for The Astronomical Almanac",
// Astronomy and Computing 25, 10-24, each planet's equations for
// observations from the Earth (Mars without its rotation and season
// corrections; Saturn with its rings).  The Moon: V(1,0) = +0.21 and the
// phase law 0.026|a| + 4.0e-9 a^4 of Allen's Astrophysical Quantities
// (4th edition, 2000), after Russell.
#include "night/internal/body_magnitude.hpp"

#include <algorithm>
#include <cmath>

#include "night/internal/angle_units.hpp"

namespace orrivane::night {

namespace {

// Saturn's rings darken or brighten the planet only within the geometry
// seen from the Earth: phase angles to 6.5 deg, ring tilts to 27 deg.
constexpr double kSaturnRingTiltLimitDeg = 27.0;
// Uranus's equatorial and polar radii give its flattening, for planetographic latitudes.
constexpr double kUranusFlattening = 1.0 - 24973.0 / 25559.0;
// Phase angles beyond which the spacecraft-era phase terms apply.
constexpr double kUranusPhaseLimitDeg = 3.1;
constexpr double kNeptunePhaseLimitDeg = 1.9;

// A polynomial in x with coefficients from the constant term up.
template <std::size_t N>
double Polynomial(double x, const double (&coefficients)[N]) {
    double value = 0.0;
    for (std::size_t i = N; i-- > 0;) value = value * x + coefficients[i];
    return value;
}

double Mercury(double a) {
    return Polynomial(a, {-0.613, 6.3280e-02, -1.6336e-03, 3.3644e-05, -3.4265e-07, 1.6893e-09, -3.0334e-12});
}

double Venus(double a) {
    if (a < 163.7) return Polynomial(a, {-4.384, -1.044e-03, 3.687e-04, -2.814e-06, 8.938e-09});
    return Polynomial(a, {236.05828, -2.81914, 8.39034e-03});
}

double Mars(double a) {
    if (a <= 50.0) return Polynomial(a, {-1.601, 2.267e-02, -1.302e-04});
    return Polynomial(a, {-0.367, -0.02573, 3.445e-04});
}

double Jupiter(double a) {
    if (a <= 12.0) return Polynomial(a, {-9.395, -3.7e-04, 6.16e-04});
    const double x = a / 180.0;
    return -9.428 - 2.5 * std::log10(Polynomial(x, {1.0, -1.507, -0.363, -0.062, 2.809, -1.876}));
}

// Globe and rings: the ring tilt is the geometric mean of the
// saturnicentric latitudes of the Sun and the Earth, zero when they lie
// on opposite sides of the ring plane.
double Saturn(double a, double sunLatDeg, double earthLatDeg) {
    const double product = sunLatDeg * earthLatDeg;
    const double tilt = product > 0.0 ? std::min(std::sqrt(product), kSaturnRingTiltLimitDeg) : 0.0;
    const double sinTilt = std::sin(tilt * kRadPerDeg);
    return -8.914 - 1.825 * sinTilt + 0.026 * a - 0.378 * sinTilt * std::exp(-2.25 * a);
}

// Planetographic latitude (deg) of a planetocentric one on Uranus.
double UranusGraphic(double centricDeg) {
    const double axisRatio = 1.0 - kUranusFlattening;
    return std::atan(std::tan(centricDeg * kRadPerDeg) / (axisRatio * axisRatio)) * kDegPerRad;
}

double Uranus(double a, double sunLatDeg, double earthLatDeg) {
    const double latitude = 0.5 * (std::fabs(UranusGraphic(sunLatDeg)) + std::fabs(UranusGraphic(earthLatDeg)));
    const double phase = a > kUranusPhaseLimitDeg ? Polynomial(a, {0.0, 6.587e-3, 1.045e-4}) : 0.0;
    return -7.110 - 8.4e-4 * latitude + phase;
}

// Neptune's brightness at unit distance changed from 1980 to 2000; the
// phase terms hold only after 2000.
double Neptune(double a, double year) {
    const double unit = std::clamp(-6.89 - 0.0054 * (year - 1980.0), -7.00, -6.89);
    const bool phased = a > kNeptunePhaseLimitDeg && year >= 2000.0;
    return unit + (phased ? Polynomial(a, {0.0, 7.944e-3, 9.617e-5}) : 0.0);
}

double Moon(double a) { return 0.21 + 0.026 * a + 4.0e-9 * std::pow(a, 4); }

// The body's magnitude at unit distances from the Sun and the Earth.
double UnitMagnitude(Body body, const MagnitudeGeometry& g) {
    const double a = g.phaseAngleDeg;
    switch (body) {
        case Body::kMoon:
            return Moon(a);
        case Body::kMercury:
            return Mercury(a);
        case Body::kVenus:
            return Venus(a);
        case Body::kMars:
            return Mars(a);
        case Body::kJupiter:
            return Jupiter(a);
        case Body::kSaturn:
            return Saturn(a, g.subSolarLatitudeDeg, g.subEarthLatitudeDeg);
        case Body::kUranus:
            return Uranus(a, g.subSolarLatitudeDeg, g.subEarthLatitudeDeg);
        case Body::kNeptune:
            return Neptune(a, g.julianYear);
    }
    return 0.0;
}

}  // namespace

double ApparentMagnitude(Body body, const MagnitudeGeometry& geometry) {
    return UnitMagnitude(body, geometry) + 5.0 * std::log10(geometry.sunDistanceAu * geometry.earthDistanceAu);
}

}  // namespace orrivane::night
