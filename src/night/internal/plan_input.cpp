// A night planned from its checked input: finds the night that holds the
// observation instant, plans the sun and the Moon on one shared sky and
// prepares every target's place in it.
#include "night/internal/plan_input.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "night/internal/moon_plan.hpp"
#include "night/internal/solar_day.hpp"
#include "night/internal/sun_plan.hpp"
#include "night/longitude_zone_conflict.hpp"
#include "numeric/fixed_point_text.hpp"
#include "numeric/number_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

constexpr int kNoonHour = 12;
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
    outline.warnings.insert(outline.warnings.end(), input.warnings.begin(), input.warnings.end());
    return outline;
}

}  // namespace

std::unique_ptr<PlannedSky> PlanSky(const NightInput& nightInput, SkyStore* store) {
    auto sky = std::make_unique<PlannedSky>();
    NightScene& scene = sky->scene;
    scene.input = nightInput;
    const NightInput& input = scene.input;

    const Interval span = SolarDayHolding(input.site, input.observationJd, store);
    const std::int64_t evening = LocalDaysAt(input.zone, span.fromJd);
    scene.fromJd = span.fromJd;
    scene.toJd = span.toJd;
    scene.midnightJd = MidnightOf(input.zone, evening, span);
    scene.gridOriginJd = JdOfLocal(input.zone, evening, kNoonHour);
    scene.sky = BuildNightSky(input.site, scene.fromJd, scene.toJd, store);

    SunPlan sun = PlanSun(scene);
    MoonPlan moon = PlanMoon(scene);
    sky->outline = OutlineOf(scene, evening, sun.events, moon.report);
    // The Moon's path serves the targets' Moon separations alone.
    MoonPath moonPath = input.targets.empty() ? MoonPath{} : TraceMoon(scene);
    sky->shared = SharedSky{std::move(sun.dark), std::move(moon.up), std::move(moonPath), SkyAtObservation(scene)};
    sky->targets.reserve(input.targets.size());
    for (const TargetInput& target : input.targets) sky->targets.push_back(PrepareTargetSky(scene, target));
    return sky;
}

}  // namespace orrivane::night
