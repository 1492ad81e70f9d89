// A target's dark hours free of the Moon, and its closest approach to the
// Moon in the dark hours above the altitude limit.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "night/internal/moon_plan.hpp"

namespace orrivane::night {

// A target's hours above the altitude limit while the sun is below the
// twilight altitude and the Moon is below the horizon or, when
// `separationDeg` is above 0, at least that far from the target; and the
// smallest separation (deg) in the dark spans above the limit, none when
// there are none.  `direction` gives the target's topocentric unit vector.
struct MoonFreeHours {
    double hours = 0.0;
    std::optional<double> minSeparationDeg;
    std::vector<Interval> spans;  // the Moon-free dark spans above the limit, in time order
};
using DirectionFunction = std::function<std::array<double, 3>(double jd)>;
MoonFreeHours MoonFreeDarkHours(const MoonPath& moon, const DirectionFunction& direction,
                                const std::vector<Interval>& darkAbove, const std::vector<Interval>& moonUp,
                                double separationDeg);

}  // namespace orrivane::night
