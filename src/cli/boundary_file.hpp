// Where orrivane-calc finds the constellation boundary file.
#pragma once

#include <filesystem>
#include <vector>

namespace orrivane {

// The places tried, in order, when no file is named: "Constell.dat" in the
// current folder, beside the executable, and in the installed data folder
// (<prefix>/share/orrivane beside <prefix>/bin).
std::vector<std::filesystem::path> BoundaryFileCandidates(const std::filesystem::path& executableDir);

}  // namespace orrivane
