// Benchmarks of the night planner: a night with no target (the sun and the
// Moon alone), one target's whole night at a 10-minute step (events and
// samples), the Moon and the seven planets as targets, and 1000 targets
// sharing one night's sun and Moon, with and without a Moon separation for
// their Moon-free hours; then the night written as JSON and as the summary
// into a stream that discards its bytes, for none, one and 1000 targets.
#include <benchmark/benchmark.h>

#include <ostream>
#include <string>

#include "discarding_buffer.hpp"
#include "night/night_json.hpp"
#include "night/night_summary.hpp"
#include "night/plan_night.hpp"
#include "night/solar_system_bodies.hpp"
#include "spread_targets.hpp"

namespace {

using namespace orrivane::night;

// Palomar on the night of 2024-03-05, at 22h local time.
NightRequest Palomar() {
    NightRequest request = orrivane::bench::PalomarRequest();
    request.date = "2024.0305";
    request.time = "22";
    return request;
}

// Targets spread over the sky that Palomar sees, from a fixed seed.
NightRequest WithTargets(std::size_t count) {
    NightRequest request = Palomar();
    orrivane::bench::AddSpreadTargets(request, count);
    return request;
}

void PlanEach(benchmark::State& state, const NightRequest& request) {
    for (auto _ : state) {
        NightPlan plan = PlanNight(request);
        benchmark::DoNotOptimize(plan);
    }
}

void BM_NightSunAndMoonOnly(benchmark::State& state) { PlanEach(state, WithTargets(0)); }
BENCHMARK(BM_NightSunAndMoonOnly)->Unit(benchmark::kMillisecond);

void BM_NightOneTarget(benchmark::State& state) { PlanEach(state, WithTargets(1)); }
BENCHMARK(BM_NightOneTarget)->Unit(benchmark::kMillisecond);

void BM_NightEightBodies(benchmark::State& state) {
    NightRequest request = Palomar();
    for (const Body body : kAllBodies) request.targets.push_back({std::string(BodyName(body)), "", "", ""});
    PlanEach(state, request);
}
BENCHMARK(BM_NightEightBodies)->Unit(benchmark::kMillisecond);

// The separation for the Moon-free hours: 0 counts only the Moon below the horizon.
constexpr double kMoonSeparationDeg = 30.0;
// The full Moon of 2024-03-25, up the whole night: every target's
// separation is followed through all its dark hours.
constexpr const char* kFullMoonDate = "2024.0325";

void PlanThousand(benchmark::State& state, const char* date, double moonSeparationDeg) {
    NightRequest request = WithTargets(1000);
    request.date = date;
    request.moonSeparationDeg = moonSeparationDeg;
    PlanEach(state, request);
    state.counters["per_target_us"] =
        benchmark::Counter(1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_NightThousandTargets(benchmark::State& state) { PlanThousand(state, "2024.0305", 0.0); }
BENCHMARK(BM_NightThousandTargets)->Unit(benchmark::kMillisecond);

void BM_NightThousandTargetsFullMoon(benchmark::State& state) { PlanThousand(state, kFullMoonDate, 0.0); }
BENCHMARK(BM_NightThousandTargetsFullMoon)->Unit(benchmark::kMillisecond);

void BM_NightThousandTargetsFullMoonSeparation(benchmark::State& state) {
    PlanThousand(state, kFullMoonDate, kMoonSeparationDeg);
}
BENCHMARK(BM_NightThousandTargetsFullMoonSeparation)->Unit(benchmark::kMillisecond);

// range(0) targets, planned and written while the report is made.
template <void (*Write)(std::ostream&, const NightPlanner&)>
void WriteEach(benchmark::State& state) {
    const NightRequest request = WithTargets(static_cast<std::size_t>(state.range(0)));
    orrivane::bench::DiscardingBuffer discard;
    std::ostream out(&discard);
    for (auto _ : state) Write(out, NightPlanner(request));
}

void BM_NightJson(benchmark::State& state) { WriteEach<WriteNightJson>(state); }
BENCHMARK(BM_NightJson)->ArgName("targets")->Arg(0)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_NightSummary(benchmark::State& state) { WriteEach<WriteNightSummary>(state); }
BENCHMARK(BM_NightSummary)->ArgName("targets")->Arg(0)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
