// Dusk and dawn against the night planner's crossing of the same sun
// altitude in the same nine-hour window, compared in UT.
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

// Dusk and dawn are measured on every tenth observation of the grid: each
// takes two searches of the planner, by far the slowest part of the grid.
constexpr std::size_t kTwilightStride = 10;

// One legacy twilight search: its span, in the local hours its result is
// given in, and the local hour that stands for local midnight.
struct LegacyTwilightSearch {
    TwilightSpan span;  // 16 to 25 (1h after midnight) for dusk, 0 to 9 for dawn
    double midnight;    // 24 for dusk, 0 for dawn
};

const LegacyTwilightSearch kDusk{DuskSpan(), 24.0};
const LegacyTwilightSearch kDawn{DawnSpan(), 0.0};

// UT Julian Date of a local time of the search's window, from its local midnight.
double UtOf(const LegacyTwilightSearch& search, double jdMidnight, double hours) {
    return jdMidnight + (hours - search.midnight) / kHoursPerDay;
}

// What one window gave over the grid, besides the errors.
struct WindowCounts {
    std::size_t atWindowEnd = 0;              // the legacy search found no crossing
    std::size_t atWindowEndPlannerFound = 0;  // ... where the planner finds one
    std::size_t plannerFoundNone = 0;         // the legacy time is inside, the planner finds no crossing
};

// The legacy dusk and dawn of one observation, as the run makes them (the
// sun held at its place for the observation instant), and the UT Julian
// Date of the local midnight their windows are reckoned from.
struct LegacyTwilight {
    double jdMidnight;
    TwilightTimes times;
};

LegacyTwilight LegacyTwilightOf(const GridSample& s) {
    const double jd = LegacyJulianDate(s.ut);
    std::int16_t day = s.ut.day;
    const double jdMidnight = JulianDateValue(s.ut.year, s.ut.month, day, s.zone, 0, 0.0f);
    return {jdMidnight, DuskAndDawnTimes(s.longitudeDegWest, s.latitudeDeg, s.twilightAltitude, jdMidnight,
                                         SunRightAscension(jd), SunDeclination(jd))};
}

// Measures one window of one observation: the legacy search's result in
// that window, from local midnight jdMidnight (UT Julian Date), against the
// planner's crossing of the same altitude in the same window.
void MeasureWindow(MeasuredResult& result, WindowCounts& counts, const LegacyTwilightSearch& window,
                   const GridSample& s, double jdMidnight, const TwilightSearchResult& legacy) {
    const double hours = PackedFieldValue(TwilightFieldText(legacy.time));

    const night::Site site{s.longitudeDegWest, s.latitudeDeg, 0.0};
    const std::optional<double> crossing = night::FindCrossing(
        [&site](double jdUtc) { return night::SunAltitudeDeg(site, jdUtc); }, s.twilightAltitude,
        UtOf(window, jdMidnight, window.span.startHours), UtOf(window, jdMidnight, window.span.endHours));

    if (legacy.crossing != TwilightCrossing::kFound) {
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
        const LegacyTwilight legacy = LegacyTwilightOf(grid[i]);
        MeasureWindow(dusk, duskCounts, kDusk, grid[i], legacy.jdMidnight, legacy.times.dusk);
        MeasureWindow(dawn, dawnCounts, kDawn, grid[i], legacy.jdMidnight, legacy.times.dawn);
    }
    dusk.note = CountsNote(duskCounts);
    dawn.note = CountsNote(dawnCounts);
    return {dusk, dawn};
}

}  // namespace orrivane::accuracy
