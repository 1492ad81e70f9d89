// The full Latin names and genitives of the 88 constellations, keyed by the
// abbreviation the boundary table gives.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace orrivane {

// The names file, found in the same places as the boundary file.
constexpr const char* kConstellationNamesFileName = "constellation-names.txt";

// A constellation's name and genitive, UTF-8 ("Boötes", "Boötis").
struct ConstellationName {
    std::string name;
    std::string genitive;
};

// Abbreviation ("UMa") to names; empty when no names file was read.
using ConstellationNames = std::map<std::string, ConstellationName, std::less<>>;

// Reads the names file: UTF-8 text, one constellation a line, abbreviation,
// name and genitive separated by tabs; lines that begin with "#" and blank
// lines are passed over, and so is a line without three columns.  A line
// end may be LF or CR LF.  A file that cannot be opened gives no names.
ConstellationNames LoadConstellationNames(const std::filesystem::path& file);

}  // namespace orrivane
