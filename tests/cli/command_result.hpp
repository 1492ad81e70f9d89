// What a run of one of orrivane-calc's commands in the process gives back.
#pragma once

#include <string>

namespace orrivane {

// A run's exit status and what it wrote to standard output and standard error.
struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

}  // namespace orrivane
