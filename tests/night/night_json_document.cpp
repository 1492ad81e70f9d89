// The night's JSON built as one nlohmann document.
#include "night_json_document.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

#include "night/instant_text.hpp"
#include "night/internal/night_text.hpp"
#include "night/night_json.hpp"
#include "night/sexagesimal_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

using json = nlohmann::ordered_json;

// Digits kept after the point for illuminated fractions, seconds, a
// body's diameter (arcsec), distance (au; km for the Moon) and magnitude.
constexpr int kFractionDecimals = 5;
constexpr int kSecondDecimals = 4;
constexpr int kArcsecDecimals = 3;
constexpr int kAuDecimals = 9;
constexpr int kKmDecimals = 1;
constexpr int kMagnitudeDecimals = 3;

// 10 to the power `decimals`, exact for the digits of the reports.
constexpr double DecimalScale(int decimals) {
    constexpr double kBase = 10.0;
    double scale = 1.0;
    // Powers of ten up to 10^22 are exact in a double, so the repeated product adds no rounding
    // error. With 0 decimals the loop does not run and the scale stays 1.
    for (int i = 0; i < decimals; ++i) scale *= kBase;
    return scale;
}

// `value` rounded to `decimals` digits after the point.
double Rounded(double value, int decimals) {
    const double scale = DecimalScale(decimals);
    // std::round takes halves away from zero, and the division gives the double nearest to the
    // decimal, which the dump then prints with few digits: 116.86546 at 3 decimals becomes 116865
    // and then 116.865. Trailing zeros are not kept, and a tiny negative value rounds to -0.0,
    // sign included.
    return std::round(value * scale) / scale;
}

// The common base of every dated object. Callers append their own keys to the result, and since
// ordered_json keeps insertion order, those keys print after jd.
json InstantJson(const NightInstant& instant) {
    return {{"local", LocalIsoText(instant)}, {"utc", UtcIsoText(instant)}, {"jd", Rounded(instant.jd, kJdDecimals)}};
}

// An event that happens is written as its instant with no "state" key; one that does not is
// written as its state alone, so a reader tells the two apart by that key.
json EventJson(const NightEvent& event) {
    // The doubled braces matter: a list holding one string-first pair becomes an object, while a
    // bare pair would become a two-element array.
    if (event.state != EventState::kInstant) return {{"state", EventStateName(event.state)}};
    return InstantJson(event.when);
}

// A target's rise, set or transit, with its second occurrence under "also".
json TargetEventJson(const TargetEvent& event, bool withAltitude) {
    json out = EventJson(event.event);
    // The altitude belongs to an instant, so an event reduced to its state gets none even when the
    // caller asks for it.
    if (withAltitude && event.event.state == EventState::kInstant) {
        out["altitude_deg"] = Rounded(event.altitudeDeg, kAngleDecimals);
    }
    // The key is left out when there is no second occurrence, rather than written as an empty
    // list. The instants listed here carry no altitude.
    if (!event.also.empty()) {
        json also = json::array();
        for (const NightInstant& instant : event.also) also.push_back(InstantJson(instant));
        out["also"] = also;
    }
    return out;
}

// Both branches are made json so that the conditional has one type. A missing airmass prints as
// null and the key stays in place.
json OptionalAirmass(const std::optional<double>& airmass) {
    return airmass ? json(Rounded(*airmass, kAirmassDecimals)) : json(nullptr);
}

// Shared by a target's at_time and by the samples, so a change of key or order here shows in both.
json PlaceJson(const TargetPlace& place) {
    return {{"alt_deg", Rounded(place.altDeg, kAngleDecimals)},
            {"apparent_alt_deg", Rounded(place.apparentAltDeg, kAngleDecimals)},
            {"az_deg", Rounded(place.azDeg, kAngleDecimals)},
            {"airmass", OptionalAirmass(place.airmass)},
            {"hour_angle_hours", Rounded(place.hourAngleHours, kHourDecimals)},
            {"parallactic_deg", Rounded(place.parallacticDeg, kAngleDecimals)},
            {"moon_separation_deg", Rounded(place.moonSeparationDeg, kAngleDecimals)}};
}

