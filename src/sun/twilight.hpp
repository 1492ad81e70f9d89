// Local clock times at which the sun passes the twilight altitude around
// one local midnight: dusk in the evening before it, dawn in the morning
// after it.  Each searches a nine-hour window by 12 halvings, with the sun
// held at its place for the observation instant while the sidereal time
// runs on.
#pragma once

#include <string>

namespace orrivane {

namespace twilight {

// Degrees to radians with the twilight search's own rounded factor,
// kTwilightDegreesPerRadian; every angle the search feeds to sin or cos
// goes through it.
double DegToRad(double degrees);

}  // namespace twilight

// Local time of dusk, packed hours (H.MMSSs, single precision), about 16
// to 25: a dusk after local midnight is above 24, not wrapped.  longitude
// (degrees, positive west) and latitude (degrees, positive north) are the
// site's; twilightAltitude (degrees) the sun altitude that defines
// twilight; jdMidnight (days) the Julian Date of local midnight; sunRa and
// sunDec the sun's place in packed hours and packed degrees.  The search
// runs from 16h on the evening before midnight to 1h after it; when the
// sun does not cross the altitude there, the result lies 7.91 seconds
// inside one end of that window.
float DuskTime(double longitude, double latitude, double twilightAltitude, double jdMidnight, float sunRa,
               float sunDec);

// Local time of dawn, packed hours, about 0 to 9, with the arguments of
// DuskTime.  The search runs from local midnight to 9h.
float DawnTime(double longitude, double latitude, double twilightAltitude, double jdMidnight, float sunRa,
               float sunDec);

// Whether a twilight search found the sun crossing the twilight altitude.
// A search finds none when the sun stands on one side of the altitude at
// both ends of its window and at every midpoint it takes; it then closes in
// on one end, and its time lies 7.91 seconds inside that end.
enum class TwilightCrossing {
    kFound,
    kNoneToEnd,    // none: the sun on the start's side throughout, the time at the end
    kNoneToStart,  // none: the sun on the other side throughout, the time at the start
};

// One search's outcome: its time as DuskTime or DawnTime gives it, and
// whether that time is a crossing.
struct TwilightSearchResult {
    float time;  // packed local hours
    TwilightCrossing crossing;
};

// Dusk and dawn, each as DuskTime and DawnTime give it, with whether each
// search found a crossing.
struct TwilightTimes {
    TwilightSearchResult dusk;
    TwilightSearchResult dawn;
};

// Dusk and dawn together, with the arguments of DuskTime: the two searches
// run side by side, which takes less time than one after the other.  The
// sun at the window ends is computed only for a search that kept to one
// side at every midpoint.
TwilightTimes DuskAndDawnTimes(double longitude, double latitude, double twilightAltitude, double jdMidnight,
                               float sunRa, float sunDec);

// The local clock hours a twilight search runs over.
struct TwilightSpan {
    double startHours;  // 16 for dusk, 0 for dawn
    double endHours;    // 25 (1h after midnight) for dusk, 9 for dawn
};

// The spans of the dusk and the dawn search.
TwilightSpan DuskSpan();
TwilightSpan DawnSpan();

// Text of the "Local Time of Dusk" and "Local Time of Dawn" fields: the
// 7-digit blank-led text of the packed local time, cut to 8 characters
// (" 22.3506").
std::string TwilightFieldText(float packedLocalTime);

}  // namespace orrivane
