// A night's plan as JSON, written while the planner makes each target's
// report and each sample: nothing per target is kept but what the planner
// itself holds.
#include "night/night_json.hpp"

#include "night/instant_text.hpp"
#include "night/internal/json_stream.hpp"
#include "night/internal/night_json_objects.hpp"
#include "night/internal/night_text.hpp"
#include "night/sexagesimal_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

// Digits kept after the point for seconds, a body's diameter (arcsec),
// distance (au; km for the Moon) and magnitude.
constexpr int kSecondDecimals = 4;
constexpr int kArcsecDecimals = 3;
// A step of 1e-9 au is about 0.15 km, close to the 0.1 km step of the Moon's distance in
// kilometres.
constexpr int kAuDecimals = 9;
constexpr int kKmDecimals = 1;
constexpr int kMagnitudeDecimals = 3;

// A target's place at an instant, into the object that is open.
void PlaceMembers(JsonStream& json, const TargetPlace& place) {
    // Opens and closes no object itself, so WriteAtTime and WriteSample can put the same names
    // beside members of their own.
    json.Member("alt_deg", place.altDeg, kAngleDecimals);
    json.Member("apparent_alt_deg", place.apparentAltDeg, kAngleDecimals);
    json.Member("az_deg", place.azDeg, kAngleDecimals);
    // Handed over as the optional itself, so the stream's Member deals with a target that has no
    // airmass.
    json.Member("airmass", place.airmass, kAirmassDecimals);
    json.Member("hour_angle_hours", place.hourAngleHours, kHourDecimals);
    json.Member("parallactic_deg", place.parallacticDeg, kAngleDecimals);
    json.Member("moon_separation_deg", place.moonSeparationDeg, kAngleDecimals);
}

// Each Key call names the value that the next call writes, so a Key and its WriteInstant must stay
// together. The span's gridOrigin is not written.
void WriteSpan(JsonStream& json, const NightSpan& night) {
    json.BeginObject();
    json.Member("date", DateText(night.date));
    json.Key("from");
    WriteInstant(json, night.from);
    json.Key("to");
    WriteInstant(json, night.to);
    json.Key("midnight");
    WriteInstant(json, night.midnight);
    json.End();
}

// The settings are written without a count of decimals, unlike the computed angles and hours
// elsewhere in the report.
void WriteSettings(JsonStream& json, const NightOutline& outline) {
    json.BeginObject();
    json.Member("twilight_altitude_deg", outline.twilightAltitudeDeg);
    json.Member("min_altitude_deg", outline.minAltitudeDeg);
    json.Member("moon_separation_deg", outline.moonSeparationDeg);
    json.Member("step_minutes", outline.stepMinutes);
    json.End();
}

// Both illuminations are written whether or not the Moon rises or sets in the span, one for local
// midnight and one for the observation instant.
void WriteMoon(JsonStream& json, const MoonReport& moon) {
    json.BeginObject();
    json.Key("events");
    WriteMoonEvents(json, moon.events);
    json.Member("illumination_midnight", moon.illuminationMidnight.fraction, kFractionDecimals);
    json.Member("phase_angle_midnight_deg", moon.illuminationMidnight.phaseAngleDeg, kAngleDecimals);
    json.Member("illumination_at_time", moon.illuminationAtTime.fraction, kFractionDecimals);
    json.Member("phase_angle_at_time_deg", moon.illuminationAtTime.phaseAngleDeg, kAngleDecimals);
    // The state stands in for the missing events. With events present it is left out, since
    // MoonReport gives it a meaning only when the list is empty.
    if (moon.events.empty()) json.Member("state", EventStateName(moon.state));
    json.End();
}

// The place planned for, in degrees and as h m s and degrees, minutes and seconds.
void WriteMeanPlace(JsonStream& json, const MeanPlace& place) {
    json.BeginObject();
    json.Member("ra_deg", place.raDeg, kAngleDecimals);
    // Right ascension is kept in degrees and turned back into hours for the text: 83.82 degrees /
    // 15 = 5.588 hours, or 5h 35m 16.8s. The declination stays in degrees.
    json.Member("ra_hms", HoursMinutesSecondsText(place.raDeg / kDegreesPerHour));
    json.Member("dec_deg", place.decDeg, kAngleDecimals);
    json.Member("dec_dms", DegreesMinutesSecondsText(place.decDeg));
    json.Member("epoch", place.epochYears);
    json.End();
}

// The switch names each kind and has no default, so a compiler can warn when a new enumerator is
// not handled. kFixed leaves the switch and shares the final return, which also answers for a
// value outside the enum.
const char* KindName(TargetKind kind) {
    switch (kind) {
        case TargetKind::kMoon:
            return "moon";
        case TargetKind::kPlanet:
            return "planet";
        case TargetKind::kFixed:
            break;
    }
    return "fixed";
}

// The Moon's or a planet's look at the observation instant, into its at_time.
void AppearanceMembers(JsonStream& json, const BodyAppearance& look, TargetKind kind) {
    json.Member("illumination", look.illumination, kFractionDecimals);
    json.Member("phase_angle_deg", look.phaseAngleDeg, kAngleDecimals);
    json.Member("diameter_arcsec", look.diameterArcsec, kArcsecDecimals);
    json.Member("elongation_deg", look.elongationDeg, kAngleDecimals);
    json.Member("distance_au", look.distanceAu, kAuDecimals);
    // A planet carries distanceKm too, but its object gives the distance in au alone.
    if (kind == TargetKind::kMoon) json.Member("distance_km", look.distanceKm, kKmDecimals);
    json.Member("magnitude", look.magnitude, kMagnitudeDecimals);
}

