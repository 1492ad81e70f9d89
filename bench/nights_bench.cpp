// Benchmarks of the calendar of nights: a year (366 nights of 2024) at
// Palomar for one target and for 100, on one thread, and the 100 targets'
// year as `orrivane-calc nights --jobs N` plans and writes it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>

#include "cli/nights_command.hpp"
#include "night/night_calendar.hpp"
#include "spread_targets.hpp"

namespace {

using namespace orrivane;
using namespace orrivane::night;

constexpr int kHundred = 100;

// Palomar on Los Angeles time with `count` targets spread over its sky, from a fixed seed.
NightRequest Palomar(std::size_t count) {
    NightRequest request;
    request.longitude = "116.5154";
    request.latitude = "33.2123";
    request.tzName = "America/Los_Angeles";
    request.twilight = "-18";
    orrivane::bench::AddSpreadTargets(request, count);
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

// A stream that drops what it is given.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// The 100 targets' year planned and written as CSV by the tool's nights
// command on state.range(0) threads (real time: the threads run at once).
void BM_NightsCommandYearHundredTargets(benchmark::State& state) {
    const std::string path = "/tmp/orrivane_nights_bench_targets.csv";
    {
        std::ofstream file(path);
        file << "name,ra,dec,epoch\n";
        for (const TargetText& target : Palomar(kHundred).targets) {
            file << target.name << ',' << target.ra << ',' << target.dec << ",2000\n";
        }
    }
    NightsOptions options;
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        const std::string_view name = kFriendlyNames[i].name;
        if (name == "longitude") options.where.friendly[i] = "116.5154";
        if (name == "latitude") options.where.friendly[i] = "33.2123";
        if (name == "twilight") options.where.friendly[i] = "-18";
    }
    options.where.tz = "America/Los_Angeles";
    options.where.targets = path;
    options.year = "2024";
    options.csv = true;
    options.jobs = static_cast<unsigned>(state.range(0));
    NullBuffer buffer;
    std::ostream out(&buffer);
    std::ostream err(&buffer);
    const FixedClock clock({2024, 3, 5, 21, 5, 34});
    for (auto _ : state) {
        const int status = RunNightsCommand(options, ".", clock, out, err);
        if (status != 0) state.SkipWithError("the nights command failed");
    }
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
