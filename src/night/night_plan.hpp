// What the night planner answers: the night's span, the sun's and the Moon's
// events, each target's events and place at the observation instant, and
// samples through the night.  Angles are degrees, times are UTC Julian Dates
// with the zone's offset in force; the writers make their texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orrivane::night {

// Geometric altitudes at -0.8333 deg (sun and Moon centre at rise and set,
// with the standard refraction and the sun's semi-diameter) and
// -0.5667 deg (a star at apparent altitude 0 under 34' of refraction).
inline constexpr double kSunriseAltitudeDeg = -0.8333;
inline constexpr double kStarRiseAltitudeDeg = -0.5667;
inline constexpr double kCivilDeg = -6.0;
inline constexpr double kNauticalDeg = -12.0;
inline constexpr double kAstronomicalDeg = -18.0;

// An instant of the night: its UTC Julian Date, the site zone's offset
// from UTC in force at the instant's nearest whole second, the second its
// texts show, and whether the local clock shows that second twice (in the
// hour the clocks going back repeat), where the clock alone does not tell
// the instant.
struct NightInstant {
    double jd = 0.0;               // Julian Date, UTC
    std::int64_t offsetEastS = 0;  // seconds, east of Greenwich positive
    bool clockRepeats = false;     // its local clock time shows twice
};

// A date of the site's calendar (Gregorian).
struct NightDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    friend bool operator==(const NightDate&, const NightDate&) = default;
};

// An event is an instant, or a state when the crossing does not happen.
enum class EventState {
    kInstant,      // `when` holds the instant
    kAlwaysAbove,  // above the altitude through the whole span
    kAlwaysBelow,  // below the altitude through the whole span
    kNoCrossing,   // crosses only the other way within the span
};

struct NightEvent {
    EventState state = EventState::kNoCrossing;
    NightInstant when;  // meaningful only for kInstant
};

// "always_above", "always_below" or "no_crossing"; "" for an instant.
const char* EventStateName(EventState state);

struct SunEvents {
    NightEvent sunset, sunrise;                     // centre at -0.8333 deg
    NightEvent civilDusk, civilDawn;                // -6 deg
    NightEvent nauticalDusk, nauticalDawn;          // -12 deg
    NightEvent astronomicalDusk, astronomicalDawn;  // -18 deg
    NightEvent twilightDusk, twilightDawn;          // the twilight altitude of the request
};

// Geocentric illuminated fraction (0..1) and phase angle (deg) of the Moon.
struct MoonIllumination {
    double fraction = 0.0;
    double phaseAngleDeg = 0.0;
};

enum class MoonEventKind { kRise, kSet };

struct MoonEvent {
    MoonEventKind kind = MoonEventKind::kRise;
    NightInstant when;
};

struct MoonReport {
    std::vector<MoonEvent> events;            // in time order; none, one or two of each kind
    EventState state = EventState::kInstant;  // kAlwaysAbove/kAlwaysBelow when there are no events
    MoonIllumination illuminationMidnight;    // at local midnight of the night
    MoonIllumination illuminationAtTime;      // at the observation instant
};

// A target's rise, set or transit: the one nearer local midnight, with a
// second occurrence inside the span under `also`.
struct TargetEvent {
    NightEvent event;
    std::vector<NightInstant> also;
    double altitudeDeg = 0.0;  // transit only: geometric altitude at upper culmination
};

// Whether a target has a best instant, and why not.
enum class BestState {
    kInstant,                    // `when` and `altitudeDeg` hold it
    kNoDarkness,                 // the sun stays above the twilight altitude
    kNotAboveHorizonInDarkness,  // below the horizon (-0.5667 deg) whenever the sun is below the twilight altitude
};

// Best instant: greatest geometric altitude while the sun is below the twilight altitude.
struct BestInstant {
    BestState state = BestState::kNoDarkness;
    NightInstant when;  // meaningful only for kInstant
    double altitudeDeg = 0.0;
    std::optional<double> airmass;  // at `when`, Kasten and Young (1989); none below the horizon
};

// A target at one instant.  Altitudes geometric unless named apparent;
// azimuth from north through east; hour angle in hours, -12..12.
struct TargetPlace {
    double altDeg = 0.0;
    double apparentAltDeg = 0.0;
    double azDeg = 0.0;
    std::optional<double> airmass;  // Kasten and Young (1989); none below the horizon
    double hourAngleHours = 0.0;
    double parallacticDeg = 0.0;
    double moonSeparationDeg = 0.0;
};

