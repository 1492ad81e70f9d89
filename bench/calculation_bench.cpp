// Benchmarks of the core: one calculation run with the main window's default
// texts, the constellation lookup at random positions, and the loading of the
// shipped boundary file.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "app/run/calculate.hpp"
#include "coords/boundary_table.hpp"
#include "numeric/legacy_constants.hpp"

namespace {

using namespace orrivane;

const std::string kShippedBoundaryFile = std::string(ORRIVANE_DATA_DIR) + "/Constell.dat";

const BoundaryTable& ShippedBoundaries() {
    static const BoundaryTable table = LoadBoundaryTable(kShippedBoundaryFile);
    return table;
}

// One press of "Calculate" on the default texts, the clock fixed.
void BM_Calculate(benchmark::State& state) {
    const FixedClock clock({2024, 3, 5, 21, 5, 34});
    const FieldTexts fields = DefaultFieldTexts();
    const BoundaryTable& boundaries = ShippedBoundaries();
    for (auto _ : state) {
        RunOutcome outcome = Calculate(fields, clock, boundaries);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_Calculate);

struct SkyPosition {
    double raHours;
    double decDegrees;
};

// Positions spread evenly over the sphere (declination from the arcsine of a
// uniform sine), from a fixed seed so every run looks up the same ones.
std::vector<SkyPosition> RandomPositions(std::size_t count) {
    std::mt19937_64 generator(1875);
    std::uniform_real_distribution<double> ra(0.0, 24.0);
    std::uniform_real_distribution<double> sinDec(-1.0, 1.0);
    std::vector<SkyPosition> positions(count);
    for (SkyPosition& p : positions) p = {ra(generator), std::asin(sinDec(generator)) * kRunDegreesPerRadian};
    return positions;
}

// One lookup in the 357 rows of the shipped table; the time is per lookup.
void BM_FindConstellation(benchmark::State& state) {
    constexpr std::size_t kPositions = 4096;
    const std::vector<SkyPosition> positions = RandomPositions(kPositions);
    const BoundaryTable& boundaries = ShippedBoundaries();
    std::size_t next = 0;
    for (auto _ : state) {
        const SkyPosition& p = positions[next];
        next = (next + 1) % kPositions;
        std::string name = FindConstellation(boundaries, p.raHours, p.decDegrees);
        benchmark::DoNotOptimize(name);
    }
}
BENCHMARK(BM_FindConstellation);

// The start-up read of data/Constell.dat, file opening included.
void BM_LoadBoundaryTable(benchmark::State& state) {
    for (auto _ : state) {
        BoundaryTable table = LoadBoundaryTable(kShippedBoundaryFile);
        if (!table.loaded) state.SkipWithError("the shipped boundary file did not load");
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_LoadBoundaryTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
