// Dusk and dawn against the night planner's crossing of the same sun
// altitude in the same nine-hour window, compared in UT.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "legacy_run.hpp"
#include "measured_result.hpp"
#include "night/internal/body_places.hpp"
#include "night/internal/crossing_search.hpp"
#include "numeric/fixed_point_text.hpp"
#include "sample_text.hpp"
#include "sun/sun_position.hpp"
#include "sun/twilight.hpp"
#include "time/julian_date.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

namespace {

// A legacy time this close to a window end means that its search found no
// crossing: its last midpoint lies 7.91 s inside the end.
constexpr double kWindowEndHours = 10.0 / 3600.0;
// Dusk and dawn are measured on every tenth observation of the grid: each
// takes two searches of the planner, by far the slowest part of the grid.
constexpr std::size_t kTwilightStride = 10;

using LegacyTwilight = float (*)(double, double, double, double, float, float);

// One search window of the legacy twilight: its span, in the local hours
// its result is given in, and the local hour that stands for local midnight.
struct TwilightWindow {
    TwilightSpan span;  // 16 to 25 (1h after midnight) for dusk, 0 to 9 for dawn
    double midnight;    // 24 for dusk, 0 for dawn
    LegacyTwilight legacy;
};

const TwilightWindow kDusk{DuskSpan(), 24.0, &DuskTime};
const TwilightWindow kDawn{DawnSpan(), 0.0, &DawnTime};

// UT Julian Date of a local time of the window, from its local midnight.
double UtOf(const TwilightWindow& window, double jdMidnight, double hours) {
    return jdMidnight + (hours - window.midnight) / kHoursPerDay;
}

// What one window gave over the grid, besides the errors.
struct WindowCounts {
    std::size_t atWindowEnd = 0;              // the legacy search found no crossing
    std::size_t atWindowEndPlannerFound = 0;  // ... where the planner finds one
    std::size_t plannerFoundNone = 0;         // the legacy time is inside, the planner finds no crossing
};

// Measures one window of one observation: the legacy time as the run makes
// it (the sun held at its place for the observation instant) against the
// planner's crossing of the same altitude in the same window.
void MeasureWindow(MeasuredResult& result, WindowCounts& counts, const TwilightWindow& window, const GridSample& s) {
    const double jd = LegacyJulianDate(s.ut);
    std::int16_t day = s.ut.day;
    const double jdMidnight = JulianDateValue(s.ut.year, s.ut.month, day, s.zone, 0, 0.0f);
    const float packed = window.legacy(s.longitudeDegWest, s.latitudeDeg, s.twilightAltitude, jdMidnight,
                                       SunRightAscension(jd), SunDeclination(jd));
    const double hours = PackedFieldValue(TwilightFieldText(packed));

    const night::Site site{s.longitudeDegWest, s.latitudeDeg, 0.0};
    const std::optional<double> crossing = night::FindCrossing(
        [&site](double jdUtc) { return night::SunAltitudeDeg(site, jdUtc); }, s.twilightAltitude,
        UtOf(window, jdMidnight, window.span.startHours), UtOf(window, jdMidnight, window.span.endHours));

    if (std::fabs(hours - window.span.startHours) < kWindowEndHours ||
        std::fabs(hours - window.span.endHours) < kWindowEndHours) {
        ++counts.atWindowEnd;
        if (crossing) {
            ++counts.atWindowEndPlannerFound;
        }
        return;
    }
    if (!crossing) {
        ++counts.plannerFoundNone;
        return;
    }
    AddError(result.series, (UtOf(window, jdMidnight, hours) - *crossing) * kMinutesPerDay, YearOf(s.ut), [&] {
        return InstantText(s.ut) + ", " + SiteText(s.longitudeDegWest, s.latitudeDeg) + ", sun at " +
               FixedPointText(s.twilightAltitude, 0) + "°";
    });
}

// The note of a window's result: what was counted apart, and why.
std::string CountsNote(const WindowCounts& counts) {
    return std::to_string(counts.atWindowEnd) +
           " at a window end (the legacy search found no crossing; the planner finds one in " +
           std::to_string(counts.atWindowEndPlannerFound) + " of them) and " + std::to_string(counts.plannerFoundNone) +
           " where the planner finds no crossing in the window, counted apart";
}

}  // namespace

std::vector<MeasuredResult> MeasureTwilight(const std::vector<GridSample>& grid) {
    const std::string reference = "the night planner's crossing of the same altitude (sun from ERFA, geometric), in UT";
    const std::string cases = "the sample's date, site and twilight altitude (-6, -12 or -18°)";
    MeasuredResult dusk{"dusk", "Local Time of Dusk (field)", reference, cases, "min", {}, {}};
    MeasuredResult dawn{"dawn", "Local Time of Dawn (field)", reference, cases, "min", {}, {}};
    WindowCounts duskCounts;
    WindowCounts dawnCounts;
    for (std::size_t i = 0; i < grid.size(); i += kTwilightStride) {
        MeasureWindow(dusk, duskCounts, kDusk, grid[i]);
        MeasureWindow(dawn, dawnCounts, kDawn, grid[i]);
    }
    dusk.note = CountsNote(duskCounts);
    dawn.note = CountsNote(dawnCounts);
    return {dusk, dawn};
}

}  // namespace orrivane::accuracy