// Each event goes through EventJson, so a twilight that does not occur keeps its key and holds a
// state in place of times.
json SunJson(const SunEvents& sun) {
    return {{"events",
             {{"sunset", EventJson(sun.sunset)},
              {"sunrise", EventJson(sun.sunrise)},
              {"civil_dusk", EventJson(sun.civilDusk)},
              {"civil_dawn", EventJson(sun.civilDawn)},
              {"nautical_dusk", EventJson(sun.nauticalDusk)},
              {"nautical_dawn", EventJson(sun.nauticalDawn)},
              {"astronomical_dusk", EventJson(sun.astronomicalDusk)},
              {"astronomical_dawn", EventJson(sun.astronomicalDawn)},
              {"twilight_dusk", EventJson(sun.twilightDusk)},
              {"twilight_dawn", EventJson(sun.twilightDawn)}}}};
}

json MoonJson(const MoonReport& moon) {
    // Started as an array because a default json value is null: a night without moonrise or
    // moonset must print [] here.
    json events = json::array();
    for (const MoonEvent& event : moon.events) {
        json item = InstantJson(event.when);
        item["kind"] = event.kind == MoonEventKind::kRise ? "rise" : "set";
        events.push_back(item);
    }
    json out = {{"events", events},
                {"illumination_midnight", Rounded(moon.illuminationMidnight.fraction, kFractionDecimals)},
                {"phase_angle_midnight_deg", Rounded(moon.illuminationMidnight.phaseAngleDeg, kAngleDecimals)},
                {"illumination_at_time", Rounded(moon.illuminationAtTime.fraction, kFractionDecimals)},
                {"phase_angle_at_time_deg", Rounded(moon.illuminationAtTime.phaseAngleDeg, kAngleDecimals)}};
    // The state is written only when the list of events is empty, and comes last in the object.
    if (moon.events.empty()) out["state"] = EventStateName(moon.state);
    return out;
}

// The place planned for, in degrees and as h m s and degrees, minutes and seconds.
json MeanPlaceJson(const MeanPlace& place) {
    return {{"ra_deg", Rounded(place.raDeg, kAngleDecimals)},
            {"ra_hms", HoursMinutesSecondsText(place.raDeg / kDegreesPerHour)},
            {"dec_deg", Rounded(place.decDeg, kAngleDecimals)},
            {"dec_dms", DegreesMinutesSecondsText(place.decDeg)},
            {"epoch", place.epochYears}};
}

// The switch has no default, which lets a compiler warn when a new kind is left out. kFixed leaves
// the switch for the final return, which also answers a value outside the enumerators.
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

// The Moon's or a planet's look at the observation instant, added to its at_time.
void AddAppearance(json& atTime, const BodyAppearance& look, TargetKind kind) {
    atTime["illumination"] = Rounded(look.illumination, kFractionDecimals);
    atTime["phase_angle_deg"] = Rounded(look.phaseAngleDeg, kAngleDecimals);
    atTime["diameter_arcsec"] = Rounded(look.diameterArcsec, kArcsecDecimals);
    atTime["elongation_deg"] = Rounded(look.elongationDeg, kAngleDecimals);
    atTime["distance_au"] = Rounded(look.distanceAu, kAuDecimals);
    // The kilometres stand between distance_au and magnitude, and the order of these assignments
    // is the order of the printed keys.
    if (kind == TargetKind::kMoon) atTime["distance_km"] = Rounded(look.distanceKm, kKmDecimals);
    atTime["magnitude"] = Rounded(look.magnitude, kMagnitudeDecimals);
}

