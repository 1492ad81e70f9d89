// Benchmarks of the calendar of nights: a year (366 nights of 2024) at
// Palomar for one target and for 100, on one thread, and the 100 targets'
// year as `orrivane-calc nights --jobs N` plans and writes it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "cli/nights_command.hpp"
#include "discarding_buffer.hpp"
#include "night/night_calendar.hpp"
#include "spread_targets.hpp"

namespace {

using namespace orrivane;
using namespace orrivane::night;

constexpr int kHundred = 100;

// Palomar on Los Angeles time with `count` targets spread over its sky, from a fixed seed.
NightRequest Palomar(std::size_t count) {
    NightRequest request = bench::PalomarRequest();
    bench::AddSpreadTargets(request, count);
    return request;
}

void PlanYear(benchmark::State& state, std::size_t targets) {
    const NightCalendar calendar(Palomar(targets), {2024, 1, 1}, {2024, 12, 31});
    for (auto _ : state) {
        int nights = 0;
        calendar.PlanDates(0, calendar.DateCount(), [&](CalendarNight&& night) {
            benchmark::DoNotOptimize(night);
            ++nights;
        });
        benchmark::DoNotOptimize(nights);
    }
}

void BM_NightsYearOneTarget(benchmark::State& state) { PlanYear(state, 1); }
BENCHMARK(BM_NightsYearOneTarget)->Unit(benchmark::kMillisecond);

void BM_NightsYearHundredTargets(benchmark::State& state) { PlanYear(state, kHundred); }
BENCHMARK(BM_NightsYearHundredTargets)->Unit(benchmark::kMillisecond);

// The target file of this process, in the temporary folder: benchmark
// runs side by side do not write over each other's.
std::filesystem::path TargetFilePath() {
    return std::filesystem::temp_directory_path() /
           ("orrivane_nights_bench_targets_" + std::to_string(getpid()) + ".csv");
}

// The 100 targets' year planned and written as CSV by the tool's nights
// command on state.range(0) threads (real time: the threads run at once).
void BM_NightsCommandYearHundredTargets(benchmark::State& state) {
    const std::string path = TargetFilePath().string();
    {
        std::ofstream file(path);
        file << "name,ra,dec,epoch\n";
        for (const TargetText& target : Palomar(kHundred).targets) {
            file << target.name << ',' << target.ra << ',' << target.dec << ",2000\n";
        }
    }
    const NightRequest palomar = bench::PalomarRequest();
    NightsOptions options;
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        const std::string_view name = kFriendlyNames[i].name;
        if (name == "longitude") options.where.friendly[i] = palomar.longitude;
        if (name == "latitude") options.where.friendly[i] = palomar.latitude;
        if (name == "twilight") options.where.friendly[i] = palomar.twilight;
    }
    options.where.tz = palomar.tzName;
    options.where.targets = path;
    options.year = "2024";
    options.csv = true;
    options.jobs = static_cast<unsigned>(state.range(0));
    bench::DiscardingBuffer buffer;
    std::ostream out(&buffer);
    std::ostream err(&buffer);
    const FixedClock clock({2024, 3, 5, 21, 5, 34});
    for (auto _ : state) {
        const int status = RunNightsCommand(options, ".", clock, out, err);
        if (status != 0) state.SkipWithError("the nights command failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_NightsCommandYearHundredTargets)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
