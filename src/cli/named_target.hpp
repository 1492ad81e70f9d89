// A target typed by name for a run of the fields (--object, a batch row's
// "object" column): a catalogue object's place at the run's date, or a
// body's place at the run's instant with a note that it moves.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "catalogue/catalogue.hpp"
#include "cli/notes.hpp"
#include "clock/clock.hpp"

namespace orrivane {

// Puts the place of the target named `typed` into RIGHT ASCENSION,
// DECLINATION and ABOVE EPOCH (2000) of `texts`: the Moon or a planet (its
// name in any case) at the run's instant, else the catalogue object's
// place, a star's carried to the run's date.  `run` holds the texts as the
// run takes them, the layers above the name's included, for that date and
// instant; timeGiven tells whether the time was typed (see RunWithNotes).
// The catalogue is read only for a name that is no body.  Returns the note
// on RIGHT ASCENSION that a body's place is for the run's instant, or that
// the name fits several stars and the brightest was taken (naming the
// others); none for a name of one catalogue object or a body's run refused
// at its inputs, which keeps the fields as they were.  Throws
// ObjectLookupError for a name that stands for no one object and for a
// body at an instant outside the years the planner plans.
std::optional<Note> PutNamedTarget(const std::string& typed,
                                   const std::function<const catalogue::Catalogue&()>& catalogue, FieldTexts run,
                                   bool timeGiven, const Clock& clock, FieldTexts& texts);

// Whether the texts as the run takes them still hold the place that
// `placed` was given: RIGHT ASCENSION or DECLINATION not typed over.
bool KeepsPlacedTarget(const FieldTexts& placed, const FieldTexts& run);

}  // namespace orrivane
