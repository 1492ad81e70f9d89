// How many CPUs this process may run on, for the default number of batch jobs.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace orrivane {

// The CPUs a cgroup v2 "cpu.max" text allows ("quota period" in
// microseconds), rounded up: "150000 100000" gives 2; "max 100000", an
// empty or malformed text gives nothing.
std::optional<unsigned> CpusOfCpuMax(std::string_view cpuMax);

// The CPUs a cgroup v1 quota and period allow (the texts of
// cpu.cfs_quota_us and cpu.cfs_period_us), rounded up: "-1" (no quota)
// or a malformed text gives nothing.
std::optional<unsigned> CpusOfCfsQuota(std::string_view quota, std::string_view period);

// The CPUs that the cgroup quotas of a process allow, the tightest along
// each cgroup's path up to its hierarchy's root: ownCgroupFile lists the
// process's cgroups as /proc/self/cgroup does ("0::/path" for cgroup v2,
// "4:cpu,cpuacct:/path" for the v1 cpu controller), cgroupRoot is where the
// cgroup file systems are mounted (/sys/fs/cgroup, with v1 controllers in
// cpu or cpu,cpuacct below it).  A v2 quota is taken before a v1 one;
// nothing when no quota is set.
std::optional<unsigned> CgroupCpuQuota(const std::filesystem::path& ownCgroupFile,
                                       const std::filesystem::path& cgroupRoot);

// The number of CPUs in this process's affinity mask, lowered to the CPU
// quota of its cgroup where one is set; at least 1.
unsigned UsableCpuCount();

}  // namespace orrivane
