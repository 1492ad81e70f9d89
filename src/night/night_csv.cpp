// The samples of a night's plan as CSV.
#include "night/night_csv.hpp"

#include <string>
#include <vector>

#include "night/instant_text.hpp"
#include "night/internal/night_text.hpp"
#include "numeric/csv.hpp"
#include "numeric/fixed_point_text.hpp"

namespace orrivane::night {

void WriteNightCsv(std::ostream& out, const NightPlan& plan) {
    WriteCsvRecord(
        out, {"local", "utc", "jd", "last_hours", "sun_alt_deg", "moon_alt_deg", "target", "alt_deg",
              "apparent_alt_deg", "az_deg", "airmass", "hour_angle_hours", "parallactic_deg", "moon_separation_deg"});
    for (const NightSample& sample : plan.samples) {
        const std::vector<std::string> instant{LocalIsoText(sample.when),
                                               UtcIsoText(sample.when),
                                               FixedPointText(sample.when.jd, kJdDecimals),
                                               FixedPointText(sample.lastHours, kHourDecimals),
                                               FixedPointText(sample.sunAltDeg, kAngleDecimals),
                                               FixedPointText(sample.moonAltDeg, kAngleDecimals)};
        if (sample.targets.empty()) {
            std::vector<std::string> row = instant;
            row.resize(row.size() + 8);
            WriteCsvRecord(out, row);
        }
        for (std::size_t t = 0; t < sample.targets.size(); ++t) {
            const TargetPlace& place = sample.targets[t];
            std::vector<std::string> row = instant;
            row.insert(
                row.end(),
                {t < plan.targets.size() ? plan.targets[t].name : "", FixedPointText(place.altDeg, kAngleDecimals),
                 FixedPointText(place.apparentAltDeg, kAngleDecimals), FixedPointText(place.azDeg, kAngleDecimals),
                 place.airmass ? FixedPointText(*place.airmass, kAirmassDecimals) : "",
                 FixedPointText(place.hourAngleHours, kHourDecimals),
                 FixedPointText(place.parallacticDeg, kAngleDecimals),
                 FixedPointText(place.moonSeparationDeg, kAngleDecimals)});
            WriteCsvRecord(out, row);
        }
    }
}

}  // namespace orrivane::night
