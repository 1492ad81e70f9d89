// The values of one calculation run: the normalised inputs and what each
// stage adds for the stages after it.
#pragma once

#include <cstdint>

#include "sun/twilight.hpp"

namespace orrivane {

struct Observation {
    double longitude = 0;           // degrees, positive west
    double latitude = 0;            // degrees, positive north
    std::int16_t zone = 0;          // hours, positive west
    std::int16_t year = 0;          // calendar year (UT)
    std::int16_t month = 0;         // calendar month (UT)
    std::int16_t day = 0;           // day of month (UT)
    std::int16_t utHour = 0;        // hours (UT), may be 24 or negative
    std::int16_t minute = 0;        // minutes
    float second = 0;               // seconds
    double raRad = 0;               // typed right ascension, radians
    double decRad = 0;              // typed declination, radians
    double aboveEpoch = 0;          // years
    double newEpoch = 0;            // years
    bool newEpochFromDate = false;  // the new epoch was typed as 0
    double twilightAltitude = 0;    // degrees

    double jdJan1 = 0;        // Julian Date of January 1, 0h UT, of year
    double jd = 0;            // Julian Date of the observation
    double raNewRad = 0;      // right ascension at newEpoch, radians
    double decNewRad = 0;     // declination at newEpoch, radians
    double lstHours = 0;      // local sidereal time, hours
    double hourAngleDeg = 0;  // degrees, positive west
    double cosZenith = 0;
    double zenithRad = 0;                                      // true zenith angle, radians
    double apparentZenithRad = 0;                              // zenith angle after refraction, radians
    double azimuthRad = 0;                                     // from north through east, radians
    float sunRa = 0;                                           // packed hours
    float sunDec = 0;                                          // packed degrees
    double jdMidnight = 0;                                     // Julian Date of 0h local time on the UT date
    float duskTime = 0;                                        // local time of dusk, packed hours
    float dawnTime = 0;                                        // local time of dawn, packed hours
    TwilightCrossing duskCrossing = TwilightCrossing::kFound;  // whether the dusk search found a crossing
    TwilightCrossing dawnCrossing = TwilightCrossing::kFound;  // and the dawn search
};

}  // namespace orrivane
