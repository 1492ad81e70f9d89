// orrivane-calc --batch end to end: the benchmark writes a CSV file of n
// observations, runs the tool on it as a child process with its output
// thrown away, and measures the wall time and the child's peak resident
// memory.  Each size runs with --jobs 1 (one thread) and with the tool's
// default, one worker per CPU the process may use.  The tool streams its
// rows, so the time grows in proportion to n while the peak memory stays
// flat.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_run.hpp"
#include "cli/usable_cpus.hpp"

namespace {

namespace fs = std::filesystem;

// Row i of the batch: one site over a year of nights, the target sweeping
// the sky, so that every row is a different run.
void WriteBatchFile(const fs::path& file, long rows) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "date,time,ra,dec,zone\r\n";
    for (long i = 0; i < rows; ++i) {
        const long month = i % 12 + 1;
        const long day = i % 28 + 1;
        char line[96];
        std::snprintf(line, sizeof line, "2024.%02ld%02ld,%ld.%02ld,%ld.%02ld,%ld.%02ld,%ld\r\n", month, day, i % 24,
                      i % 60, (i * 7) % 24, (i * 13) % 60, (i * 11) % 179 - 89, (i * 3) % 60, i % 13 - 6);
        out << line;
    }
    if (!out) throw std::runtime_error("cannot write the batch file " + file.string());
}

// The command line of orrivane-calc --batch on the file, with --jobs jobs,
// or with the tool's default number of jobs when jobs is 0.
std::vector<std::string> ToolArguments(const fs::path& batchFile, long jobs) {
    std::vector<std::string> arguments{
        ORRIVANE_CALC,     "--boundaries",        std::string(ORRIVANE_DATA_DIR) + "/Constell.dat",
        "--clock",         "03-05-2024 21:05:34", "--batch",
        batchFile.string()};
    if (jobs > 0) arguments.insert(arguments.end(), {"--jobs", std::to_string(jobs)});
    return arguments;
}

// range(0) rows, range(1) jobs (0: the tool's default).
void BM_Batch(benchmark::State& state) {
    const long rows = state.range(0);
    const long jobs = state.range(1);
    const fs::path file = fs::temp_directory_path() / ("orrivane-batch-bench-" + std::to_string(getpid()) + ".csv");
    WriteBatchFile(file, rows);
    const double inputMiB = static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0);
    orrivane::bench::TimeChildRuns(state, ToolArguments(file, jobs), "orrivane-calc --batch did not succeed", rows);
    fs::remove(file);
    state.counters["input_MiB"] = inputMiB;
    state.counters["jobs"] = static_cast<double>(jobs > 0 ? jobs : static_cast<long>(orrivane::UsableCpuCount()));
}
BENCHMARK(BM_Batch)
    ->ArgNames({"rows", "jobs"})
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orrivane::bench::RunChildBenchmarks(argc, argv); }
