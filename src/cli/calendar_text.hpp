// Calendar dates and instants written as scripts read them, whatever the
// process's locale.
#pragma once

#include <chrono>
#include <string>

namespace orrivane {

// "YYYY-MM-DD", the year with at least four digits and its sign
// ("2024-03-05", "-0044-03-15"); the parts are written as they stand.
std::string IsoDateText(long long year, long long month, long long day);

// "YYYY-MM-DD HH:MM:SS" of an instant.
std::string InstantText(std::chrono::sys_seconds instant);

}  // namespace orrivane
