// Heliocentric correction: the time to add to a Julian Date to get the
// Heliocentric Julian Date, from fitted cosine series for the Sun's
// rectangular coordinates (light-minutes) projected on the target.
#pragma once

#include <string>

namespace orrivane {

// Heliocentric correction, days, for an observation at jd (days) whose UT
// year began at jdJan1 (January 1, 0h UT, days), towards a target at right
// ascension raNewRad and declination decNewRad (radians, at the new epoch).
double HeliocentricCorrection(double jd, double jdJan1, double raNewRad, double decNewRad);

// Text of the correction field: FormatFixed(correctionDays, 8, 5).
std::string HeliocentricCorrectionFieldText(double correctionDays);

}  // namespace orrivane
