// The night planner: reads the request, finds the night that holds the
// observation instant, plans the sun and the Moon on one shared sky, and
// each target and sample on it when asked.
#include "night/plan_night.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "night/internal/angle_units.hpp"
#include "night/internal/moon_plan.hpp"
#include "night/internal/night_samples.hpp"
#include "night/internal/night_scene.hpp"
#include "night/internal/sun_plan.hpp"
#include "night/internal/target_plan.hpp"
#include "night/internal/target_sky.hpp"
#include "night/longitude_zone_conflict.hpp"
#include "numeric/fixed_point_text.hpp"
#include "numeric/number_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

constexpr int kNoonHour = 12;
constexpr double kDegreesPerDay = 360.0;
constexpr int kFirstLeapSecondYear = 1960;  // UTC with leap seconds, ERFA's table's first year

// What a year outside ERFA's leap-second table leaves unknown, and roughly
// how much.  Before 1960 TT - UTC is taken as 32.184 s while the clocks kept
// UT, TT - UT being about -3 s in 1900 and 33 s in 1960.  After the table
// leap seconds may still come until they stop by 2035, and UT1 - UTC, taken
// as 0, drifts by tens of seconds a century.
std::string LeapSecondWarning(int year) {
    const std::string yearText = std::to_string(year);
    if (year < kFirstLeapSecondYear) {
        return "ERFA's leap-second table starts in 1960: for " + yearText +
               " TT - UTC is taken as 32.184 s, which may be off by up to about 35 s (most near 1900)";
    }
    return "ERFA's leap-second table does not vouch for " + yearText +
           ": TT - UTC is held at the table's last value, which leap seconds added before they stop (by 2035) "
           "would change by a few seconds at most; UT1 - UTC, taken as 0 here, is unknown and may grow to about a "
           "minute by 2100";
}

// The UTC instant of a local date and hour; a time skipped by the clocks
// gives the instant where the gap ends.
double JdOfLocal(const SiteZone& zone, std::int64_t days, int hour) {
    LocalDateTime local = CivilFromDays(days);
    local.hour = hour;
    return JdOfUnix(static_cast<double>(UtcOfLocal(zone, local).unixSeconds));
}

// Days from 1970-01-01 to the local date of an instant.
std::int64_t LocalDaysAt(const SiteZone& zone, double jd) {
    const auto unixSeconds = static_cast<std::int64_t>(std::llround(UnixOfJd(jd)));
    const std::int64_t localSeconds = unixSeconds + OffsetEastAt(zone, unixSeconds);
    return localSeconds / kWholeSecondsPerDay - (localSeconds % kWholeSecondsPerDay < 0 ? 1 : 0);
}

// The solar day that holds an instant: from the sun's upper transit at the
// site at or before `jd` to the next one.  Anchored on the site's own sun,
// the night never splits, whatever the zone's offset from solar time.
Interval SolarDayHolding(const Site& site, double jd) {
    // Mean solar noon at a longitude L west falls L/360 of a day after noon at Greenwich.
    const double lag = site.longitudeWestDeg / kDegreesPerDay;
    const double meanNoon = std::floor(jd - lag) + lag;
    Interval day{SunUpperTransit(site, meanNoon), SunUpperTransit(site, meanNoon + 1.0)};
    if (day.fromJd > jd) {
        day = {SunUpperTransit(site, meanNoon - 1.0), day.fromJd};
    } else if (day.toJd <= jd) {
        day = {day.toJd, SunUpperTransit(site, meanNoon + 2.0)};
    }
    return day;
}

// The night's midnight: the local midnight that ends the evening's date
// where it lies in the middle half of the span, as it does wherever the
// zone keeps near the site's solar time; else the span's middle.
double MidnightOf(const SiteZone& zone, std::int64_t evening, const Interval& span) {
    const double quarter = 0.25 * (span.toJd - span.fromJd);
    const double local = JdOfLocal(zone, evening + 1, 0);
    if (local >= span.fromJd + quarter && local <= span.toJd - quarter) return local;
    return 0.5 * (span.fromJd + span.toJd);
}

// The warning on a longitude and a zone whose standard time at the
// observation instant fight as a sign typed the wrong way round would
// make them; none when they agree or the zone is genuinely wide.
std::optional<std::string> LongitudeZoneWarning(const NightInput& input) {
    const double longitude = input.site.longitudeWestDeg;
    const SiteZone standard{nullptr, StandardOffsetEastAt(input.zone, std::llround(UnixOfJd(input.observationJd)))};
    const double zoneHoursWest = -static_cast<double>(standard.fixedOffsetEastS) / kSecondsPerHour;
    const std::optional<double> gap = LongitudeZoneConflictHours(longitude, zoneHoursWest);
    if (!gap) return std::nullopt;
    const std::string zone = input.zone.named ? ZoneName(input.zone) + " (standard time " + ZoneName(standard) + ")"
                                              : ZoneName(standard) + " (" + PlainNumberText(zoneHoursWest) + " h west)";
    return "the longitude " + FixedPointText(longitude, 4) + " deg and the time zone " + zone + " are " +
           FixedPointText(*gap, 1) + " h apart, the site's mean solar time being " +
           ZoneName(SiteZone{nullptr, MeanSolarOffsetEastS(longitude)}) +
           ": both count positive to the west (a longitude of -13 is 13 degrees east, a zone of 1 is UTC-01:00), and "
           "the other sign of either would bring them within an hour";
}

