// What the observer at the site sees of the target: hour angle, air mass,
// zenith angle corrected for refraction, and azimuth from north through
// east.  Latitudes are decimal degrees, positive north; the target is at
// the new epoch.
#pragma once

#include <string>

namespace orrivane {

// Hour angle, degrees, positive west of the meridian, for the local
// sidereal time lstHours (hours) and the right ascension raNewRad
// (radians).  Not brought into any range: it lies from -360 to +360.
double HourAngleDeg(double lstHours, double raNewRad);

// Cosine of the true zenith angle for the site latitude (degrees), the
// declination decNewRad (radians) and the hour angle (degrees).  A value
// that rounding puts a hair beyond +-1 is taken as +-1.
double CosZenith(double latitudeDeg, double decNewRad, double hourAngleDeg);

// Air mass from the cosine of the true zenith angle by the secant
// polynomial; negative below the horizon.  On the horizon (cosZenith 0)
// there is no finite air mass and the result is infinity.
double AirMass(double cosZenith);

// True zenith angle and zenith angle after refraction, radians.
struct ZenithAngles {
    double zenithRad;          // true zenith angle
    double apparentZenithRad;  // after refraction; uncorrected within ~0.57 degrees of the horizon
};

// Zenith angles from the cosine of the true zenith angle.
ZenithAngles ZenithAngle(double cosZenith);

// Azimuth, radians from north through east (0 up to 6.283185307), for the
// site latitude (degrees), the declination decNewRad (radians), the true
// zenith angle zenithRad (radians) and the hour angle (degrees).  A target
// exactly at the zenith has no azimuth and gets 0.
double Azimuth(double latitudeDeg, double decNewRad, double zenithRad, double hourAngleDeg);

// Text of the "Hour Angle" field: the hour angle packed in hours
// (single precision), 7-digit blank-led text cut to 8 characters (" 2", "-22").
std::string HourAngleFieldText(double hourAngleDeg);

// Text of the "Air Mass" field: 15-digit blank-led text cut to 7
// characters (" 1.0468"); " none" when there is no finite air mass.
std::string AirMassFieldText(double airMass);

// Text of the "Zenith Angle" field: apparentZenithRad (radians) packed in
// degrees, held in double precision, 15-digit blank-led text cut to 9
// characters (" 17.13260").
std::string ZenithAngleFieldText(double apparentZenithRad);

// Text of the "Azimuthal Angle" field: azimuthRad (radians) packed in
// degrees (single precision), 7-digit blank-led text cut to 9 characters
// (" 291.0959").
std::string AzimuthFieldText(double azimuthRad);

}  // namespace orrivane
