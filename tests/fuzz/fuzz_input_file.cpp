/*
 * Puts a fuzz input on disk for code that reads files by name. The first ScratchFile call creates
 * the folder and later calls share it through a function-local static. WriteInput doesn't create a
 * folder, so its path has to come from ScratchFile first.
 */
#include "fuzz_input_file.hpp"

#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

#include "fuzz_check.hpp"

namespace orrivane::fuzz {

namespace {

// The process's scratch folder, removed with everything in it when the
// process exits normally.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / ("orrivane-fuzz-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the process.
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

std::filesystem::path ScratchFile(const char* name) {
    static const ScratchFolder folder;
    return folder.Path() / name;
}

void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Check(static_cast<bool>(out));
}

}  // namespace orrivane::fuzz
