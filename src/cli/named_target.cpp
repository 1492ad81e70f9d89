#include "cli/named_target.hpp"

#include <utility>

#include "app/run/body_target_place.hpp"
#include "app/run/target_place_texts.hpp"
#include "cli/object_names.hpp"
#include "cli/tool_run.hpp"
#include "night/night_request.hpp"
#include "night/solar_system_bodies.hpp"

namespace orrivane {

std::optional<Note> PutNamedTarget(const std::string& typed,
                                   const std::function<const catalogue::Catalogue&()>& catalogue, FieldTexts run,
                                   bool timeGiven, const Clock& clock, FieldTexts& texts) {
    const std::optional<night::Body> body = night::BodyNamed(typed);
    if (!body) {
        NamedObject named = LookUpTarget(catalogue(), typed);
        PutCatalogueObjectPlace(named.object, run[kDateField], clock, texts);
        if (!named.othersRemark) return std::nullopt;
        return Note{kRightAscensionField, std::move(*named.othersRemark)};
    }
    TakeClockDateForTypedTime(run, timeGiven, clock);
    const std::optional<night::NightInstant> instant = RunInstantOf(run, clock);
    if (!instant) return std::nullopt;
    try {
        PutBodyPlace(*body, instant->jd, texts);
    } catch (const night::NightInputError& e) {
        throw ObjectLookupError("the place of " + std::string(night::BodyName(*body)) + ": " + e.what());
    }
    return Note{kRightAscensionField, BodyMovesText(*body, *instant)};
}

bool KeepsPlacedTarget(const FieldTexts& placed, const FieldTexts& run) {
    return run[kRightAscensionField] == placed[kRightAscensionField] ||
           run[kDeclinationField] == placed[kDeclinationField];
}

}  // namespace orrivane
