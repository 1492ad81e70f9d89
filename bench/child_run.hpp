// A benchmark's run of a program as a child process: its standard output
// thrown away, its wall time from start to exit and its peak resident
// memory (from wait4).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace orrivane::bench {

struct ChildRun {
    double seconds = 0.0;
    long peakKiB = 0;
    int status = 0;  // as wait4 gives it
    bool succeeded() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs `arguments` (the program first) with its output to /dev/null.
inline ChildRun RunChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + arguments.front());
    ChildRun run;
    rusage usage{};
    wait4(child, &run.status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    return run;
}

// Whether a timed run of a child has failed in this benchmark program, so
// that the program fails too instead of reporting figures of a broken run.
inline bool& ChildRunFailed() {
    static bool failed = false;
    return failed;
}

// Times one run of `arguments` per iteration of `state`, each run's wall
// time the iteration's, `items` items a run; reports the largest peak
// resident memory of the runs as the counter peak_RSS_MiB.  A run that does
// not succeed ends the benchmark with `failure` and marks ChildRunFailed.
inline void TimeChildRuns(benchmark::State& state, const std::vector<std::string>& arguments, const char* failure,
                          long items) {
    long peakKiB = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild(arguments);
        if (!run.succeeded()) {
            state.SkipWithError(failure);
            ChildRunFailed() = true;
            break;
        }
        state.SetIterationTime(run.seconds);
        peakKiB = std::max(peakKiB, run.peakKiB);
    }
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["peak_RSS_MiB"] = static_cast<double>(peakKiB) / 1024.0;
}

// The main of a benchmark program of child runs: runs the benchmarks asked
// for; 1 when a child run failed or an argument is unknown, else 0.
inline int RunChildBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return ChildRunFailed() ? 1 : 0;
}

}  // namespace orrivane::bench
