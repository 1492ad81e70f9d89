// A target typed by name for a run of the fields (--object, a batch row's
// "object" column): a catalogue object's place at the run's date, or a
// body's place at the run's instant with a note that it moves.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "catalogue/catalogue.hpp"
#include "cli/notes.hpp"
#include "cli/object_names.hpp"
#include "clock/clock.hpp"
#include "night/solar_system_bodies.hpp"

namespace orrivane {

// A target named for a run: the Moon or a planet, or the catalogue object
// a name stands for.
using RunTarget = std::variant<night::Body, NamedObject>;

// The target named `typed`: the Moon or a planet (its name in any case,
// blanks around it aside), else the catalogue object of that name.  The catalogue is read only for
// a name that is no body.  Throws ObjectLookupError for a name that stands
// for no one object.
RunTarget TargetNamed(const std::string& typed, const std::function<const catalogue::Catalogue&()>& catalogue);

// Puts the layers of texts that lie above a named target (the options, a
// batch row's own values) into texts; true when a time was typed among them.
using UpperLayers = std::function<bool(FieldTexts&)>;

// Puts the target's place into RIGHT ASCENSION, DECLINATION and ABOVE
// EPOCH (2000) of `texts`, beneath the upper layers: a body at the instant,
// a catalogue object (a star carried) at the date, of a run of the texts
// with the upper layers laid over them.  Returns the note on RIGHT
// ASCENSION that a body's place is for the run's instant, or that the name
// fits several stars and the brightest was taken (naming the others); none
// for a name of one catalogue object, for a body's run refused at its
// inputs, which keeps the fields as they were, and when the upper layers
// type over both coordinates.  Throws ObjectLookupError for a body at an
// instant outside the years the planner plans.
std::optional<Note> PutTargetBeneath(const RunTarget& target, const UpperLayers& upper, const Clock& clock,
                                     FieldTexts& texts);

}  // namespace orrivane
