// The sun's right ascension and declination at one instant, from a mean
// longitude that grows uniformly from 1974 December 31, 0h UT, the
// first-order equation of centre and a fixed obliquity of 23.433 degrees.
#pragma once

#include <string>

namespace orrivane {

// The sun's right ascension at the Julian Date jd (days, UT), in packed
// hours (H.MMSSs, single precision), from 0 up to 24.
float SunRightAscension(double jd);

// The sun's declination at the Julian Date jd (days, UT), in packed
// degrees (D.MMSSs, single precision), negative south of the equator.
float SunDeclination(double jd);

// Text of the "Sun's Right Ascens." and "Sun's Declination" fields: the
// 7-digit blank-led text of the packed value, cut to 8 characters
// (" 18.4422", "-23.0228").
std::string SunPositionFieldText(float packed);

}  // namespace orrivane
