/*
 * Turns a data file's bare name into a path by probing a short ordered list of places, two of them
 * built from the program's own folder.
 */
#include "cli/data_files.hpp"

#include <system_error>

namespace orrivane {

std::filesystem::path ExecutableDir() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::vector<std::filesystem::path> DataFileCandidates(const std::filesystem::path& executableDir,
                                                      std::string_view fileName) {
    // With /opt/bin as the executable's folder, the last place is /opt/share/orrivane.
    return {
        fileName,
        executableDir / fileName,
        executableDir.parent_path() / "share" / "orrivane" / fileName,
    };
}

std::optional<std::filesystem::path> FindDataFile(const std::filesystem::path& executableDir,
                                                  std::string_view fileName) {
    for (const std::filesystem::path& candidate : DataFileCandidates(executableDir, fileName)) {
        // With an error code, a folder that cannot be examined counts as a miss instead of
        // throwing.
        std::error_code error;
        if (std::filesystem::exists(candidate, error)) return candidate;
    }
    return std::nullopt;
}

}  // namespace orrivane
