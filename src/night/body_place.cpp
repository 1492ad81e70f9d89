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

// Refuses a UTC Julian Date outside the planner's years; one before the
// calendar's start counts as the year 0.
void CheckPlannedInstant(double jdUtc) {
    int year = 0, month = 0, day = 0;
    double fraction = 0.0;
    if (eraJd2cal(jdUtc, 0.0, &year, &month, &day, &fraction) != 0) year = 0;
    CheckPlannedYear(year, NightInputKind::kDate);
}

}  // namespace

MeanPlace BodyJ2000Place(Body body, double jdUtc) {
    CheckPlannedInstant(jdUtc);
    const NightSky sky = BuildNightSky(Site{}, jdUtc - kHalfSpanDays, jdUtc + kHalfSpanDays);
    return BodyMeanPlace(sky, TrackBody(sky, body), jdUtc);
}

}  // namespace orrivane::night
