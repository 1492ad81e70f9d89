#include "cli/usable_cpus.hpp"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "numeric/trimmed_text.hpp"

namespace orrivane {

namespace {

namespace fs = std::filesystem;

// Enough for the affinity masks of the largest machines Linux supports.
constexpr int kMostCpus = 8192;

const fs::path kOwnCgroupFile = "/proc/self/cgroup";
const fs::path kCgroupRoot = "/sys/fs/cgroup";
// Where cgroup v1 mounts its cpu controller, alone or with cpuacct.
const fs::path kCgroupV1CpuFolders[] = {"cpu", "cpu,cpuacct"};

// The blanks and line end allowed around a number in a cgroup file.
constexpr std::string_view kNumberBlanks = " \t\n";

// A whole positive number filling the text (blanks and a line end around it
// allowed); nothing otherwise.
std::optional<long long> PositiveNumber(std::string_view text) {
    const std::string_view digits = TrimmedText(text, kNumberBlanks);
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value <= 0) return std::nullopt;
    return value;
}

std::optional<unsigned> CpusOfQuota(std::optional<long long> quota, std::optional<long long> period) {
    if (!quota || !period) return std::nullopt;
    const long long cpus = (*quota + *period - 1) / *period;
    return static_cast<unsigned>(std::clamp(cpus, 1LL, static_cast<long long>(kMostCpus)));
}

// The first line of a small file; empty when it cannot be read.
std::string FirstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// The cgroup paths of this process: the cgroup v2 one, and the cgroup v1
// one of the cpu controller (either may be missing).
struct CgroupPaths {
    std::optional<fs::path> unified;
    std::optional<fs::path> cpu;
};

CgroupPaths OwnCgroups(const fs::path& ownCgroupFile) {
    CgroupPaths paths;
    std::ifstream in(ownCgroupFile);
    for (std::string line; std::getline(in, line);) {
        // hierarchy-id:controller-list:path
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const fs::path path = fs::path(line.substr(second + 1)).relative_path();
        if (line.compare(0, first, "0") == 0 && controllers.empty()) paths.unified = path;
        std::istringstream list(controllers);
        for (std::string controller; std::getline(list, controller, ',');) {
            if (controller == "cpu") paths.cpu = path;
        }
    }
    return paths;
}

// The tightest quota along a cgroup's path, from itself up to the root of
// the mounted hierarchy; quota(folder) reads one folder's quota.
template <typename ReadQuota>
std::optional<unsigned> TightestQuota(const fs::path& mount, fs::path path, ReadQuota quota) {
    std::optional<unsigned> tightest;
    while (true) {
        if (const std::optional<unsigned> cpus = quota(mount / path))
            tightest = std::min(tightest.value_or(*cpus), *cpus);
        if (path.empty()) return tightest;
        path = path.parent_path();
    }
}

unsigned AffinityCpuCount() {
    cpu_set_t* set = CPU_ALLOC(kMostCpus);
    if (set == nullptr) return 1;
    const std::size_t size = CPU_ALLOC_SIZE(kMostCpus);
    CPU_ZERO_S(size, set);
    const int count = sched_getaffinity(0, size, set) == 0 ? CPU_COUNT_S(size, set) : 0;
    CPU_FREE(set);
    return count > 0 ? static_cast<unsigned>(count) : 1U;
}

}  // namespace

std::optional<unsigned> CpusOfCpuMax(std::string_view cpuMax) {
    const std::size_t blank = cpuMax.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    return CpusOfQuota(PositiveNumber(cpuMax.substr(0, blank)), PositiveNumber(cpuMax.substr(blank + 1)));
}

std::optional<unsigned> CpusOfCfsQuota(std::string_view quota, std::string_view period) {
    return CpusOfQuota(PositiveNumber(quota), PositiveNumber(period));
}

std::optional<unsigned> CgroupCpuQuota(const fs::path& ownCgroupFile, const fs::path& cgroupRoot) {
    const CgroupPaths paths = OwnCgroups(ownCgroupFile);
    if (paths.unified) {
        const auto quota = [](const fs::path& folder) { return CpusOfCpuMax(FirstLine(folder / "cpu.max")); };
        if (const std::optional<unsigned> cpus = TightestQuota(cgroupRoot, *paths.unified, quota)) return cpus;
    }
    if (paths.cpu) {
        const auto quota = [](const fs::path& folder) {
            return CpusOfCfsQuota(FirstLine(folder / "cpu.cfs_quota_us"), FirstLine(folder / "cpu.cfs_period_us"));
        };
        for (const fs::path& folder : kCgroupV1CpuFolders) {
            if (const std::optional<unsigned> cpus = TightestQuota(cgroupRoot / folder, *paths.cpu, quota)) return cpus;
        }
    }
    return std::nullopt;
}

unsigned UsableCpuCount() {
    const unsigned affinity = AffinityCpuCount();
    const std::optional<unsigned> quota = CgroupCpuQuota(kOwnCgroupFile, kCgroupRoot);
    return quota ? std::min(affinity, *quota) : affinity;
}

}  // namespace orrivane
