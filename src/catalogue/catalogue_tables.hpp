// The texts of the catalogue's tables, as data/catalogue holds them.
#pragma once

#include <string_view>

namespace orrivane::catalogue {

std::string_view DeepSkyTable();             // deep-sky.tsv: OpenNGC and its addendum
std::string_view StarTable();                // stars.tsv: the stars to V 6.5
std::string_view StarAliasTable();           // star-aliases.tsv: traditional names of stars
std::string_view ConstellationNamesTable();  // constellation-names.txt: names and genitives

}  // namespace orrivane::catalogue
