// orrivane-calc --batch end to end: the benchmark writes a CSV file of n
// observations, runs the tool on it as a child process with its output
// thrown away, and measures the wall time and the child's peak resident
// memory.  Each size runs with --jobs 1 (one thread) and with the tool's
// default, one worker per CPU the process may use.  The tool streams its
// rows, so the time grows in proportion to n while the peak memory stays
// flat.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/usable_cpus.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Set when a run of the tool does not succeed, so that the benchmark program
// fails too instead of reporting figures of a broken run.
bool toolFailed = false;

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

struct ChildRun {
    double seconds;
    long peakKiB;
    int status;
};

// Runs orrivane-calc --batch on the file, its output to /dev/null, with
// --jobs jobs, or with the tool's default number of jobs when jobs is 0.
ChildRun RunTool(const fs::path& batchFile, long jobs) {
    const std::string calc = ORRIVANE_CALC;
    const std::string boundaries = std::string(ORRIVANE_DATA_DIR) + "/Constell.dat";
    const std::string batch = batchFile.string();
    std::vector<char*> argv = {const_cast<char*>(calc.c_str()),          const_cast<char*>("--boundaries"),
                               const_cast<char*>(boundaries.c_str()),    const_cast<char*>("--clock"),
                               const_cast<char*>("03-05-2024 21:05:34"), const_cast<char*>("--batch"),
                               const_cast<char*>(batch.c_str())};
    const std::string jobsText = std::to_string(jobs);
    if (jobs > 0) {
        argv.push_back(const_cast<char*>("--jobs"));
        argv.push_back(const_cast<char*>(jobsText.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawn(&child, calc.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + calc);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss, status};
}

// range(0) rows, range(1) jobs (0: the tool's default).
void BM_Batch(benchmark::State& state) {
    const long rows = state.range(0);
    const long jobs = state.range(1);
    const fs::path file = fs::temp_directory_path() / ("orrivane-batch-bench-" + std::to_string(getpid()) + ".csv");
    WriteBatchFile(file, rows);
    const double inputMiB = static_cast<double>(fs::file_size(file)) / (1024.0 * 1024.0);
    long peakKiB = 0;
    for (auto _ : state) {
        const ChildRun run = RunTool(file, jobs);
        if (!WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0) {
            state.SkipWithError("orrivane-calc --batch did not succeed");
            toolFailed = true;
            break;
        }
        state.SetIterationTime(run.seconds);
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
    fs::remove(file);
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["peak_RSS_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["input_MiB"] = inputMiB;
    state.counters["jobs"] = static_cast<double>(jobs > 0 ? jobs : static_cast<long>(orrivane::UsableCpuCount()));
}
BENCHMARK(BM_Batch)
    ->ArgNames({"rows", "jobs"})
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {1, 0}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return toolFailed ? 1 : 0;
}
