// orrivane-calc find: the catalogue's objects that a name stands for.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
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
    std::optional<std::string> clock;  // "MM-DD-YYYY HH:MM:SS" (UTC), the instant of a body's place
};

// Adds the "find" subcommand and its options to the tool.
CLI::App* AddFindCommand(CLI::App& app, FindOptions& options);

// Looks the text up and writes the matches to `out`, at most the limit, as
// a table (name, other names, type, magnitude, RA h m s, Dec ° ′ ″,
// constellation) or as JSON.  A text naming the Moon or a planet lists the
// body first, type "moon" or "planet", at its geocentric astrometric place
// (epoch 2000) at the present instant (--clock's, else the machine's),
// with a note of that instant (the JSON's "notes").  Returns the exit
// status: 0 when something matched; 1, with the nearest names on `err`,
// when nothing did; 2 for a malformed --clock.
// The catalogue is read, and the boundary table found as for a run
// (executableDir is the tool's folder), only here.
int RunFindCommand(const FindOptions& options, const std::filesystem::path& executableDir, std::ostream& out,
                   std::ostream& err);

}  // namespace orrivane
