/*
 * Builds the paths by joining names alone, without touching the disk, so a returned path may name
 * no file.
 */
#include "cli/boundary_file.hpp"

#include "coords/boundary_table.hpp"

namespace orrivane {

std::vector<std::filesystem::path> BoundaryFileCandidates(const std::filesystem::path& executableDir) {
    return {
        kBoundaryFileName,
        executableDir / kBoundaryFileName,
        executableDir.parent_path() / "share" / "orrivane" / kBoundaryFileName,
    };
}

}  // namespace orrivane
