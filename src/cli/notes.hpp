// Short notes that say what a field's text cannot: an input read only in
// part, the clock read for a date of 0, a target at or below the horizon,
// and a twilight search that found no crossing.  The texts of the fields
// stay as the run gives them.
#pragma once

#include <string>
#include <vector>

#include "app/run/calculate.hpp"

namespace orrivane {

// A note on one field (its number, 1 to 27).
struct Note {
    int field;
    std::string text;
};

// The notes on a run from the typed texts, in field order: those given
// (earlier), those on the inputs (each numeric input whose text, blanks
// aside, is not wholly a number, or is blank), and, when the run went
// through, those on its results.  dateReadsClock tells whether the typed
// date reads the clock (DateReadsClock of its text).
std::vector<Note> RunNotes(const FieldTexts& typed, bool dateReadsClock, const RunOutcome& outcome,
                           std::vector<Note> earlier);

// The note that the clock gave the date of a typed time, for a date that
// read as 0: "no date was given with the time ...".
Note ClockDateNote(const std::string& dateText);

// The notes' texts joined by "; ", as the batch's notes column holds them.
std::string JoinedNotes(const std::vector<Note>& notes);

}  // namespace orrivane
