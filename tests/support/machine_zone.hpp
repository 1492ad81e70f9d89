// The machine's own time zone (TZ), set for the span of a test: the clock a
// date of 0 reads shows the date and time of day in that zone.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orrivane {

// Makes `zone` (an IANA name or "UTC") the process's local zone until it
// goes out of scope; then the zone before it is back.
class MachineZone {
public:
    explicit MachineZone(const std::string& zone) {
        if (const char* kept = std::getenv("TZ")) kept_ = kept;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    MachineZone(const MachineZone&) = delete;
    MachineZone& operator=(const MachineZone&) = delete;
    ~MachineZone() {
        if (kept_) {
            setenv("TZ", kept_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> kept_;
};

}  // namespace orrivane
