// A folder of the test process's own under the system's temporary folder,
// named for what it holds and the process id, so that two checkouts
// testing at the same time never write into the same folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace orrivane {

// Made empty when it is made, removed with all it holds when it goes out
// of scope.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("orrivane-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace orrivane
