#include "cli/named_target.hpp"

#include "app/run/body_target_place.hpp"
#include "app/run/target_place_texts.hpp"
#include "cli/tool_run.hpp"
#include "night/night_request.hpp"

namespace orrivane {

namespace {

// Puts the target's place into texts at the date or instant of the texts
// `run`, which the run takes them as; timeGiven tells whether the time was
// typed (see RunWithNotes).  The note as PutTargetBeneath returns it, the
// upper layers aside.
std::optional<Note> PutRunTarget(const RunTarget& target, FieldTexts run, bool timeGiven, const Clock& clock,
                                 FieldTexts& texts) {
    if (const NamedObject* named = std::get_if<NamedObject>(&target)) {
        PutCatalogueObjectPlace(named->object, run[kDateField], clock, texts);
        if (!named->othersRemark) return std::nullopt;
        return Note{kRightAscensionField, *named->othersRemark};
    }
    const night::Body body = std::get<night::Body>(target);
    TakeClockDateForTypedTime(run, timeGiven, clock);
    const std::optional<night::NightInstant> instant = RunInstantOf(run, clock);
    if (!instant) return std::nullopt;
    try {
        PutBodyPlace(body, instant->jd, texts);
    } catch (const night::NightInputError& e) {
        throw ObjectLookupError("the place of " + std::string(night::BodyName(body)) + ": " + e.what());
    }
    return Note{kRightAscensionField, BodyMovesText(body, *instant)};
}

// Whether the texts as the run takes them still hold the place that
// `placed` was given: RIGHT ASCENSION or DECLINATION not typed over.
bool KeepsPlacedTarget(const FieldTexts& placed, const FieldTexts& run) {
    return run[kRightAscensionField] == placed[kRightAscensionField] ||
           run[kDeclinationField] == placed[kDeclinationField];
}

}  // namespace

RunTarget TargetNamed(const std::string& typed, const std::function<const catalogue::Catalogue&()>& catalogue) {
    if (const std::optional<night::Body> body = night::BodyOfTypedName(typed)) return *body;
    return LookUpTarget(catalogue(), typed);
}

std::optional<Note> PutTargetBeneath(const RunTarget& target, const UpperLayers& upper, const Clock& clock,
                                     FieldTexts& texts) {
    FieldTexts run = texts;
    const bool timeGiven = upper(run);
    std::optional<Note> note = PutRunTarget(target, run, timeGiven, clock, texts);
    if (!note) return std::nullopt;
    run = texts;
    upper(run);
    if (!KeepsPlacedTarget(texts, run)) return std::nullopt;
    return note;
}

}  // namespace orrivane
