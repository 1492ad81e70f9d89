// Precession of equatorial coordinates between two epochs: a uniform turn
// about the pole of the ecliptic, one full circle in 25772 years, with the
// obliquity taken at the mean of the two epochs.  Proper motion is not
// applied.
#pragma once

#include <string>

namespace orrivane {

// A right ascension and declination, radians.
struct RaDec {
    double raRad;   // right ascension, radians, 0 up to just under 2 pi
    double decRad;  // declination, radians, -pi/2 to pi/2
};

// Carries raRad and decRad (radians) from fromEpoch to toEpoch (years).
// The right ascension comes back from 0 up to just under 2 pi.  A position
// that rounding puts at or beyond a celestial pole gets the declination
// +-1.5707963267948966 (a quarter turn to full double precision, the value
// the arctangent gives there) and right ascension 0; a position on the
// plane x = 0 gets a quarter turn, or the full turn less a quarter turn, by
// the sign of y.  Throws LegacyRefusal when the epochs are so large
// that their sum or difference is not a finite number.
RaDec Precess(double fromEpoch, double raRad, double decRad, double toEpoch);

// Text of the "New Right Ascens." field for raNewRad (radians): the right
// ascension packed in hours (H.MMSSs, single precision), held in double
// precision, and the first 9 characters of its 15-digit blank-led text
// (" 12.31406").
std::string PrecessedRaFieldText(double raNewRad);

// Text of the "New Declination" field for decNewRad (radians): packed
// degrees (D.MMSSs), written as for the right ascension ("-.1640263").
std::string PrecessedDecFieldText(double decNewRad);

}  // namespace orrivane
