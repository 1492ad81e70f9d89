/*
 * Checks a path by its metadata in order of reachability, existence, kind and size, and returns
 * the first failure as text for a message.
 */
#include "numeric/read_limits.hpp"

#include <system_error>

namespace orrivane {

namespace fs = std::filesystem;

std::string SmallFileFault(const fs::path& file, std::uintmax_t largestBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // A missing file can set error too, so the type is tested: none means the status query itself
    // failed.
    if (status.type() == fs::file_type::none) return "the file cannot be reached (" + error.message() + ")";
    if (!fs::exists(status)) return "the file does not exist";
    if (fs::is_directory(status)) return "it is a folder, not a file";
    if (!fs::is_regular_file(status)) return "it is not a regular file (a device, a FIFO or a socket)";
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return "its size cannot be read";
    // A file of exactly largestBytes still passes.
    if (size > largestBytes) {
        return "it is larger than any such file (" + std::to_string(size) + " bytes, at most " +
               std::to_string(largestBytes) + ")";
    }
    return {};
}

}  // namespace orrivane
