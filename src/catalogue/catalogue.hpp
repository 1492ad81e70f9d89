// The offline catalogue: its objects and the index of their names.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue_object.hpp"
#include "catalogue/name_index.hpp"
#include "catalogue/name_key.hpp"

namespace orrivane::catalogue {

struct Catalogue {
    std::vector<CatalogueObject> objects;  // the deep-sky objects in OpenNGC's order, then the stars
    NameIndex index;                       // every name of every object
    NameKeys keys;
};

// A table of the catalogue that cannot be read; the shipped tables never are.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the catalogue from the tables built into the program (some 13 400
// deep-sky objects and 8 900 stars), for the first lookup; takes some
// milliseconds, so callers load it only when a name is to be looked up.
// Throws CatalogueError naming the table and line of a row it cannot read.
Catalogue LoadCatalogue();

}  // namespace orrivane::catalogue
