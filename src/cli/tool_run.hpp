// One calculation as orrivane-calc runs it: the field texts built up layer
// by layer, the clock's date for a time typed without a date, the run, and
// its notes; and the tool's work from its parsed options, for one
// calculation or a batch.
#pragma once

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/run/calculate.hpp"
#include "cli/calculation_options.hpp"
#include "cli/notes.hpp"
#include "locations/location_file.hpp"

namespace orrivane {

// Texts given for some fields by number (1 to 27); the others keep the
// texts of the layer beneath.
using FieldSettings = std::map<int, std::string>;

// Puts the settings' texts into their fields.
void ApplyFieldSettings(const FieldSettings& settings, FieldTexts& texts);

// Puts a site into the four site fields as the location chooser does: its
// name, and the blank-led texts of its longitude, latitude and time zone.
void ApplySite(const Location& site, FieldTexts& texts);

// Whether the time text counts as typed: given (timeGiven: from the command
// line or a batch row, not the defaults) and holding a number.
bool TimeCountsAsTyped(const FieldTexts& texts, bool timeGiven);

// When the time counts as typed (see TimeCountsAsTyped) and the date reads
// as 0 (empty and non-numeric texts included), puts the clock's date into
// the date field, so that the typed time is kept where a date of 0 would
// take the clock's time; true when it did.
bool TakeClockDateForTypedTime(FieldTexts& typed, bool timeGiven, const Clock& clock);

// What one run gives the tool's reports.
struct ToolRun {
    RunOutcome outcome;       // the run's texts, or the refusal
    std::vector<Note> notes;  // in field order
};

// Runs the calculation from the typed texts and gives its outcome and notes,
// the given notes (on fields after the date) among them.  The clock's date
// is taken first for a typed time (see TakeClockDateForTypedTime); a note
// says so.
ToolRun RunWithNotes(FieldTexts& typed, bool timeGiven, const Clock& clock, const BoundaryTable& boundaries,
                     std::vector<Note> given = {});

// The boundary table from the first of the data file's places that loads
// (see DataFileCandidates), a table passed over named on err; not loaded
// when none does.
BoundaryTable LoadFirstBoundaryCandidate(const std::filesystem::path& executableDir, std::ostream& err);

// The tool's work after its options are parsed, without the night
// subcommand and --version: lists the sites, or runs one calculation or a
// batch, the report written to out.  Returns the exit status: 0; 1 with a
// message on err when the run or a batch row was refused; 2 with a message
// for bad input.
int RunCalculationCommand(const CalculationOptions& options, const std::filesystem::path& executableDir,
                          std::ostream& out, std::ostream& err);

}  // namespace orrivane
