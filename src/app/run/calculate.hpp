// The calculation run: the main window's input texts in, all 27 texts out.
#pragma once

#include <string>

#include "app/run/field_texts.hpp"
#include "app/run/observation.hpp"
#include "clock/clock.hpp"
#include "coords/boundary_table.hpp"

namespace orrivane {

// What a run gives back: the 27 texts after the run, or, when the run is
// refused, the texts exactly as they were handed in and the reason.
struct RunOutcome {
    FieldTexts fields;
    std::string error;        // empty when the run went through
    Observation observation;  // the run's values when it went through; zeros when refused
    bool Refused() const { return !error.empty(); }
};

// Reads the input fields, writes their normalised texts back, and fills the
// sixteen output fields in the order of the run's stages.  The clock is read
// only when the date field reads as 0; the constellation field is empty when
// the boundary table was not loaded.  A value that does not fit a signed
// 16-bit integer, or an input that reads as a non-finite number, refuses the
// whole run: no field changes, and the error names the field by its caption
// ("TIME ZONE (PST=8): 40000 is outside -32768 to 32767").  Any other
// failure is a fault of the program and is thrown on to the caller.
RunOutcome Calculate(const FieldTexts& fields, const Clock& clock, const BoundaryTable& boundaries);

}  // namespace orrivane
