// Where the programs find the files they ship, from the folder of the
// running executable: beside it in a build, and under the installation's
// prefix (<prefix>/bin beside <prefix>/share/orrivane and
// <prefix>/lib/orrivane) once installed.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace orrivane {

// The folder of the running executable (the current folder when the
// platform cannot tell).
std::filesystem::path ExecutableDir();

// The places tried, in order, for a data file that no option names: the
// bare name in the current folder, beside the executable, and in the
// installed data folder (<prefix>/share/orrivane beside <prefix>/bin).
std::vector<std::filesystem::path> DataFileCandidates(const std::filesystem::path& executableDir,
                                                      std::string_view fileName);

// The first of the candidates that exists; nothing when none does.
std::optional<std::filesystem::path> FindDataFile(const std::filesystem::path& executableDir,
                                                  std::string_view fileName);

// The places tried, in order, for a module the program loads when it is
// first needed: beside the executable, and in the installed module folder
// (<prefix>/lib/orrivane beside <prefix>/bin).
std::vector<std::filesystem::path> ModuleCandidates(const std::filesystem::path& executableDir,
                                                    std::string_view fileName);

}  // namespace orrivane
