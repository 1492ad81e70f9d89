// Packed sexagesimal notation D.MMSSs: the whole part holds whole units
// (degrees, hours, or the year of a date), the fraction two digits of
// minutes followed by the seconds with their own fraction (22.1232 is
// 22 units 12 minutes 32 seconds; the date 1990.0809 is 1990 August 9).
// Every truncation is preceded by a nudge of 1e-7 so that a value a hair
// below a whole number of units or minutes counts as that whole number.
#pragma once

#include <cstdint>

namespace orrivane {

// The parts of a packed value.  whole, minutes and seconds are magnitudes;
// sign is -1, 0 or +1 and belongs to the whole value.
struct DmsParts {
    double decimal;        // decimal units (degrees, hours or years), signed
    std::int16_t whole;    // whole units, magnitude
    std::int16_t minutes;  // minutes, magnitude (60 or more taken as it stands)
    float seconds;         // seconds with fraction, magnitude (may be a hair below 0)
    std::int16_t sign;     // -1, 0 or +1
};

// The whole units that unpacking takes from a packed value (D.MMSSs): its
// magnitude with the nudge of 1e-7 added, truncated, not yet held in 16
// bits.  A value a hair below 32768 (32767.99999999999) counts as 32768; NaN
// gives NaN.
double PackedWholeUnits(double packed);

// Unpacks a packed value (D.MMSSs) into decimal units and its parts.
// The nudge of 1e-7 is added to the minutes after scaling them by 100.
// Throws Int16Overflow when the whole units do not fit 16 bits (32768 or more,
// or a value that is not finite).
DmsParts UnpackDms(double packed);

// Unpacks a packed value (D.MMSSs) into decimal units alone.  The nudge of
// 1e-7 is added to the fraction before it is scaled by 100 to give minutes.
// Throws Int16Overflow when the whole units do not fit 16 bits.
double UnpackDmsValue(double packed);

// Packs decimal units into a single-precision packed value (D.MMSSs).
// The nudge of 1e-7 is added to the minutes after scaling by 60.
// Throws Int16Overflow when the whole units do not fit 16 bits.
float PackDms(double decimal);

// Packs decimal units into a single-precision packed value (D.MMSSs).
// The nudge of 1e-7 is added to the fraction before it is scaled by 60, so
// it absorbs up to 0.00036 seconds below a whole minute.
// Throws Int16Overflow when the whole units do not fit 16 bits.
float PackDmsValue(double decimal);

}  // namespace orrivane
