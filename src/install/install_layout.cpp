/*
 * Builds ordered lists of candidate paths for data files and modules from the executable's folder,
 * which ExecutableDir supplies. Data files are also looked up here, the first existing candidate
 * winning, while module paths are returned without being checked.
 */
#include "install/install_layout.hpp"

#include <system_error>

namespace orrivane {

namespace {

// The installation's folders for data files and for modules, from its bin folder.
constexpr std::string_view kInstalledDataFolder = "share/orrivane";
constexpr std::string_view kInstalledModuleFolder = "lib/orrivane";

}  // namespace

std::filesystem::path ExecutableDir() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::vector<std::filesystem::path> DataFileCandidates(const std::filesystem::path& executableDir,
                                                      std::string_view fileName) {
    // With /opt/x/bin the last entry lies under /opt/x/share/orrivane. A trailing slash on
    // executableDir would break this, since parent_path would then only strip the slash.
    return {
        fileName,
        executableDir / fileName,
        executableDir.parent_path() / kInstalledDataFolder / fileName,
    };
}

std::optional<std::filesystem::path> FindDataFile(const std::filesystem::path& executableDir,
                                                  std::string_view fileName) {
    for (const std::filesystem::path& candidate : DataFileCandidates(executableDir, fileName)) {
        std::error_code error;
        // The error_code overload returns false on failure, so a candidate that cannot be examined
        // is passed over instead of throwing.
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> ModuleCandidates(const std::filesystem::path& executableDir,
                                                    std::string_view fileName) {
    return {executableDir / fileName, executableDir.parent_path() / kInstalledModuleFolder / fileName};
}

}  // namespace orrivane
