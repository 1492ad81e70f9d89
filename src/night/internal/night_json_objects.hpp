// The objects the night's JSON and the calendar's JSON both hold, each
// written by one routine: instants, events and states, a target's events
// and best instant, the site, the sun's events and the Moon's.
#pragma once

#include <vector>

#include "night/internal/json_stream.hpp"
#include "night/night_plan.hpp"

namespace orrivane::night {

// The members local, utc and jd (8 decimals) of an instant, into the object that is open.
void InstantMembers(JsonStream& json, const NightInstant& instant);

// {local, utc, jd}.
void WriteInstant(JsonStream& json, const NightInstant& instant);

// {local, utc, jd}, or {state} for an event that does not happen.
void WriteEvent(JsonStream& json, const NightEvent& event);

// A target's rise, set or transit as an event, with its altitude (degrees)
// when `withAltitude` and it happens, and its second occurrence under "also".
void WriteTargetEvent(JsonStream& json, const TargetEvent& event, bool withAltitude);

// {name, longitude_west_deg, latitude_deg, height_m, time_zone}.
void WriteSite(JsonStream& json, const SiteReport& site);

// {events: {sunset, sunrise, civil_dusk, ..., twilight_dawn}}, each an event.
void WriteSun(JsonStream& json, const SunEvents& sun);

// The Moon's rises and sets in time order: [{local, utc, jd, kind}].
void WriteMoonEvents(JsonStream& json, const std::vector<MoonEvent>& events);

// A target's best instant with its altitude (degrees), {state} when it is
// not above the horizon in darkness, or null without darkness.
void WriteBest(JsonStream& json, const BestInstant& best);

}  // namespace orrivane::night
