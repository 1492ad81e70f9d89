// A calendar of nights as CSV: one row per night and target, or one per
// month and target.
#include <string>
#include <vector>

#include "night/instant_text.hpp"
#include "night/internal/month_lines_writer.hpp"
#include "night/internal/night_text.hpp"
#include "night/nights_writer.hpp"
#include "numeric/csv.hpp"
#include "numeric/fixed_point_text.hpp"

namespace orrivane::night {

namespace {

// Writes a calendar of nights as CSV rows, in one of two shapes fixed when the writer is made: a
// row per night and target, or a row per month and target when a monthly minimum of hours is set.
// The constructor writes the matching heading at once, and the overrides of MonthLinesWriter then
// add rows as nights and months are handed to them. The heading, the night's cells and the
// target's cells are matched by position alone, so a column has to be added in step in each place.
std::string EventCell(const NightEvent& event) {
    return event.state == EventState::kInstant ? LocalIsoText(event.when) : EventStateName(event.state);
}

// "rise 2024-03-05T23:50:01-08:00;set 2024-03-06T10:12:40-08:00".
std::string MoonEventsCell(const std::vector<MoonEvent>& events) {
    std::string cell;
    for (const MoonEvent& event : events) {
        // The separator goes in front of every entry but the first, so no events give an empty
        // cell; the row then names the Moon's state in the next column.
        if (!cell.empty()) cell += ';';
        cell += (event.kind == MoonEventKind::kRise ? "rise " : "set ") + LocalIsoText(event.when);
    }
    return cell;
}

// Returns the last seven columns, in the heading's order. Without a transit its cell holds the
// state's name and the altitude is empty; without a best instant both of its cells are empty.
std::vector<std::string> TargetCells(const TargetReport& target) {
    const TargetEvent& transit = target.transit;
    const bool transits = transit.event.state == EventState::kInstant;
    const bool best = target.best.state == BestState::kInstant;
    return {target.name,
            EventCell(transit.event),
            transits ? FixedPointText(transit.altitudeDeg, kAngleDecimals) : "",
            FixedPointText(target.darkHoursAboveLimit, kHourDecimals),
            FixedPointText(target.moonFreeDarkHours, kHourDecimals),
            best ? LocalIsoText(target.best.when) : "",
            best ? FixedPointText(target.best.altitudeDeg, kAngleDecimals) : ""};
}

// Has to equal the number of cells TargetCells returns, as it pads the row of a night without
// targets.
constexpr std::size_t kTargetColumns = 7;

class CsvWriter : public MonthLinesWriter {
public:
    CsvWriter(std::ostream& out, const CalendarSettings& settings, const NightsOutput& output)
        : MonthLinesWriter(settings, output), out_(out) {
        // Presence alone is tested, here and in WriteNight, so a minimum of 0 hours still selects
        // month rows. Both tests must agree or rows would not fit their heading.
        if (output.monthMinHours) {
            WriteCsvRecord(out_, {"month", "target", "nights", "good_nights", "best_date", "best_hours"});
        } else {
            WriteCsvRecord(out_, {"date", "sunset", "astronomical_dusk", "astronomical_dawn", "sunrise", "dark_hours",
                                  "moon_free_dark_hours", "moon_illumination", "moon_events", "moon_state", "target",
                                  "transit", "transit_alt_deg", "dark_hours_above_limit",
                                  "moon_free_dark_hours_above_limit", "best", "best_alt_deg"});
        }
    }

private:
    // With the month lines the month rows replace the night rows.
    void WriteNight(const CalendarNight& night) override {
        if (Output().monthMinHours) return;
        const NightPlan& plan = night.plan;
        // These ten cells are repeated in the row of every target. The Moon's illumination is the
        // fraction at the observation time, not at midnight and not a percentage.
        const std::vector<std::string> cells{DateText(plan.night.date),
                                             EventCell(plan.sun.sunset),
                                             EventCell(plan.sun.astronomicalDusk),
                                             EventCell(plan.sun.astronomicalDawn),
                                             EventCell(plan.sun.sunrise),
                                             FixedPointText(night.darkHours, kHourDecimals),
                                             FixedPointText(night.moonFreeDarkHours, kHourDecimals),
                                             FixedPointText(plan.moon.illuminationAtTime.fraction, kFractionDecimals),
                                             MoonEventsCell(plan.moon.events),
                                             plan.moon.events.empty() ? EventStateName(plan.moon.state) : ""};
        // A night without targets still gets one row: its 10 cells are extended with 7 empty ones
        // to the heading's 17.
        if (plan.targets.empty()) {
            std::vector<std::string> row = cells;
            row.resize(row.size() + kTargetColumns);
            WriteCsvRecord(out_, row);
        }
        for (const TargetReport& target : plan.targets) {
            std::vector<std::string> row = cells;
            const std::vector<std::string> more = TargetCells(target);
            row.insert(row.end(), more.begin(), more.end());
            WriteCsvRecord(out_, row);
        }
    }

    void WriteEnd() override {}

    void WriteMonth(const MonthSummary& month) override {
        const std::string name = MonthText(month);
        // Names come from the settings by index, so the month's targets must be in the settings'
        // order. A month without targets writes no row.
        for (std::size_t t = 0; t < month.targets.size(); ++t) {
            const MonthTarget& target = month.targets[t];
            WriteCsvRecord(out_, {name, Settings().targetNames[t], std::to_string(month.nights),
                                  std::to_string(target.goodNights), target.bestDate ? DateText(*target.bestDate) : "",
                                  target.bestDate ? FixedPointText(target.bestHours, kHourDecimals) : ""});
        }
    }

    // Held by reference, so the stream must outlive the writer.
    std::ostream& out_;
};

}  // namespace

std::unique_ptr<NightsWriter> NightsCsvWriter(std::ostream& out, const CalendarSettings& settings,
                                              const NightsOutput& output) {
    return std::make_unique<CsvWriter>(out, settings, output);
}

}  // namespace orrivane::night
