// Crossings and extrema of an altitude curve.
#include "night/internal/crossing_search.hpp"

#include <algorithm>

namespace orrivane::night {

namespace {

// Half-width of the central difference that gives the altitude's rate.
constexpr double kRateHalfStepDays = 10.0 * kSecondDays;

// Degrees per day, by a central difference.
double Rate(const AltitudeFunction& altitude, double jd) {
    // Samples ten seconds either side of jd, so a scan from jdFrom to jdTo also evaluates the
    // altitude slightly outside that span.
    return (altitude(jd + kRateHalfStepDays) - altitude(jd - kRateHalfStepDays)) / (2.0 * kRateHalfStepDays);
}

}  // namespace

std::optional<double> FindCrossing(const AltitudeFunction& altitude, double levelDeg, double jdFrom, double jdTo,
                                   double toleranceDays) {
    double lowJd = jdFrom;
    double highJd = jdTo;
    const double lowSide = altitude(lowJd) - levelDeg;
    const double highSide = altitude(highJd) - levelDeg;
    if (lowSide == 0.0) return lowJd;
    if (highSide == 0.0) return highJd;
    // Ends on the same side give nothing, even if the curve crosses twice in between, so a bracket
    // should hold a single crossing.
    if ((lowSide < 0.0) == (highSide < 0.0)) return std::nullopt;
    // Each pass halves the bracket: one hour narrows to within one second in 12 passes. The
    // tolerance must exceed the spacing of doubles near a present-day Julian Date, about 40
    // microseconds, or the loop never ends.
    while (highJd - lowJd > toleranceDays) {
        const double middle = 0.5 * (lowJd + highJd);
        const double side = altitude(middle) - levelDeg;
        if ((side < 0.0) == (lowSide < 0.0)) {
            lowJd = middle;
        } else {
            highJd = middle;
        }
    }
    return 0.5 * (lowJd + highJd);
}

std::vector<double> FindRateExtrema(const AltitudeFunction& altitude, double jdFrom, double jdTo, double scanDays,
                                    double toleranceDays) {
    const AltitudeFunction rate = [&altitude](double jd) { return Rate(altitude, jd); };
    std::vector<double> extrema;
    double previousJd = jdFrom;
    double previousRate = rate(jdFrom);
    while (previousJd < jdTo) {
        // The last step is cut short to land on jdTo, which ends the loop; scanDays must be
        // positive for it to advance.
        const double jd = std::min(previousJd + scanDays, jdTo);
        const double nextRate = rate(jd);
        // Zero counts as not negative, so a turn exactly on a scan point is recorded once, not in
        // both neighbouring steps.
        if ((previousRate < 0.0) != (nextRate < 0.0)) {
            const std::optional<double> turn = FindCrossing(rate, 0.0, previousJd, jd, toleranceDays);
            if (turn) extrema.push_back(*turn);
        }
        previousJd = jd;
        previousRate = nextRate;
    }
    return extrema;
}

std::vector<Crossing> FindCrossings(const AltitudeFunction& altitude, double levelDeg, double jdFrom, double jdTo,
                                    const std::vector<double>& extrema, double toleranceDays) {
    std::vector<double> edges{jdFrom};
    for (const double jd : extrema) {
        // Keeps the edges strictly ascending, dropping repeated extrema and those outside the
        // span.
        if (jd > edges.back() && jd < jdTo) edges.push_back(jd);
    }
    edges.push_back(jdTo);
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const std::optional<double> jd = FindCrossing(altitude, levelDeg, edges[i], edges[i + 1], toleranceDays);
        if (!jd) continue;
        // The curve is monotonic between neighbouring extrema, so its end values give the
        // direction at the crossing.
        const bool rising = altitude(edges[i + 1]) > altitude(edges[i]);
        crossings.push_back({*jd, rising});
    }
    return crossings;
}

}  // namespace orrivane::night
