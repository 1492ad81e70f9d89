// The constellation after the legacy precession to 1875.0 against the same
// boundary table looked up after an exact IAU 2006 precession to B1875.0.
#include <cmath>
#include <string>

#include <erfa.h>
#include <erfam.h>

#include "coords/precession.hpp"
#include "legacy_run.hpp"
#include "measured_result.hpp"
#include "numeric/fixed_point_text.hpp"
#include "reference_places.hpp"
#include "sample_text.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

namespace {

constexpr double kBoundaryEpoch = 1875.0;
constexpr double kArcsecondsPerRadian = ERFA_DR2AS;
constexpr int kBoundaryHalvings = 40;

// The constellation that holds a place at 1875.0 (radians).  Hours and
// degrees are formed with the exact degree factor: the run's rounded one
// differs from it in the twelfth digit, far below any boundary's precision.
std::string ConstellationAt(const BoundaryTable& table, const SkyPlace& place) {
    return FindConstellation(table, place.raRad * ERFA_DR2D / kDegreesPerHour, place.decRad * ERFA_DR2D);
}

// The place a fraction t (0 to 1) of the way along the great circle from a to b.
SkyPlace Between(const SkyPlace& a, const SkyPlace& b, double t) {
    double pa[3];
    double pb[3];
    eraS2c(a.raRad, a.decRad, pa);
    eraS2c(b.raRad, b.decRad, pb);
    double p[3];
    for (int i = 0; i < 3; ++i) {
        p[i] = (1.0 - t) * pa[i] + t * pb[i];
    }
    double ra = 0;
    double dec = 0;
    eraC2s(p, &ra, &dec);
    return {eraAnp(ra), dec};
}

// How far the boundary that separates two places lies from the first,
// radians: the first change of constellation on the way from one to the
// other, found by halving.
double DistanceToBoundary(const BoundaryTable& table, const SkyPlace& from, const SkyPlace& to) {
    const std::string inside = ConstellationAt(table, from);
    double low = 0;
    double high = 1;
    for (int i = 0; i < kBoundaryHalvings; ++i) {
        const double middle = (low + high) / 2;
        (ConstellationAt(table, Between(from, to, middle)) == inside ? low : high) = middle;
    }
    return SkySeparation(from, Between(from, to, high));
}

// Adds each difference of a case to its series and counts them in its note.
void MeasureCase(MeasuredResult& result, const BoundaryTable& table, const std::vector<GridSample>& grid,
                 bool typedAt2000) {
    std::size_t differences = 0;
    for (const GridSample& s : grid) {
        const double aboveEpoch = typedAt2000 ? kCatalogueEpoch : s.aboveEpoch;
        const RaDec legacy = Precess(aboveEpoch, s.raRad, s.decRad, kBoundaryEpoch);
        const SkyPlace legacyPlace{legacy.raRad, legacy.decRad};
        const SkyPlace exact =
            PrecessMeanPlace(JulianEpochDate(aboveEpoch), {s.raRad, s.decRad}, BesselianEpochDate(kBoundaryEpoch));
        const std::string shown = ConstellationAt(table, legacyPlace);
        const std::string expected = ConstellationAt(table, exact);
        if (shown == expected) {
            continue;
        }
        ++differences;
        AddError(result.series, DistanceToBoundary(table, exact, legacyPlace) * kArcsecondsPerRadian, aboveEpoch, [&] {
            return TargetText(s.raRad, s.decRad) + " at " + FixedPointText(aboveEpoch, 2) + ": " + shown + " for " +
                   expected;
        });
    }
    result.note = "letters differ in " + std::to_string(differences) + " of " + std::to_string(grid.size()) + " (" +
                  FixedPointText(100.0 * static_cast<double>(differences) / static_cast<double>(grid.size()), 3) +
                  " %); figures are each difference's distance from the boundary";
}

}  // namespace

std::vector<MeasuredResult> MeasureConstellation(const std::vector<GridSample>& grid, const BoundaryTable& table) {
    const std::string reference = "the same table after the IAU 2006 precession to B1875.0";
    MeasuredResult at2000{"constellation-2000", "Constellation", reference, "ABOVE EPOCH 2000.0", "″", {}, {}};
    MeasuredResult anyEpoch{"constellation-any", "Constellation", reference, "ABOVE EPOCH 1900-2100", "″", {}, {}};
    MeasureCase(at2000, table, grid, true);
    MeasureCase(anyEpoch, table, grid, false);
    return {at2000, anyEpoch};
}

}  // namespace orrivane::accuracy
