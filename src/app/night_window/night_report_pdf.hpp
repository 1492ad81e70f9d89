// The night report for the telescope: one landscape page of PDF with the
// chart, the selected target's events and the checked rows of the list.
#pragma once

#include <string>
#include <vector>

#include <QString>

#include "app/night_window/night_event_rows.hpp"
#include "app/night_window/target_list_cells.hpp"
#include "night/night_plan.hpp"

namespace orrivane {

struct NightReport {
    const night::NightPlan* plan = nullptr;
    std::vector<std::size_t> drawn;               // places in plan->targets of the chart's curves
    std::string eventsOf;                         // the name of the target whose events are listed
    std::vector<EventRow> events;                 // the events table's rows
    std::vector<std::vector<ListCell>> listRows;  // the checked rows' cells, in kListColumns order
};

// Writes the report to path as one page of PDF through QPdfWriter; the
// rows of the list that the page cannot hold are counted in a last line.
// An empty text on success, or why the file could not be written (no file
// is then left behind).
QString WriteNightReport(const QString& path, const NightReport& report);

}  // namespace orrivane
