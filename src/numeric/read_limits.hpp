// What the readers take in: no line or item longer than a limit far above
// any real file, and only regular files, so that a device such as /dev/zero,
// a FIFO or a link to either can neither hang a reader nor fill the memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace orrivane {

// The longest line, item or CSV record that a reader takes, in bytes (1 MiB).
// A field's text, a site's name or a batch row is a few dozen bytes.
inline constexpr std::size_t kLongestLine = std::size_t{1} << 20;

// Why a file cannot be read as a small data file, empty when it can: it is
// missing, a folder, not a regular file (a device or a FIFO, after links are
// followed), or larger than largestBytes.  Nothing is opened, so a FIFO
// cannot block.
std::string SmallFileFault(const std::filesystem::path& file, std::uintmax_t largestBytes);

}  // namespace orrivane