// How the Moon or a planet looks at one instant.  Phase, elongation,
// distance and magnitude are geocentric, as the almanacs give them; the
// diameter is the one seen from the site.
struct BodyAppearance {
    double illumination = 0.0;    // illuminated fraction of the disc, 0..1
    double phaseAngleDeg = 0.0;   // Sun - body - Earth, 0..180
    double diameterArcsec = 0.0;  // equatorial
    double elongationDeg = 0.0;   // from the Sun, positive east of it, -180..180
    double distanceAu = 0.0;      // from the Earth's centre
    double distanceKm = 0.0;      // the same
    double magnitude = 0.0;       // visual
};

struct AtTime {
    NightInstant when;
    TargetPlace place;
    double moonAltDeg = 0.0;
    double bjdTdb = 0.0;                       // barycentric Julian Date (TDB), days
    double barycentricCorrectionS = 0.0;       // BJD(TDB) - JD(TDB), seconds
    std::optional<BodyAppearance> appearance;  // the Moon and the planets only
};

// A target's mean place as it was planned: right ascension and declination
// (degrees) on the mean equator and equinox of the Julian epoch.
struct MeanPlace {
    double raDeg = 0.0;  // 0 to 360
    double decDeg = 0.0;
    double epochYears = 2000.0;
};

// A target fixed among the stars, the Moon, or a planet.
enum class TargetKind { kFixed, kMoon, kPlanet };

struct TargetReport {
    std::string name;
    TargetKind kind = TargetKind::kFixed;
    // A fixed target's place as typed; a moving body's astrometric place on
    // ICRS axes (epoch 2000) at the observation instant.
    MeanPlace place;
    // rise/set at geometric -0.5667 deg (the Moon's centre at -0.8333 deg)
    TargetEvent rise, transit, set;
    double darkHoursAboveLimit = 0.0;
    // Of those hours, the ones while the Moon is below the horizon or at
    // least the request's Moon separation away (when that is above 0).
    double moonFreeDarkHours = 0.0;
    // The smallest topocentric separation from the Moon (deg) in the dark
    // hours above the limit; none when there are none.
    std::optional<double> minMoonSeparationDarkDeg;
    BestInstant best;
    AtTime atTime;
};

struct NightSample {
    NightInstant when;
    double lastHours = 0.0;            // local apparent sidereal time, hours 0..24
    double sunAltDeg = 0.0;            // topocentric geometric
    double moonAltDeg = 0.0;           // topocentric geometric
    std::vector<TargetPlace> targets;  // in the order of the request's targets
};

struct SiteReport {
    std::string name;
    double longitudeWestDeg = 0.0;
    double latitudeDeg = 0.0;
    double heightM = 0.0;
    std::string timeZone;  // IANA name, or "UTC+05:30" for a fixed zone (sign east of Greenwich)
};

struct NightSpan {
    NightDate date;           // the evening's local date
    NightInstant from;        // the sun's upper transit at the site that starts the night
    NightInstant to;          // the next upper transit
    NightInstant midnight;    // local midnight inside the span (its middle where the zone is far from solar time)
    NightInstant gridOrigin;  // local noon of the evening's date: samples and hourly rows count whole steps from it
};

// The parts of a night's plan that hold for the whole night, whatever its
// targets: the site, the span, the observation instant, the settings, the
// sun, the Moon and the warnings.
struct NightOutline {
    SiteReport site;
    NightSpan night;
    NightInstant observation;           // the typed (or clock's) instant
    bool observationIsPresent = false;  // a date of 0 planned the present instant
    double twilightAltitudeDeg = 0.0;
    double minAltitudeDeg = 0.0;
    double moonSeparationDeg = 0.0;  // the Moon-free hours' separation; 0: only a Moon below the horizon
    double stepMinutes = 0.0;
    SunEvents sun;
    MoonReport moon;
    std::vector<std::string> warnings;  // e.g. leap seconds uncertain for the year
};

// A night with its targets' reports and samples collected, for the window,
// the chart and other callers of a few targets.  The writers take the
// planner instead (plan_night.hpp) and make each report and sample as they
// write it, keeping none.
struct NightPlan : NightOutline {
    std::vector<TargetReport> targets;
    std::vector<NightSample> samples;  // each with the places of `targets`
};

}  // namespace orrivane::night
