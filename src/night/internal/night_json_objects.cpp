// The objects the night's JSON and the calendar's JSON both hold.
#include "night/internal/night_json_objects.hpp"

#include <utility>

#include "night/instant_text.hpp"
#include "night/internal/night_text.hpp"

namespace orrivane::night {

namespace {

// An event's members: its instant's, or its state.
void EventMembers(JsonStream& json, const NightEvent& event) {
    // An event without an instant writes its state name alone and `when` is not read, so a reader
    // tells the two forms apart by whether "state" is present.
    if (event.state != EventState::kInstant) {
        json.Member("state", EventStateName(event.state));
    } else {
        InstantMembers(json, event.when);
    }
}

}  // namespace

// Neither opens nor closes an object: the caller must have one open, and can add its own members
// such as altitude_deg, also or kind beside these three before ending it.
void InstantMembers(JsonStream& json, const NightInstant& instant) {
    json.Member("local", LocalIsoText(instant));
    json.Member("utc", UtcIsoText(instant));
    json.Member("jd", instant.jd, kJdDecimals);
}

void WriteInstant(JsonStream& json, const NightInstant& instant) {
    json.BeginObject();
    InstantMembers(json, instant);
    json.End();
}

void WriteEvent(JsonStream& json, const NightEvent& event) {
    json.BeginObject();
    EventMembers(json, event);
    json.End();
}

void WriteTargetEvent(JsonStream& json, const TargetEvent& event, bool withAltitude) {
    json.BeginObject();
    EventMembers(json, event.event);
    // The altitude belongs to the event's instant, so an event that is only a state gets none,
    // even when the caller asks for altitudes.
    if (withAltitude && event.event.state == EventState::kInstant) {
        json.Member("altitude_deg", event.altitudeDeg, kAngleDecimals);
    }
    // The key is left out when there is no further occurrence, instead of holding an empty array.
    // The test does not depend on the event's state, and the instants listed carry no altitude.
    if (!event.also.empty()) {
        json.Key("also");
        json.BeginArray();
        for (const NightInstant& instant : event.also) WriteInstant(json, instant);
        json.End();
    }
    json.End();
}

void WriteSite(JsonStream& json, const SiteReport& site) {
    json.BeginObject();
    json.Member("name", site.name);
    json.Member("longitude_west_deg", site.longitudeWestDeg);
    json.Member("latitude_deg", site.latitudeDeg);
    json.Member("height_m", site.heightM);
    json.Member("time_zone", site.timeZone);
    json.End();
}

void WriteSun(JsonStream& json, const SunEvents& sun) {
    // The table's order is the order in which the keys go to the stream. It holds pointers into
    // `sun`, so no event is copied and the table is good only while `sun` lives.
    const std::pair<const char*, const NightEvent*> events[] = {
        {"sunset", &sun.sunset},
        {"sunrise", &sun.sunrise},
        {"civil_dusk", &sun.civilDusk},
        {"civil_dawn", &sun.civilDawn},
        {"nautical_dusk", &sun.nauticalDusk},
        {"nautical_dawn", &sun.nauticalDawn},
        {"astronomical_dusk", &sun.astronomicalDusk},
        {"astronomical_dawn", &sun.astronomicalDawn},
        {"twilight_dusk", &sun.twilightDusk},
        {"twilight_dawn", &sun.twilightDawn},
    };
    json.BeginObject();
    json.Key("events");
    json.BeginObject();
    for (const auto& [name, event] : events) {
        json.Key(name);
        WriteEvent(json, *event);
    }
    // The first End closes the object under "events", the second the outer one; each Begin here
    // needs its own End.
    json.End();
    json.End();
}

void WriteMoonEvents(JsonStream& json, const std::vector<MoonEvent>& events) {
    json.BeginArray();
    for (const MoonEvent& event : events) {
        json.BeginObject();
        InstantMembers(json, event.when);
        // Any kind other than kRise is written as "set".
        json.Member("kind", event.kind == MoonEventKind::kRise ? "rise" : "set");
        json.End();
    }
    json.End();
}

void WriteBest(JsonStream& json, const BestInstant& best) {
    // Each case that writes an object returns at once, so the null after the switch is reached
    // only when no object was written. Every path thus writes exactly one value.
    switch (best.state) {
        case BestState::kInstant:
            json.BeginObject();
            InstantMembers(json, best.when);
            json.Member("altitude_deg", best.altitudeDeg, kAngleDecimals);
            json.End();
            return;
        case BestState::kNotAboveHorizonInDarkness:
            json.BeginObject();
            json.Member("state", "not_above_horizon_in_darkness");
            json.End();
            return;
        case BestState::kNoDarkness:
            break;
    }
    json.Null();
}

}  // namespace orrivane::night
