// A night request read into numbers and checked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "night/internal/body_places.hpp"
#include "night/internal/night_time.hpp"
#include "night/night_plan.hpp"
#include "night/night_request.hpp"
#include "night/solar_system_bodies.hpp"

namespace orrivane::night {

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;

// Refuses, as NightInputError of `input`, a year outside the planner's
// years kFirstYear to kLastYear.
void CheckPlannedYear(int year, NightInputKind input);
inline constexpr double kMinStepMinutes = 1.0;
inline constexpr double kMaxStepMinutes = 120.0;

// A target in the frame of its epoch (mean equator and equinox of a Julian
// epoch), or the Moon or a planet, planned as it moves.
struct TargetInput {
    std::string name;
    MeanPlace place;
    std::optional<Body> body;  // the place unused
};

struct NightInput {
    std::string siteName;
    Site site;
    SiteZone zone;
    double observationJd = 0.0;  // UTC
    LocalDateTime observationLocal;
    bool observationIsPresent = false;  // a date of 0 took the present instant
    // How the local date and time met the zone; unique for the present instant.
    LocalTimeFit observationFit = LocalTimeFit::kUnique;
    double twilightDeg = 0.0;
    double stepMinutes = kDefaultStepMinutes;
    double minAltitudeDeg = kDefaultMinAltitudeDeg;
    double moonSeparationDeg = 0.0;
    std::vector<TargetInput> targets;
    std::vector<std::string> warnings;  // the request's own, said with the plan's
};

// A target's packed texts read and checked.  Without a row a refusal names
// the ra, dec or epoch; with one ("targets row 3") it names the targets
// file and starts with the row.  The name of the Moon or a planet plans
// that body, whatever the texts.
TargetInput ReadTarget(const TargetText& target, const std::string& row);

// Reads and checks every input; throws NightInputError naming the input.
// A date of 0 with a fixed clock takes its reading as the site's local
// clock; without one it takes the request's present instant, whose local
// date and time are the site zone's at that instant.  A typed time replaces
// the clock's time of day in both.
NightInput ReadNightInput(const NightRequest& request);

}  // namespace orrivane::night
