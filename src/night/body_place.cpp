// A body's geocentric astrometric place at one instant, from a sky built
// for the hours around it.
#include "night/body_place.hpp"

#include <string>

#include "night/internal/body_track.hpp"
#include "night/internal/night_input.hpp"

namespace orrivane::night {

namespace {

// The sky's span either side of the instant; the track adds its own
// margins for the light time.
constexpr double kHalfSpanDays = 1.0 / 24.0;

// Refuses a UTC Julian Date outside the planner's years.
void CheckPlannedYear(double jdUtc) {
    int year = 0, month = 0, day = 0;
    double fraction = 0.0;
    if (eraJd2cal(jdUtc, 0.0, &year, &month, &day, &fraction) == 0 && year >= kFirstYear && year <= kLastYear) return;
    throw NightInputError(NightInputKind::kDate, "the year " + std::to_string(year) + " is outside " +
                                                     std::to_string(kFirstYear) + " to " + std::to_string(kLastYear));
}

}  // namespace

MeanPlace BodyJ2000Place(Body body, double jdUtc) {
    CheckPlannedYear(jdUtc);
    const NightSky sky = BuildNightSky(Site{}, jdUtc - kHalfSpanDays, jdUtc + kHalfSpanDays);
    return BodyMeanPlace(sky, TrackBody(sky, body), jdUtc);
}

}  // namespace orrivane::night
