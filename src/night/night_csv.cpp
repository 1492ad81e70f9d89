// The samples of a night's plan as CSV.
#include "night/night_csv.hpp"

#include <functional>
#include <string>
#include <vector>

#include "night/instant_text.hpp"
#include "night/internal/night_text.hpp"
#include "numeric/csv.hpp"
#include "numeric/fixed_point_text.hpp"

namespace orrivane::night {

namespace {

// Counts the header's names from "target" on and the values WriteSampleRows inserts per target; a
// column added to one has to be added to all three. With the six instant columns a row has 14
// cells.
constexpr std::size_t kTargetColumns = 8;  // target to moon_separation_deg

// The names stand in the order in which WriteSampleRows fills its cells; nothing else ties a value
// to its column.
void WriteHeader(std::ostream& out) {
    WriteCsvRecord(
        out, {"local", "utc", "jd", "last_hours", "sun_alt_deg", "moon_alt_deg", "target", "alt_deg",
              "apparent_alt_deg", "az_deg", "airmass", "hour_angle_hours", "parallactic_deg", "moon_separation_deg"});
}

// One sample's rows: one per target, named by `targetName`, or one with
// the target columns empty when it has no target.
void WriteSampleRows(std::ostream& out, const NightSample& sample,
                     const std::function<const std::string&(std::size_t)>& targetName) {
    // These six cells depend on the instant alone, so they are formatted once and shared by the
    // rows of all the sample's targets.
    std::vector<std::string> row{LocalIsoText(sample.when),
                                 UtcIsoText(sample.when),
                                 FixedPointText(sample.when.jd, kJdDecimals),
                                 FixedPointText(sample.lastHours, kHourDecimals),
                                 FixedPointText(sample.sunAltDeg, kAngleDecimals),
                                 FixedPointText(sample.moonAltDeg, kAngleDecimals)};
    const std::size_t instantColumns = row.size();
    if (sample.targets.empty()) {
        // Growing from 6 to 14 cells appends eight empty strings, which keeps the row as wide as
        // the header. The loop below then makes no pass.
        row.resize(instantColumns + kTargetColumns);
        WriteCsvRecord(out, row);
    }
    for (std::size_t t = 0; t < sample.targets.size(); ++t) {
        const TargetPlace& place = sample.targets[t];
        // Cuts the row back to the six instant cells, dropping those of the target before; on the
        // first pass it changes nothing.
        row.resize(instantColumns);
        row.insert(
            row.end(),
            {targetName(t), FixedPointText(place.altDeg, kAngleDecimals),
             FixedPointText(place.apparentAltDeg, kAngleDecimals), FixedPointText(place.azDeg, kAngleDecimals),
             place.airmass ? FixedPointText(*place.airmass, kAirmassDecimals) : "",
             FixedPointText(place.hourAngleHours, kHourDecimals), FixedPointText(place.parallacticDeg, kAngleDecimals),
             FixedPointText(place.moonSeparationDeg, kAngleDecimals)});
        WriteCsvRecord(out, row);
    }
}

}  // namespace

void WriteNightCsv(std::ostream& out, const NightPlanner& planner) {
    WriteHeader(out);
    const auto name = [&planner](std::size_t t) -> const std::string& { return planner.TargetName(t); };
    // Places in a sample are matched to names by position, so this list has to follow the
    // planner's own target order.
    const std::vector<std::size_t> every = EveryTarget(planner);
    for (const NightInstant& when : planner.SampleInstants()) WriteSampleRows(out, planner.SampleAt(when, every), name);
}

void WriteNightCsv(std::ostream& out, const NightPlan& plan) {
    WriteHeader(out);
    // The return type is spelled out because a plain lambda would return the name by value, and
    // the reference that std::function hands on would then dangle. A sample with more places than
    // the plan has targets makes at() throw std::out_of_range.
    const auto name = [&plan](std::size_t t) -> const std::string& { return plan.targets.at(t).name; };
    for (const NightSample& sample : plan.samples) WriteSampleRows(out, sample, name);
}

}  // namespace orrivane::night