// The instant, the place and the body's look all go flat into one object, so the helpers called
// here must not use the same member name twice. The kind is passed in only for AppearanceMembers
// to choose its distances.
void WriteAtTime(JsonStream& json, const AtTime& atTime, TargetKind kind) {
    json.BeginObject();
    InstantMembers(json, atTime.when);
    PlaceMembers(json, atTime.place);
    json.Member("moon_alt_deg", atTime.moonAltDeg, kAngleDecimals);
    json.Member("bjd_tdb", atTime.bjdTdb, kJdDecimals);
    json.Member("barycentric_correction_s", atTime.barycentricCorrectionS, kSecondDecimals);
    // A fixed target has no appearance, and its object then lacks these members altogether.
    if (atTime.appearance) AppearanceMembers(json, *atTime.appearance, kind);
    json.End();
}

// Writes one finished report and computes nothing. The best instant and at_time are objects of
// their own, so their altitudes and airmass do not clash with each other.
void WriteTarget(JsonStream& json, const TargetReport& target) {
    json.BeginObject();
    json.Member("name", target.name);
    json.Member("kind", KindName(target.kind));
    json.Key("place");
    WriteMeanPlace(json, target.place);
    json.Key("rise");
    WriteTargetEvent(json, target.rise, false);
    json.Key("transit");
    // The flag is true for the transit alone, the one event for which TargetEvent's altitudeDeg
    // has a meaning.
    WriteTargetEvent(json, target.transit, true);
    json.Key("set");
    WriteTargetEvent(json, target.set, false);
    json.Member("dark_hours_above_limit", target.darkHoursAboveLimit, kHourDecimals);
    json.Member("moon_free_dark_hours", target.moonFreeDarkHours, kHourDecimals);
    json.Member("min_moon_separation_dark_deg", target.minMoonSeparationDarkDeg, kAngleDecimals);
    json.Key("best");
    WriteBest(json, target.best);
    json.Key("at_time");
    WriteAtTime(json, target.atTime, target.kind);
    json.End();
}

// A sample holds places without names, so the planner is passed along just to look each name up by
// its position.
void WriteSample(JsonStream& json, const NightSample& sample, const NightPlanner& planner) {
    json.BeginObject();
    InstantMembers(json, sample.when);
    json.Member("last_hours", sample.lastHours, kHourDecimals);
    json.Member("sun_alt_deg", sample.sunAltDeg, kAngleDecimals);
    json.Member("moon_alt_deg", sample.moonAltDeg, kAngleDecimals);
    json.Key("targets");
    // A sample without targets still gets its "targets" array, left empty, where the CSV writes a
    // row with empty cells.
    json.BeginArray();
    for (std::size_t t = 0; t < sample.targets.size(); ++t) {
        json.BeginObject();
        PlaceMembers(json, sample.targets[t]);
        json.Member("target", planner.TargetName(t));
        json.End();
    }
    // End takes no argument and closes the innermost open level: first the targets array, then the
    // sample's object.
    json.End();
    json.End();
}

}  // namespace

// The outline's parts come first, as they are already made and hold for the whole night. Targets
// and samples follow, each computed at the moment it is written, so memory does not grow with the
// number of reports or samples.
void WriteNightJson(std::ostream& out, const NightPlanner& planner) {
    const NightOutline& outline = planner.Outline();
    JsonStream json(out);
    json.BeginObject();
    json.Key("site");
    WriteSite(json, outline.site);
    json.Key("night");
    WriteSpan(json, outline.night);
    json.Key("observation");
    WriteInstant(json, outline.observation);
    json.Key("settings");
    WriteSettings(json, outline);
    json.Member("time_scales", kTimeScalesNote);
    json.Key("warnings");
    json.BeginArray();
    for (const std::string& warning : outline.warnings) json.String(warning);
    json.End();
    json.Key("sun");
    WriteSun(json, outline.sun);
    json.Key("moon");
    WriteMoon(json, outline.moon);
    json.Key("targets");
    json.BeginArray();
    // The report is a temporary that lives until the end of this statement, so it must be fully
    // written before WriteTarget returns and no reference to it may be kept.
    for (std::size_t t = 0; t < planner.TargetCount(); ++t) WriteTarget(json, planner.PlanTarget(t));
    json.End();
    json.Key("samples");
    json.BeginArray();
    // Built once and used for every instant. Its order decides which name WriteSample gives a
    // place, so it has to match the planner's numbering of targets.
    const std::vector<std::size_t> every = EveryTarget(planner);
    for (const NightInstant& when : planner.SampleInstants()) WriteSample(json, planner.SampleAt(when, every), planner);
    json.End();
    // Closes the outermost object, opened before "site". Every Begin above needs its End before
    // this point, and Finish comes last, once nothing is left open.
    json.End();
    json.Finish();
}

}  // namespace orrivane::night
