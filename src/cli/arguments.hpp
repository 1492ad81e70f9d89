// The command line as orrivane-calc hands it to its option parser.
#pragma once

#include <string>
#include <vector>

namespace orrivane {

// The arguments after the program's name, with each "--name=" that has
// nothing after the "=" split into "--name" and an empty argument, so that
// the option takes the empty text (as --name "" does) instead of the next
// argument.  A value that itself ends in "=" ("--location=a=") stays whole.
std::vector<std::string> ArgumentsWithEmptyValues(int argc, const char* const* argv);

}  // namespace orrivane
