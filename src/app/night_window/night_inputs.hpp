// What the night window asks the planner: the main window's fields as they
// stand, with the night window's own zone, height and altitude limit, and
// how a refusal names the box or field at fault.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/run/field_texts.hpp"
#include "clock/clock.hpp"
#include "night/instant_text.hpp"
#include "night/night_request.hpp"

namespace orrivane {

// The night window's own settings, which live only while the program runs.
struct NightWindowSettings {
    // The time-zone box: empty for the main window's TIME ZONE, a fixed
    // offset ("UTC+05:30", "UTC-8"), or a name of the time-zone database.
    std::string zone;
    double heightM = 0.0;
    double minAltitudeDeg = night::kDefaultMinAltitudeDeg;
    // The target box: empty for the main window's target, else the name of
    // the Moon or a planet, planned as it moves.
    std::string body;
    double moonSeparationDeg = 0.0;  // the Moon-free hours' separation; 0: only the Moon below the horizon
};

// A fixed offset typed in the time-zone box, UTC+H[:MM] or UTC-H[:MM] ("UTC",
// "UTC-8", "UTC+05:30", "UTC−03:30" with a minus sign), as hours positive
// west, the main window's sense: "UTC+05:30" is -5.5.  None for a text that
// does not start with "UTC", a zone name.  Throws NightInputError(kTz) for
// any other text that starts with "UTC" and for offsets beyond 14 hours.
std::optional<double> FixedOffsetHoursWest(std::string_view text);

// The main window's zone in the time-zone box: "From the main window
// (UTC−8)" for a TIME ZONE of 8, "(UTC+5:30)" for -5.5.
std::string MainWindowZoneChoice(const FieldTexts& fields);

// The name the fields' target is called when the main window names no
// object for its place.
inline constexpr const char* kUnnamedTarget = "Target";

// The planner's request for the night of the fields' date and time, at the
// fields' site and target (or the settings' body), in the zone box's zone
// (a fixed offset handed on as hours).  A date of 0 plans the clock's
// present instant.  The fields' target is called targetName, kUnnamedTarget
// when empty.
night::NightRequest NightRequestFromFields(const FieldTexts& fields, const NightWindowSettings& settings,
                                           const Clock& clock, const std::string& targetName = {});

// Sets the request's observation instant to a local clock reading, handed
// to the planner as numbers: the night planned is the one that holds it,
// whatever the fields' date and time.
void PlanAtLocalClock(night::NightRequest& request, const night::LocalClock& local);

// One line for each main-window field whose text the planner reads
// otherwise than Calculate does (a sexagesimal "05:35:17" is 5h35m17s
// here, while Calculate reads its leading number, 5h): the field's caption,
// its text, and both readings.  None when they agree, or when either
// refuses the text.
std::vector<std::string> ReadingDifferenceLines(const FieldTexts& fields);

// Where the night window's user finds a planner input: the main window's
// caption for its fields ("LATITUDE (+ to N)") and the night window's box
// for its own ("Height box").
std::string_view NightInputCaption(night::NightInputKind input);

// The one line that says which input the planner refused and why:
// "LATITUDE (+ to N): ...".
std::string RefusalLine(const night::NightInputError& refusal);

}  // namespace orrivane
