// The full Latin names and genitives of the 88 constellations, keyed by the
// abbreviation the boundary table gives.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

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

// The names read from a names file, and why the file was not read whole:
// fault is empty when it was, and the names are empty when it is not.
struct ConstellationNamesFile {
    ConstellationNames names;
    std::string fault;
};

// The names of a names file's text (see LoadConstellationNames), which
// reading a file cannot refuse: its lines, comments and faults as there.
ConstellationNamesFile ReadConstellationNames(std::string_view text);

// Reads the names file: UTF-8 text, one constellation a line, abbreviation,
// name and genitive separated by tabs; lines that begin with "#" and blank
// lines are passed over.  A line end may be LF or CR LF.  A file that is
// missing, cannot be opened, is not a regular file (a device, a FIFO) or is
// larger than 1 MiB, a line without three columns, an abbreviation named
// twice and a file that names no constellation each give no names and say
// why in the fault ("line 3 is not an abbreviation, a name and a genitive
// separated by tabs").  Never throws.
ConstellationNamesFile LoadConstellationNames(const std::filesystem::path& file);

}  // namespace orrivane
