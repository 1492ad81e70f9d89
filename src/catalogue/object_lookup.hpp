// Looking a typed name up in the catalogue.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace orrivane::catalogue {

// At most this many names are offered when a typed name finds no one object.
inline constexpr std::size_t kOfferedNameCount = 10;

// What a typed name finds.
struct ObjectMatch {
    // The objects found, brightest first (those of unknown magnitude last).
    std::vector<const CatalogueObject*> objects;
    // True when the name stands for one target, objects.front(): one object
    // fits, or several stars that share the name (a Bayer letter typed
    // without its index, "alpha Cen", or a proper name two stars carry),
    // of which the brightest is taken and the others are named after it.
    bool resolved = false;
    // When nothing fits: the names nearest the typed one, at most kOfferedNameCount.
    std::vector<std::string> nearestNames;
};

// The objects a typed name stands for, by the first of these steps that
// finds any: a name exactly as typed; a name of the same key (case, blanks,
// leading zeros, Greek letters and constellations aside, see NameKeys); a
// common or proper name that begins with the typed key; one that holds it.
// Designations (catalogue numbers) are matched whole only.  At the
// whole-name steps a star's name wins over a deep-sky object's that is
// named after the star (NGC 1990 is also called "Alnilam").  When nothing
// fits, the nearest names by edit distance between keys: first by the
// edits that make the typed key a part of a name's key, then by those that
// make it the whole key.
ObjectMatch LookUpObject(const Catalogue& catalogue, std::string_view typed);

// A name of an object that tells it from the others a typed name found:
// its first name whose key is not the typed key ("Toliman" for α2 Cen when
// "alpha Cen" was typed); its primary name when all share the key.
const std::string& DistinctName(const Catalogue& catalogue, const CatalogueObject& object, std::string_view typed);

}  // namespace orrivane::catalogue
