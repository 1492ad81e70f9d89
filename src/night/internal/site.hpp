// An observer on the Earth, as the planner's parts compute for it.
#pragma once

namespace orrivane::night {

struct Site {
    double longitudeWestDeg = 0.0;  // degrees, positive west
    double latitudeDeg = 0.0;       // degrees, positive north
    double heightM = 0.0;           // metres above sea level
};

}  // namespace orrivane::night
