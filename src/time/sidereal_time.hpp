// Local mean sidereal time (the equation of the equinoxes is not applied).
#pragma once

#include <string>

namespace orrivane {

// Local mean sidereal time, hours from 0 to 24, single precision, for a
// Julian Date jd (days, UT) and a site longitude in decimal degrees,
// positive to the west.  Longitudes beyond +-180 degrees are reduced into
// 0 to 24 hours too; a longitude that is not finite gives NaN.
float LocalSiderealTime(double jd, double longitudeDegWest);

// Text of the sidereal-time field for lstHours (decimal hours): the value
// packed (D.MMSSs, single precision), held in double precision, and the
// first 10 characters of its 15-digit blank-led text (" 18.415054").
std::string SiderealTimeFieldText(double lstHours);

}  // namespace orrivane
