// The fuzz input as a file, for the procedures that read a file by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace orrivane::fuzz {

// A folder of this process's own under the system's temporary folder, made
// on first use; name is a file in it.  Several fuzzers may run at once.
std::filesystem::path ScratchFile(const char* name);

// Writes the fuzz input, byte for byte, to file (replacing it).
void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

}  // namespace orrivane::fuzz
