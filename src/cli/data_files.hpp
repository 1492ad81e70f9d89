// Where orrivane-calc finds the data files it ships: the constellation
// boundary file, the constellation names and the sample location file.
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

}  // namespace orrivane
