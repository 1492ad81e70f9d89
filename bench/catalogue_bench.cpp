// The catalogue: its first lookup, which reads the tables (goal under
// 30 ms), and each lookup after it (goal under 50 µs), by kind of name.
#include <benchmark/benchmark.h>

#include "catalogue/catalogue.hpp"
#include "catalogue/object_lookup.hpp"

namespace {

using namespace orrivane::catalogue;

// Reading the tables and one lookup, as the first --object or find does.
void BM_FirstLookupWithLoading(benchmark::State& state) {
    for (auto _ : state) {
        const Catalogue catalogue = LoadCatalogue();
        benchmark::DoNotOptimize(LookUpObject(catalogue, "M31"));
    }
}
BENCHMARK(BM_FirstLookupWithLoading)->Unit(benchmark::kMillisecond);

// One lookup in a loaded catalogue, for each kind of name: a designation, a
// Bayer designation, a proper name, a common name's start and a part of it.
void BM_LaterLookup(benchmark::State& state, const char* typed) {
    static const Catalogue catalogue = LoadCatalogue();
    for (auto _ : state) benchmark::DoNotOptimize(LookUpObject(catalogue, typed));
}
BENCHMARK_CAPTURE(BM_LaterLookup, designation, "NGC 7000")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LaterLookup, bayer, "alpha Lyrae")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LaterLookup, proper_name, "Vega")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LaterLookup, prefix, "orion neb")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LaterLookup, substring, "america")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LaterLookup, no_match, "Betelgeuze")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
