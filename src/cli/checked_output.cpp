/*
 * Turns a failed stream state into an exception; FinishOutput flushes first, because buffered text
 * can fail as late as its writing out.
 */
#include "cli/checked_output.hpp"

#include <cerrno>
#include <cstring>
#include <string>

namespace orrivane {

void CheckOutput(std::ostream& out) {
    if (out) return;
    // Copied before the message is built, since building it could change errno.
    const int reason = errno;
    throw OutputFailure(std::string("the output cannot be written") +
                        (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()));
}

void FinishOutput(std::ostream& out) {
    out.flush();
    CheckOutput(out);
}

}  // namespace orrivane
