/*
 * Finds a run's instant by doing the whole calculation on its texts, and fixes a moving body's
 * place into the target fields.
 */
#include "app/run/body_target_place.hpp"

#include <cstdint>

#include "app/run/calculate.hpp"
#include "app/run/target_place_texts.hpp"
#include "night/body_place.hpp"
#include "night/instant_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

std::optional<night::NightInstant> RunInstantOf(const FieldTexts& texts, const Clock& clock) {
    // The boundaries feed only the constellation text, which is dropped here, so an empty table
    // will do.
    const RunOutcome outcome = Calculate(texts, clock, BoundaryTable{});
    if (outcome.Refused()) return std::nullopt;
    // The TIME ZONE field counts hours west of Greenwich.
    const auto offsetEastS = static_cast<std::int64_t>(-outcome.observation.zone * kSecondsPerHour);
    // A zone of 5 gives -18000 s, five hours behind UTC.
    return night::NightInstant{outcome.observation.jd, offsetEastS};
}

void PutBodyPlace(night::Body body, double jdUtc, FieldTexts& texts) {
    // Worked out before any field is written, so a throw leaves the texts whole.
    const night::MeanPlace place = night::BodyJ2000Place(body, jdUtc);
    PutTargetPlace(place.raDeg, place.decDeg, texts);
}

std::string BodyMovesText(night::Body body, const night::NightInstant& instant) {
    return std::string(night::BodyName(body)) + " moves: its place is for " + night::LocalMinuteText(instant) +
           " local time";
}

std::string BodyMovesUtcText(night::Body body, double jdUtc) {
    // A zero offset makes the local minute the UTC one.
    return std::string(night::BodyName(body)) + " moves: its place is for " +
           night::LocalMinuteText(night::NightInstant{jdUtc, 0}) + " UTC";
}

}  // namespace orrivane
