/*
 * Hands out the embedded catalogue texts as string views, each spanning a pair of begin and end
 * symbols that are linked in under C names; nothing is copied, and the views hold for the whole
 * run.
 */
#include "catalogue/catalogue_tables.hpp"

#include <cstddef>

extern "C" {
// Arrays, not pointers: the symbol's address is itself the start of the text.
extern const char orrivane_catalogue_deep_sky_begin[];
extern const char orrivane_catalogue_deep_sky_end[];
extern const char orrivane_catalogue_stars_begin[];
extern const char orrivane_catalogue_stars_end[];
extern const char orrivane_catalogue_star_aliases_begin[];
extern const char orrivane_catalogue_star_aliases_end[];
extern const char orrivane_catalogue_constellation_names_begin[];
extern const char orrivane_catalogue_constellation_names_end[];
}

namespace orrivane::catalogue {

namespace {

// The end symbol lies one past the last byte, so no terminating null is needed.
std::string_view Between(const char* begin, const char* end) { return {begin, static_cast<std::size_t>(end - begin)}; }

}  // namespace

std::string_view DeepSkyTable() { return Between(orrivane_catalogue_deep_sky_begin, orrivane_catalogue_deep_sky_end); }

std::string_view StarTable() { return Between(orrivane_catalogue_stars_begin, orrivane_catalogue_stars_end); }

std::string_view StarAliasTable() {
    return Between(orrivane_catalogue_star_aliases_begin, orrivane_catalogue_star_aliases_end);
}

std::string_view ConstellationNamesTable() {
    return Between(orrivane_catalogue_constellation_names_begin, orrivane_catalogue_constellation_names_end);
}

}  // namespace orrivane::catalogue
