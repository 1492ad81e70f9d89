// The night planner's entry procedure: reads the request, finds the night
// that holds the observation instant, and plans the sun, the Moon and every
// target on one shared sky.
#include "night/plan_night.hpp"

#include <ctime>

#include "night/night_scene.hpp"

namespace orrivane::night {

namespace {

constexpr int kNoonHour = 12;

// The UTC instant of a local date and hour; a time skipped by the clocks
// gives the instant where the gap ends.
double JdOfLocal(const SiteZone& zone, std::int64_t days, int hour) {
    LocalDateTime local = CivilFromDays(days);
    local.hour = hour;
    return JdOfUnix(static_cast<double>(UtcOfLocal(zone, local).unixSeconds));
}

// The frame, the Moon's place and its altitude at the observation instant.
ObservationSky SkyAtObservation(const NightScene& scene) {
    const double jd = scene.input.observationJd;
    ObservationSky atTime;
    atTime.frame = FrameAt(scene.sky, jd);
    atTime.moon = MoonCirs(scene.sky, atTime.frame, jd);
    atTime.moonAltDeg = AltitudeDeg(atTime.frame, atTime.moon.topocentric);
    return atTime;
}

}  // namespace

const char* EventStateName(EventState state) {
    switch (state) {
        case EventState::kAlwaysAbove:
            return "always_above";
        case EventState::kAlwaysBelow:
            return "always_below";
        case EventState::kNoCrossing:
            return "no_crossing";
        case EventState::kInstant:
            break;
    }
    return "";
}

NightPlan PlanNight(const NightRequest& request) {
    NightScene scene;
    // The clock a date of 0 reads in the calculation run, so that both read
    // the same second.
    scene.input = ReadNightInput(request, std::time(nullptr));
    const NightInput& input = scene.input;
    const LocalDateTime& local = input.observationLocal;

    // The night runs from the local noon of the evening's date to the next
    // local noon: 03:00 on the 22nd belongs to the night of the 21st.
    const std::int64_t evening = DaysFromCivil(local.year, local.month, local.day) - (local.hour < kNoonHour ? 1 : 0);
    scene.fromJd = JdOfLocal(input.zone, evening, kNoonHour);
    scene.toJd = JdOfLocal(input.zone, evening + 1, kNoonHour);
    scene.midnightJd = JdOfLocal(input.zone, evening + 1, 0);
    scene.sky = BuildNightSky(input.site, scene.fromJd, scene.toJd);

    NightPlan plan;
    plan.site = SiteReport{input.siteName, input.site.longitudeWestDeg, input.site.latitudeDeg, input.site.heightM,
                           ZoneName(input.zone)};
    const LocalDateTime eveningDate = CivilFromDays(evening);
    plan.night =
        NightSpan{DateText(eveningDate.year, eveningDate.month, eveningDate.day), InstantOf(scene, scene.fromJd),
                  InstantOf(scene, scene.toJd), InstantOf(scene, scene.midnightJd)};
    plan.observation = InstantOf(scene, input.observationJd);
    plan.twilightAltitudeDeg = input.twilightDeg;
    plan.minAltitudeDeg = input.minAltitudeDeg;
    plan.stepMinutes = input.stepMinutes;

    const SunPlan sun = PlanSun(scene);
    plan.sun = sun.events;
    plan.moon = PlanMoon(scene);

    std::vector<SkyTarget> targets;
    const ObservationSky atTime = SkyAtObservation(scene);
    for (const TargetInput& target : input.targets) {
        targets.push_back(PrepareTarget(scene.sky, target.raRad, target.decRad, target.epochYears));
        plan.targets.push_back(PlanTarget(scene, target, targets.back(), sun.dark, atTime));
    }
    plan.samples = PlanSamples(scene, plan.sun, targets);

    if (scene.sky.leapSecondsDubious) {
        plan.warnings.push_back("ERFA's leap-second table does not vouch for " + std::to_string(local.year) +
                                "; TT - UTC may be off by a few seconds");
    }
    if (UtcOfLocal(input.zone, local).fit == LocalTimeFit::kLater) {
        plan.warnings.push_back("the local time occurs twice in " + ZoneName(input.zone) +
                                "; the earlier offset (the first occurrence) was taken");
    }
    return plan;
}

}  // namespace orrivane::night
