#include <gtest/gtest.h>

#include <sched.h>

#include <optional>
#include <string_view>

#include "cli/usable_cpus.hpp"

namespace orrivane {
namespace {

TEST(UsableCpus, QuotaOfCgroupV2RoundsUp) {
    const struct {
        std::string_view cpuMax;
        std::optional<unsigned> cpus;
    } cases[] = {
        {"200000 100000\n", 2}, {"150000 100000", 2}, {"50000 100000", 1}, {"800000 100000", 8},
        {"max 100000\n", std::nullopt}, {"", std::nullopt}, {"100000", std::nullopt},
        {"0 100000", std::nullopt}, {"-1 100000", std::nullopt}, {"abc 100000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CpusOfCpuMax(c.cpuMax), c.cpus) << '"' << c.cpuMax << '"';
}

TEST(UsableCpus, QuotaOfCgroupV1RoundsUp) {
    EXPECT_EQ(CpusOfCfsQuota("400000\n", "100000\n"), 4U);
    EXPECT_EQ(CpusOfCfsQuota("250000", "100000"), 3U);
    EXPECT_EQ(CpusOfCfsQuota("-1\n", "100000\n"), std::nullopt);
    EXPECT_EQ(CpusOfCfsQuota("", ""), std::nullopt);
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
