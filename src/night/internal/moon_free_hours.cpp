// A target's dark hours free of the Moon, and its closest approach to the
// Moon in the dark hours above the altitude limit.
#include "night/internal/moon_free_hours.hpp"

#include <algorithm>

#include "night/internal/angle_units.hpp"

namespace orrivane::night {

namespace {

// The separation's rate is looked at every hour: the Moon moves about half
// a degree an hour against the stars, and its parallax turns once a day.
constexpr double kSeparationScanDays = 1.0 / 24.0;

}  // namespace

MoonFreeHours MoonFreeDarkHours(const MoonPath& moon, const DirectionFunction& direction,
                                const std::vector<Interval>& darkAbove, const std::vector<Interval>& moonUp,
                                double separationDeg) {
    const AltitudeFunction separation = [&](double jd) {
        return MoonSeparationRad(moon, direction(jd), jd) * kDegPerRad;
    };
    const std::vector<Interval> darkAboveMoonUp = Intersection(darkAbove, moonUp);
    MoonFreeHours free;
    free.hours = HoursOf(darkAbove) - HoursOf(darkAboveMoonUp);
    for (const Interval& span : darkAbove) {
        const std::vector<double> extrema =
            FindRateExtrema(separation, span.fromJd, span.toJd, std::min(kSeparationScanDays, span.toJd - span.fromJd));
        double smallest = std::min(separation(span.fromJd), separation(span.toJd));
        for (const double jd : extrema) smallest = std::min(smallest, separation(jd));
        free.minSeparationDeg = std::min(free.minSeparationDeg.value_or(smallest), smallest);
        const std::vector<Interval> up = Intersection({span}, darkAboveMoonUp);
        const std::vector<Interval> down = Complement(up, span.fromJd, span.toJd);
        free.spans.insert(free.spans.end(), down.begin(), down.end());
        if (separationDeg <= 0.0) continue;
        for (const Interval& near : up) {
            const std::vector<Crossing> crossings =
                FindCrossings(separation, separationDeg, near.fromJd, near.toJd, extrema);
            const std::vector<Interval> far =
                IntervalsAbove(crossings, separation(near.fromJd) > separationDeg, near.fromJd, near.toJd);
            free.hours += HoursOf(far);
            free.spans.insert(free.spans.end(), far.begin(), far.end());
        }
    }
    std::sort(free.spans.begin(), free.spans.end(),
              [](const Interval& a, const Interval& b) { return a.fromJd < b.fromJd; });
    return free;
}

}  // namespace orrivane::night
