// A body's phase, size, distance, elongation and magnitude at an instant.
#include "night/internal/body_appearance.hpp"

#include <cmath>

#include "night/internal/angle_units.hpp"
#include "night/internal/body_magnitude.hpp"

namespace orrivane::night {

namespace {

constexpr double kArcsecPerDeg = 3600.0;
constexpr double kKmPerAu = ERFA_DAU / 1000.0;
constexpr double kDaysPerJulianYear = 365.25;
constexpr double kJ2000Year = 2000.0;
constexpr double kDaysPerJulianCentury = 36525.0;

// North poles (ICRS right ascension and declination, deg, and their rates
// per Julian century from J2000) of Saturn and Uranus, IAU WGCCRE 2015.
struct Pole {
    double raDeg, raRateDeg, decDeg, decRateDeg;
};
constexpr Pole kSaturnPole{40.589, -0.036, 83.537, -0.004};
constexpr Pole kUranusPole{257.311, 0.0, -15.175, 0.0};

using Vector = std::array<double, 3>;

double Length(const Vector& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The angle (rad) between two vectors.
double Between(const Vector& a, const Vector& b) {
    return eraSepp(const_cast<double*>(a.data()), const_cast<double*>(b.data()));
}

// The planetocentric latitude (deg) of the point below a distant place, for
// `outward` the vector from that place to the planet.
double SubLatitudeDeg(const Vector& pole, const Vector& outward) {
    return -std::asin(Dot(pole, outward) / Length(outward)) * kDegPerRad;
}

Vector PoleVector(const Pole& pole, double centuries) {
    Vector v;
    eraS2c((pole.raDeg + pole.raRateDeg * centuries) * kRadPerDeg,
           (pole.decDeg + pole.decRateDeg * centuries) * kRadPerDeg, v.data());
    return v;
}

// The phase angle (rad, Sun - body - Earth) of the triangle that the
// apparent geocentric vectors (au) of the body and the Sun span, from the
// body's elongation and the two distances.
double PhaseAngleRad(const Vector& body, const Vector& sun) {
    const double elongation = Between(body, sun);
    const double sunDistance = Length(sun);
    return std::atan2(sunDistance * std::sin(elongation), Length(body) - sunDistance * std::cos(elongation));
}

// The ecliptic's north pole of date in the frame's CIRS axes.
Vector EclipticPole(const eraASTROM& frame, double tt) {
    double toEcliptic[3][3];
    eraEcm06(tt, 0.0, toEcliptic);
    Vector cirs;
    eraRxp(const_cast<double(*)[3]>(frame.bpn), toEcliptic[2], cirs.data());
    return cirs;
}

// Elongation (deg) of the body from the Sun, positive when the body lies
// east of it in ecliptic longitude; apparent geocentric CIRS vectors.
double ElongationDeg(const Vector& body, const Vector& sun, const Vector& eclipticPole) {
    Vector turn;
    eraPxp(const_cast<double*>(sun.data()), const_cast<double*>(body.data()), turn.data());
    const double angle = Between(body, sun) * kDegPerRad;
    return Dot(turn, eclipticPole) < 0.0 ? -angle : angle;
}

}  // namespace

BodyAppearance AppearanceOf(const NightSky& sky, const BodyTrack& track, const eraASTROM& frame, double jdUtc) {
    const Astrometric place = BodyAstrometric(sky, track, jdUtc);
    const CirsPlace apparent = ApparentCirs(sky, frame, jdUtc, place.fromEarth);
    const double tt = TtOf(sky, jdUtc);

    const Vector sun = SunCirs(sky, frame, jdUtc).geocentric;

    BodyAppearance look;
    const double phase = PhaseAngleRad(apparent.geocentric, sun);
    look.phaseAngleDeg = phase * kDegPerRad;
    look.illumination = (1.0 + std::cos(phase)) / 2.0;
    look.distanceAu = Length(place.fromEarth);
    look.distanceKm = look.distanceAu * kKmPerAu;
    const double siteDistanceKm = Length(apparent.topocentric) * kKmPerAu;
    look.diameterArcsec = 2.0 * std::asin(EquatorialRadiusKm(track.body) / siteDistanceKm) * kDegPerRad * kArcsecPerDeg;
    look.elongationDeg = ElongationDeg(apparent.geocentric, sun, EclipticPole(frame, tt));

    MagnitudeGeometry geometry;
    geometry.sunDistanceAu = Length(place.fromSun);
    geometry.earthDistanceAu = look.distanceAu;
    geometry.phaseAngleDeg = look.phaseAngleDeg;
    geometry.julianYear = kJ2000Year + (tt - ERFA_DJ00) / kDaysPerJulianYear;
    const double centuries = (tt - ERFA_DJ00) / kDaysPerJulianCentury;
    if (track.body == Body::kSaturn || track.body == Body::kUranus) {
        const Vector pole = PoleVector(track.body == Body::kSaturn ? kSaturnPole : kUranusPole, centuries);
        geometry.subSolarLatitudeDeg = SubLatitudeDeg(pole, place.fromSun);
        geometry.subEarthLatitudeDeg = SubLatitudeDeg(pole, place.fromEarth);
    }
    look.magnitude = ApparentMagnitude(track.body, geometry);
    return look;
}

}  // namespace orrivane::night
