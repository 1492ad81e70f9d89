// The read end of a FIFO for the tests of saves that must write into one in
// place: opened before anything writes, so that the writer need not wait,
// with room for a whole chart, so that the writer need not wait for it to
// be read either.  What was written is read after the writer closed; a FIFO
// replaced by another file gives nothing.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace orrivane {

class FifoReader {
public:
    explicit FifoReader(const std::filesystem::path& fifo) : fd_(open(fifo.c_str(), O_RDONLY | O_NONBLOCK)) {
        // The most a pipe may hold without privileges, by default.
        constexpr int kRoomBytes = 1 << 20;
        fcntl(fd_, F_SETPIPE_SZ, kRoomBytes);
    }
    ~FifoReader() { close(fd_); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    std::string Written() const {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    int fd_;
};

}  // namespace orrivane
