/*
 * Checks how a CPU count is worked out from cgroup quotas and the affinity mask. The first tests
 * hand quota text straight to the parsers. The fixture's tests build a cgroup list and quota files
 * in a temporary folder, and CgroupCpuQuota goes from the list to the files. The last test asks
 * about the running process itself.
 */
#include <gtest/gtest.h>

#include <sched.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/usable_cpus.hpp"

namespace orrivane {
namespace {

// The quota is divided by its period and rounded up: 150000 / 100000 = 1.5 gives 2, and 50000 /
// 100000 gives 1, not 0.
TEST(UsableCpus, QuotaOfCgroupV2RoundsUp) {
    const struct {
        std::string_view cpuMax;
        std::optional<unsigned> cpus;
    } cases[] = {
        {"200000 100000\n", 2},       {"150000 100000", 2},           {"50000 100000", 1},
        {"800000 100000", 8},         {"max 100000\n", std::nullopt}, {"", std::nullopt},
        {"100000", std::nullopt},     {"0 100000", std::nullopt},     {"-1 100000", std::nullopt},
        {"abc 100000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CpusOfCpuMax(c.cpuMax), c.cpus) << '"' << c.cpuMax << '"';
}

TEST(UsableCpus, QuotaOfCgroupV1RoundsUp) {
    EXPECT_EQ(CpusOfCfsQuota("400000\n", "100000\n"), 4U);
    EXPECT_EQ(CpusOfCfsQuota("250000", "100000"), 3U);
    EXPECT_EQ(CpusOfCfsQuota("-1\n", "100000\n"), std::nullopt);
    EXPECT_EQ(CpusOfCfsQuota("", ""), std::nullopt);
}

namespace fs = std::filesystem;

// A cgroup file system of its own: the process's cgroup list and the
// quota files, each written as the kernel shows it.
class CgroupFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("orrivane-cgroup-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const fs::path& file, const std::string& text) {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << text;
    }
    std::optional<unsigned> Quota() { return CgroupCpuQuota(root_ / "self-cgroup", root_ / "fs"); }

    fs::path root_;
};

TEST_F(CgroupFolder, TightestQuotaAlongTheCgroupV2Path) {
    Write("self-cgroup", "0::/jobs/build\n");
    Write("fs/cpu.max", "max 100000\n");
    Write("fs/jobs/cpu.max", "250000 100000\n");
    Write("fs/jobs/build/cpu.max", "max 100000\n");
    // The parent's 2.5 CPUs round up to 3, and the "max" of the folders above and below it does
    // not lift that limit.
    EXPECT_EQ(Quota(), 3U);
    Write("fs/jobs/build/cpu.max", "100000 100000\n");
    EXPECT_EQ(Quota(), 1U);
}

TEST_F(CgroupFolder, CgroupV1CpuControllerQuota) {
    // The controller list "cpu,cpuacct" of the matching line is also the folder's name under fs.
    Write("self-cgroup", "5:memory:/job\n4:cpu,cpuacct:/job\n0::/\n");
    Write("fs/cpu,cpuacct/job/cpu.cfs_quota_us", "200000\n");
    Write("fs/cpu,cpuacct/job/cpu.cfs_period_us", "100000\n");
    EXPECT_EQ(Quota(), 2U);
}

TEST_F(CgroupFolder, NoQuotaNoFilesOrNoCgroups) {
    Write("self-cgroup", "0::/\n");
    Write("fs/cpu.max", "max 100000\n");
    EXPECT_EQ(Quota(), std::nullopt);
    // Taking away one file at a time separates an unlimited quota, a missing quota file and a
    // missing cgroup list.
    fs::remove(root_ / "fs/cpu.max");
    EXPECT_EQ(Quota(), std::nullopt);
    fs::remove(root_ / "self-cgroup");
    EXPECT_EQ(Quota(), std::nullopt);
}

TEST(UsableCpus, NoMoreThanTheAffinityMaskAllows) {
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    const unsigned count = UsableCpuCount();
    EXPECT_GE(count, 1U);
    EXPECT_LE(count, static_cast<unsigned>(CPU_COUNT(&set)));
}

}  // namespace
}  // namespace orrivane
