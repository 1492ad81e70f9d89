/*
 * Copies the arguments after argv[0] in order, turning an option with an empty value into two
 * arguments.
 */
#include "cli/arguments.hpp"

#include <string_view>

namespace orrivane {

std::vector<std::string> ArgumentsWithEmptyValues(int argc, const char* const* argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The first "=" must also be the last character; the size test keeps a nameless "--="
        // whole.
        if (argument.size() > 3 && argument.starts_with("--") && argument.find('=') == argument.size() - 1) {
            arguments.emplace_back(argument.substr(0, argument.size() - 1));
            arguments.emplace_back();
        } else {
            arguments.emplace_back(argument);
        }
    }
    return arguments;
}

}  // namespace orrivane
