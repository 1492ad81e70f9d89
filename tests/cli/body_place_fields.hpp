// The fields of a body's place, as a run with the body for its object
// fills them, for the tests of single runs and batches.
#pragma once

#include "app/run/body_target_place.hpp"
#include "app/run/field_texts.hpp"
#include "night/solar_system_bodies.hpp"

namespace orrivane {

// 2025-01-16 23:00 at a zone of 7 hours west, 2025-01-17 06:00 UTC, as a UTC Julian Date.
inline constexpr double kEveningJd = 2460692.75;

// The field texts with the body's place at an instant (UTC Julian Date) put in them.
inline FieldTexts BodyPlaceFields(night::Body body, double jdUtc) {
    FieldTexts texts;
    PutBodyPlace(body, jdUtc, texts);
    return texts;
}

}  // namespace orrivane