// The frame, the Moon's place and its altitude at the observation instant.
ObservationSky SkyAtObservation(const NightScene& scene) {
    const double jd = scene.input.observationJd;
    ObservationSky atTime;
    atTime.frame = FrameAt(scene.sky, jd);
    atTime.moon = MoonCirs(scene.sky, atTime.frame, jd);
    atTime.moonAltDeg = AltitudeDeg(atTime.frame, atTime.moon.topocentric);
    atTime.barycentre = SiteBarycentreAt(scene.sky, atTime.frame, jd);
    return atTime;
}

// The night-wide parts of the plan of a scene, its sun and its Moon.
NightOutline OutlineOf(const NightScene& scene, std::int64_t evening, const SunEvents& sun, const MoonReport& moon) {
    const NightInput& input = scene.input;
    NightOutline outline;
    outline.site = SiteReport{input.siteName, input.site.longitudeWestDeg, input.site.latitudeDeg, input.site.heightM,
                              ZoneName(input.zone)};
    const LocalDateTime eveningDate = CivilFromDays(evening);
    outline.night = NightSpan{{eveningDate.year, eveningDate.month, eveningDate.day},
                              InstantOf(scene, scene.fromJd),
                              InstantOf(scene, scene.toJd),
                              InstantOf(scene, scene.midnightJd),
                              InstantOf(scene, scene.gridOriginJd)};
    outline.observation = InstantOf(scene, input.observationJd);
    outline.observationIsPresent = input.observationIsPresent;
    outline.twilightAltitudeDeg = input.twilightDeg;
    outline.minAltitudeDeg = input.minAltitudeDeg;
    outline.moonSeparationDeg = input.moonSeparationDeg;
    outline.stepMinutes = input.stepMinutes;
    outline.sun = sun;
    outline.moon = moon;
    if (scene.sky.leapSecondsDubious) outline.warnings.push_back(LeapSecondWarning(input.observationLocal.year));
    if (const std::optional<std::string> warning = LongitudeZoneWarning(input)) outline.warnings.push_back(*warning);
    if (input.observationFit == LocalTimeFit::kLater) {
        outline.warnings.push_back("the local time occurs twice in " + ZoneName(input.zone) +
                                   "; the earlier offset (the first occurrence) was taken");
    }
    return outline;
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

// What the planner shares between its targets and samples: the scene, the
// sky every target shares, each target's place in the sky, with the
// outline and the sample instants.
struct PlannedSky {
    NightScene scene;
    SharedSky shared;
    std::vector<TargetSky> targets;
    NightOutline outline;
    std::vector<NightInstant> sampleInstants;
};

NightPlanner::NightPlanner(const NightRequest& request) {
    auto sky = std::make_unique<PlannedSky>();
    NightScene& scene = sky->scene;
    scene.input = ReadNightInput(request);
    const NightInput& input = scene.input;

    const Interval span = SolarDayHolding(input.site, input.observationJd);
    const std::int64_t evening = LocalDaysAt(input.zone, span.fromJd);
    scene.fromJd = span.fromJd;
    scene.toJd = span.toJd;
    scene.midnightJd = MidnightOf(input.zone, evening, span);
    scene.gridOriginJd = JdOfLocal(input.zone, evening, kNoonHour);
    scene.sky = BuildNightSky(input.site, scene.fromJd, scene.toJd);

    SunPlan sun = PlanSun(scene);
    MoonPlan moon = PlanMoon(scene);
    sky->outline = OutlineOf(scene, evening, sun.events, moon.report);
    sky->outline.warnings.insert(sky->outline.warnings.end(), request.warnings.begin(), request.warnings.end());
    sky->shared = SharedSky{std::move(sun.dark), std::move(moon.up), TraceMoon(scene), SkyAtObservation(scene)};
    sky->targets.reserve(input.targets.size());
    for (const TargetInput& target : input.targets) sky->targets.push_back(PrepareTargetSky(scene, target));
    for (const double jd : night::SampleInstants(scene, sun.events))
        sky->sampleInstants.push_back(InstantOf(scene, jd));
    sky_ = std::move(sky);
}

NightPlanner::~NightPlanner() = default;
NightPlanner::NightPlanner(NightPlanner&&) noexcept = default;
NightPlanner& NightPlanner::operator=(NightPlanner&&) noexcept = default;

const NightOutline& NightPlanner::Outline() const { return sky_->outline; }

std::size_t NightPlanner::TargetCount() const { return sky_->targets.size(); }

const std::string& NightPlanner::TargetName(std::size_t index) const {
    return sky_->scene.input.targets.at(index).name;
}

TargetReport NightPlanner::PlanTarget(std::size_t index) const {
    return night::PlanTarget(sky_->scene, sky_->scene.input.targets.at(index), sky_->targets.at(index), sky_->shared);
}

const std::vector<NightInstant>& NightPlanner::SampleInstants() const { return sky_->sampleInstants; }

NightSample NightPlanner::SampleAt(const NightInstant& when, std::size_t targetCount) const {
    const std::span<const TargetSky> targets(sky_->targets);
    return night::SampleAt(sky_->scene, when.jd, targets.first(std::min(targetCount, targets.size())));
}

NightPlan CollectNight(const NightPlanner& planner, std::size_t targetCount) {
    NightPlan plan;
    static_cast<NightOutline&>(plan) = planner.Outline();
    const std::size_t count = std::min(targetCount, planner.TargetCount());
    for (std::size_t i = 0; i < count; ++i) plan.targets.push_back(planner.PlanTarget(i));
    for (const NightInstant& when : planner.SampleInstants()) plan.samples.push_back(planner.SampleAt(when, count));
    return plan;
}

NightPlan PlanNight(const NightRequest& request) {
    const NightPlanner planner(request);
    return CollectNight(planner, planner.TargetCount());
}

}  // namespace orrivane::night
