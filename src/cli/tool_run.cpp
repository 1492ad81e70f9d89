#include "cli/tool_run.hpp"

#include "app/run/read_inputs.hpp"
#include "clock/date_reads_clock.hpp"
#include "locations/site_texts.hpp"
#include "numeric/leading_number.hpp"

namespace orrivane {

void ApplyFieldSettings(const FieldSettings& settings, FieldTexts& texts) {
    for (const auto& [field, text] : settings) texts[field] = text;
}

void ApplySite(const Location& site, FieldTexts& texts) {
    SiteFieldTexts siteTexts = SiteFieldTextsOf(site);
    texts[kLocationField] = std::move(siteTexts.name);
    texts[kLongitudeField] = std::move(siteTexts.longitude);
    texts[kLatitudeField] = std::move(siteTexts.latitude);
    texts[kTimeZoneField] = std::move(siteTexts.zone);
}

bool TimeCountsAsTyped(const FieldTexts& texts, bool timeGiven) {
    return timeGiven && !SplitLeadingNumber(texts[kTimeField]).read.empty();
}

ToolRun RunWithNotes(FieldTexts& typed, bool timeGiven, const Clock& clock, const BoundaryTable& boundaries) {
    std::vector<Note> earlier;
    // The date first: most dates are not 0, and then the time need not be cut.
    bool dateReadsClock = DateReadsClock(typed[kDateField]);
    if (dateReadsClock && TimeCountsAsTyped(typed, timeGiven)) {
        typed[kDateField] = DateTextFromClock(clock.Now());
        earlier.push_back(ClockDateNote(typed[kDateField]));
        dateReadsClock = false;  // the clock's date is never 0
    }
    ToolRun run{Calculate(typed, clock, boundaries), {}};
    run.notes = RunNotes(typed, dateReadsClock, run.outcome, std::move(earlier));
    return run;
}

}  // namespace orrivane
