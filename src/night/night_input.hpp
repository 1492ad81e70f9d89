// A night request read into numbers and checked.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "night/body_places.hpp"
#include "night/night_plan.hpp"
#include "night/night_request.hpp"
#include "night/night_time.hpp"

namespace orrivane::night {

inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;
inline constexpr double kMinStepMinutes = 1.0;
inline constexpr double kMaxStepMinutes = 120.0;

// A target in the frame of its epoch: mean equator and equinox of a Julian epoch.
struct TargetInput {
    std::string name;
    MeanPlace place;
};

struct NightInput {
    std::string siteName;
    Site site;
    SiteZone zone;
    double observationJd = 0.0;  // UTC
    LocalDateTime observationLocal;
    double twilightDeg = 0.0;
    double stepMinutes = kDefaultStepMinutes;
    double minAltitudeDeg = kDefaultMinAltitudeDeg;
    std::vector<TargetInput> targets;
};

// Reads and checks every input; throws NightInputError naming the field.
// `now` is the present instant (seconds since 1970 UTC): a date
// of 0 without a fixed clock takes the machine's clock reading of it, the
// date and time of day in the machine's own zone, as the site's local time.
NightInput ReadNightInput(const NightRequest& request, std::time_t now);

}  // namespace orrivane::night
