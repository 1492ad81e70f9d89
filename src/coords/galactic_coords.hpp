// Galactic longitude and latitude of a direction referred to the equinox
// of 2000.0, by a fixed turn into the frame of the galactic centre, the
// axis 90 degrees east of it in the galactic plane and the north galactic
// pole.
#pragma once

#include <string>

namespace orrivane {

// Galactic longitude and latitude, radians.
struct GalacticPosition {
    double longitudeRad;  // 0 up to just under 2 pi
    double latitudeRad;   // -pi/2 to pi/2, negative south of the plane
};

// Galactic coordinates of the right ascension raRad and declination
// decRad (radians, equinox 2000.0).  At a galactic pole the latitude is a
// quarter turn by the sign of the pole; on the plane through the poles and
// the longitudes 90 and 270 degrees the longitude is the quarter or three
// quarter turn of AngleFromXY.
GalacticPosition GalacticCoords(double raRad, double decRad);

// Text of the "Galactic Longitude" field: longitudeRad (radians) packed in
// degrees, held in double precision, 15-digit blank-led text cut to 9
// characters (" 127.4151").
std::string GalacticLongitudeFieldText(double longitudeRad);

// Text of the "Galactic Latitude" field: latitudeRad (radians) packed in
// degrees (single precision), 7-digit blank-led text cut to 9 characters
// (" 60.30322").
std::string GalacticLatitudeFieldText(double latitudeRad);

}  // namespace orrivane
