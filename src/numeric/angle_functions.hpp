// Inverse trigonometric functions built on the arctangent alone.  Each keeps
// its own rounded half and full turns; results are in radians and follow
// those constants, not exact pi.
#pragma once

namespace orrivane {

// Direction angle of the plane vector (x, y), radians, from 0 up to
// 6.28318530717918 (half turn 3.14159265358959).  For x = 0: a quarter
// turn (half of 3.14159265358959) for y > 0, three quarters for y < 0,
// 0 for y = 0.
double AngleFromXY(double x, double y);

// Arcsine of x, radians, from -pi/2 to pi/2.  Arguments a hair beyond +-1
// from rounding are taken as +-1, which give +-1.5707963268 (the quarter
// turn of ArcCos).  NaN gives NaN.
double ArcSin(double x);

// Arccosine of x, radians, from 0 to 3.1415926535 (its own half turn);
// 1.5707963268 for |x| below 1e-8.  Arguments a hair beyond +-1 from
// rounding are taken as +-1 (0 and 3.1415926535).  NaN gives NaN.
double ArcCos(double x);

}  // namespace orrivane
