// A body named as a target of the run, which reads fixed right ascension
// and declination: its place at the run's instant written into the target
// fields, and the words that say the body moves.
#pragma once

#include <optional>
#include <string>

#include "app/run/field_texts.hpp"
#include "clock/clock.hpp"
#include "night/night_plan.hpp"
#include "night/solar_system_bodies.hpp"

namespace orrivane {

// The instant a run of the texts observes: its UT Julian Date, as the run
// counts it from the date, time and TIME ZONE fields (the clock's date and
// time for a date of 0), with the zone's offset; none when the run is refused.
std::optional<night::NightInstant> RunInstantOf(const FieldTexts& texts, const Clock& clock);

// Puts the body's geocentric astrometric place at a UTC Julian Date into
// RIGHT ASCENSION, DECLINATION and ABOVE EPOCH (2000), packed as the fields
// take it.  Throws night::NightInputError, the fields unchanged, outside the
// planner's years.
void PutBodyPlace(night::Body body, double jdUtc, FieldTexts& texts);

// "Mars moves: its place is for 2024-03-05 22:00 local time", the instant
// shown at its own offset.
std::string BodyMovesText(night::Body body, const night::NightInstant& instant);

// "Mars moves: its place is for 2024-03-05 22:00 UTC".
std::string BodyMovesUtcText(night::Body body, double jdUtc);

}  // namespace orrivane
