// Targets by name for orrivane-calc: --object, a batch row's "object"
// column and a targets file's name, looked up in the offline catalogue.
#pragma once

#include <stdexcept>
#include <string>

#include "catalogue/catalogue.hpp"

namespace orrivane {

// A name that stands for no one object; the message, for the user, lists
// the nearest names or those that fit.
class ObjectLookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one object typed stands for (see catalogue::LookUpObject); throws
// ObjectLookupError when it finds none or several.
const catalogue::CatalogueObject& LookUpTarget(const catalogue::Catalogue& catalogue, const std::string& typed);

}  // namespace orrivane
