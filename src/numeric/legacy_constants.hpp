// The rounded turns and degrees-per-radian factors the calculator has always
// computed with, one definition for each distinct value.  Every field text
// depends on them to the last bit: each is the legacy rounded value and must
// not be replaced by the exact one, and two different values must never be
// merged into one, even where they differ only in the last digits.
#pragma once

namespace orrivane {

// Degrees per radian of the calculation run and the stages it performs
// itself: target, precession, horizontal and galactic coordinates,
// heliocentric correction.  Legacy rounded value: keep it, not 180 / pi.
inline constexpr double kRunDegreesPerRadian = 57.295779513086;

// Degrees per radian of the sun's position.  Legacy rounded value: keep it,
// not 180 / pi.
inline constexpr double kSunDegreesPerRadian = 57.29577952;

// Degrees per radian of the twilight search.  Legacy rounded value: keep it,
// not 180 / pi.
inline constexpr double kTwilightDegreesPerRadian = 57.29577951;

// Half turn of AngleFromXY, 2.03e-13 below pi; also the half turn past which
// a galactic latitude is a southern one.  Legacy rounded value: keep it, not
// pi.
inline constexpr double kAngleFromXYHalfTurn = 3.14159265358959;

// Full turn of AngleFromXY, exactly twice its half turn.  Legacy rounded
// value: keep it, not 2 pi.
inline constexpr double kAngleFromXYFullTurn = 6.28318530717918;
static_assert(kAngleFromXYFullTurn == 2 * kAngleFromXYHalfTurn);

// Half turn of ArcCos, 9.0e-11 below pi; also the pi of the sun's
// equation-of-centre factor 360 / pi.  Legacy rounded value: keep it, not pi.
inline constexpr double kArcCosHalfTurn = 3.1415926535;

// Half turn that precession adds to a right ascension in the left
// half-plane.  Legacy rounded value: keep it, not pi.
inline constexpr double kPrecessionHalfTurn = 3.14159265;

// Full turn that precession adds while a right ascension is negative
// (exactly twice kPrecessionHalfTurn in double precision).  Legacy rounded
// value: keep it, not 2 pi.
inline constexpr double kPrecessionFullTurn = 6.2831853;

// One full turn of precession, radians, in the precession angle.  Legacy
// rounded value: keep it, not 2 pi.
inline constexpr double kPrecessionAngleTurn = 6.28318531;

// Full circle of the azimuth flip for a target west of the meridian.
// Legacy rounded value: keep it, not 2 pi.
inline constexpr double kAzimuthFullTurn = 6.283185307;

}  // namespace orrivane
