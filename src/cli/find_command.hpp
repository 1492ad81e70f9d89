// orrivane-calc find: the catalogue's objects that a name stands for.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>

namespace orrivane {

// The matches listed when --limit is not given.
inline constexpr std::size_t kDefaultFindLimit = 20;

// The options of the find subcommand, as typed.
struct FindOptions {
    std::string text;
    std::size_t limit = kDefaultFindLimit;
    bool json = false;
};

// Adds the "find" subcommand and its options to the tool.
CLI::App* AddFindCommand(CLI::App& app, FindOptions& options);

// Looks the text up and writes the matches to `out`, at most the limit, as
// a table (name, other names, type, magnitude, RA h m s, Dec ° ′ ″,
// constellation) or as JSON.  Returns the exit status: 0 when something
// matched; 1, with the nearest names on `err`, when nothing did.
// The catalogue is read, and the boundary table found as for a run
// (executableDir is the tool's folder), only here.
int RunFindCommand(const FindOptions& options, const std::filesystem::path& executableDir, std::ostream& out,
                   std::ostream& err);

}  // namespace orrivane
