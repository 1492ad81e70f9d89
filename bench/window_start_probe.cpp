// Measures how long a desktop program takes from its start to its first
// window shown: the time from just before fork() to the X server's MapNotify
// of a new top-level window.  Without a window manager the server maps a
// window the moment the program asks, so the MapNotify marks the instant the
// window is on screen; the program is then ended and the next run begins.
//
//   bench_window_start_probe RUNS FOLDER NAME=PROGRAM...
//
// Each program runs in FOLDER, RUNS times after one unmeasured warm-up, the
// programs taking turns so that both see the same machine.  Prints the
// median, the fastest and the slowest start of each, in milliseconds.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// How long a program may take to show its window before the run fails.
constexpr std::chrono::seconds kStartLimit{30};

struct Program {
    std::string name;
    std::string path;
    std::vector<double> startMs;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "bench_window_start_probe: %s\n", message.c_str());
    std::exit(1);
}

// Waits for the next top-level window to be mapped; false after the limit.
bool AwaitMappedWindow(Display* display, Clock::time_point deadline) {
    const Window root = DefaultRootWindow(display);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || poll(&connection, 1, static_cast<int>(left)) <= 0) return false;
    }
}

// One start of the program in folder; the milliseconds to its window.
double TimeOneStart(Display* display, const Program& program, const std::string& folder) {
    XSync(display, True);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) Fail("cannot fork");
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool shown = AwaitMappedWindow(display, start + kStartLimit);
    const Clock::time_point mapped = Clock::now();
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    if (!shown) Fail(program.name + " showed no window within " + std::to_string(kStartLimit.count()) + " s");
    return std::chrono::duration<double, std::milli>(mapped - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) Fail("usage: bench_window_start_probe RUNS FOLDER NAME=PROGRAM...");
    const int runs = std::atoi(argv[1]);
    const std::string folder = argv[2];
    if (runs < 1) Fail("RUNS must be at least 1");
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) Fail("expected NAME=PROGRAM, not " + argument);
        programs.push_back({argument.substr(0, equals), argument.substr(equals + 1), {}});
    }

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) Fail("cannot open the X display (is DISPLAY set?)");
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    for (const Program& program : programs) TimeOneStart(display, program, folder);
    for (int run = 0; run < runs; ++run) {
        for (Program& program : programs) program.startMs.push_back(TimeOneStart(display, program, folder));
    }

    std::printf("%-16s %6s %12s %12s %12s\n", "program", "runs", "median_ms", "min_ms", "max_ms");
    for (const Program& program : programs) {
        const auto [fastest, slowest] = std::minmax_element(program.startMs.begin(), program.startMs.end());
        std::printf("%-16s %6d %12.1f %12.1f %12.1f\n", program.name.c_str(), runs, Median(program.startMs), *fastest,
                    *slowest);
    }
    XCloseDisplay(display);
    return 0;
}