json TargetJson(const TargetReport& target) {
    json atTime = InstantJson(target.atTime.when);
    // update() merges the place into the instant's object. The two share no key, so nothing is
    // overwritten and the place's keys follow jd.
    atTime.update(PlaceJson(target.atTime.place));
    atTime["moon_alt_deg"] = Rounded(target.atTime.moonAltDeg, kAngleDecimals);
    atTime["bjd_tdb"] = Rounded(target.atTime.bjdTdb, kJdDecimals);
    atTime["barycentric_correction_s"] = Rounded(target.atTime.barycentricCorrectionS, kSecondDecimals);
    if (target.atTime.appearance) AddAppearance(atTime, *target.atTime.appearance, target.kind);
    // Three outcomes are possible: an instant with its altitude, an object holding only a state,
    // or this null, which stands for every other state.
    json best = nullptr;
    if (target.best.state == BestState::kInstant) {
        best = InstantJson(target.best.when);
        best["altitude_deg"] = Rounded(target.best.altitudeDeg, kAngleDecimals);
    } else if (target.best.state == BestState::kNotAboveHorizonInDarkness) {
        best = {{"state", "not_above_horizon_in_darkness"}};
    }
    const json closestToMoon = target.minMoonSeparationDarkDeg
                                   ? json(Rounded(*target.minMoonSeparationDarkDeg, kAngleDecimals))
                                   : json(nullptr);
    // Only the transit is asked for its altitude; rise and set pass false.
    return {{"name", target.name},
            {"kind", KindName(target.kind)},
            {"place", MeanPlaceJson(target.place)},
            {"rise", TargetEventJson(target.rise, false)},
            {"transit", TargetEventJson(target.transit, true)},
            {"set", TargetEventJson(target.set, false)},
            {"dark_hours_above_limit", Rounded(target.darkHoursAboveLimit, kHourDecimals)},
            {"moon_free_dark_hours", Rounded(target.moonFreeDarkHours, kHourDecimals)},
            {"min_moon_separation_dark_deg", closestToMoon},
            {"best", best},
            {"at_time", atTime}};
}

// The sample's places and the reports are matched by position, so both must be in the same order
// for the names to be right.
json SampleJson(const NightSample& sample, const std::vector<TargetReport>& targets) {
    json out = InstantJson(sample.when);
    out["last_hours"] = Rounded(sample.lastHours, kHourDecimals);
    out["sun_alt_deg"] = Rounded(sample.sunAltDeg, kAngleDecimals);
    out["moon_alt_deg"] = Rounded(sample.moonAltDeg, kAngleDecimals);
    json places = json::array();
    for (std::size_t t = 0; t < sample.targets.size(); ++t) {
        json place = PlaceJson(sample.targets[t]);
        // An index past the reports gives an empty name instead of reading beyond the vector.
        place["target"] = t < targets.size() ? targets[t].name : "";
        places.push_back(place);
    }
    out["targets"] = places;
    return out;
}

}  // namespace

// The whole document is held in memory before a byte is written, so its size grows with samples
// times targets.
void WriteNightJsonDocument(std::ostream& out, const NightPlan& plan) {
    json targets = json::array();
    for (const TargetReport& target : plan.targets) targets.push_back(TargetJson(target));
    json samples = json::array();
    for (const NightSample& sample : plan.samples) samples.push_back(SampleJson(sample, plan.targets));
    // The order of the entries is the order of the output. Site and settings values go in without
    // Rounded, unlike the computed angles and times.
    const json document = {
        {"site",
         {{"name", plan.site.name},
          {"longitude_west_deg", plan.site.longitudeWestDeg},
          {"latitude_deg", plan.site.latitudeDeg},
          {"height_m", plan.site.heightM},
          {"time_zone", plan.site.timeZone}}},
        {"night",
         {{"date", DateText(plan.night.date)},
          {"from", InstantJson(plan.night.from)},
          {"to", InstantJson(plan.night.to)},
          {"midnight", InstantJson(plan.night.midnight)}}},
        {"observation", InstantJson(plan.observation)},
        {"settings",
         {{"twilight_altitude_deg", plan.twilightAltitudeDeg},
          {"min_altitude_deg", plan.minAltitudeDeg},
          {"moon_separation_deg", plan.moonSeparationDeg},
          {"step_minutes", plan.stepMinutes}}},
        {"time_scales", kTimeScalesNote},
        {"warnings", plan.warnings},
        {"sun", SunJson(plan.sun)},
        {"moon", MoonJson(plan.moon)},
        {"targets", targets},
        {"samples", samples},
    };
    // Names from a targets file may hold bytes that are not UTF-8: replaced, never a failure.
    out << document.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

}  // namespace orrivane::night
