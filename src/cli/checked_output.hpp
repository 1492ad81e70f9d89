// Output that must reach its file: a write that fails (a full disk, a file
// such as /dev/full) ends the tool with a message and exit status 1 instead
// of being lost in silence.
#pragma once

#include <ostream>
#include <stdexcept>

namespace orrivane {

// A write to the output that did not reach its file.
class OutputFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws OutputFailure, with the system's reason, when a write to out has failed.
void CheckOutput(std::ostream& out);

// Flushes out, then checks it as CheckOutput does: the last check, once all is written.
void FinishOutput(std::ostream& out);

}  // namespace orrivane
