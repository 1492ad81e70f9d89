// orrivane-calc night --json end to end: the benchmark writes a targets
// file of n rows, runs the tool on it as a child process with its output
// thrown away, and measures the wall time and the child's peak resident
// memory.  The writer streams each target's report and each sample, so the
// time grows in proportion to n while the memory grows only by what the
// planner keeps of each target (its name and its place in the sky).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "child_run.hpp"

namespace {

namespace fs = std::filesystem;

constexpr unsigned kTargetSeed = 20240305;

// A targets file of `rows` targets spread over the sky that Palomar sees,
// from a fixed seed, in packed hours and degrees.
void WriteTargetsFile(const fs::path& file, long rows) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "name,ra,dec,epoch\n";
    std::mt19937 random(kTargetSeed);
    std::uniform_int_distribution<int> hour(0, 23), minute(0, 59), degree(-50, 88);
    for (long i = 0; i < rows; ++i) {
        const int h = hour(random), m = minute(random), d = degree(random), dm = minute(random);
        char line[64];
        std::snprintf(line, sizeof line, "t%ld,%d.%02d,%d.%02d,2000\n", i, h, m, d, dm);
        out << line;
    }
    if (!out) throw std::runtime_error("cannot write the targets file " + file.string());
}

// range(0) targets.
void BM_NightJsonTool(benchmark::State& state) {
    const long rows = state.range(0);
    const fs::path file = fs::temp_directory_path() / ("orrivane-night-bench-" + std::to_string(getpid()) + ".csv");
    WriteTargetsFile(file, rows);
    const std::vector<std::string> arguments{ORRIVANE_CALC, "night", "--longitude",         "116.5154",    "--latitude",
                                             "33.2123",     "--tz",  "America/Los_Angeles", "--date",      "2024.0305",
                                             "--time",      "22",    "--targets",           file.string(), "--json"};
    orrivane::bench::TimeChildRuns(state, arguments, "orrivane-calc night --json did not succeed", rows);
    fs::remove(file);
}
BENCHMARK(BM_NightJsonTool)
    ->ArgName("targets")
    ->Arg(1)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orrivane::bench::RunChildBenchmarks(argc, argv); }
