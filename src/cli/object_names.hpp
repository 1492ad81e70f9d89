// Targets by name for orrivane-calc: --object, a batch row's "object"
// column and a targets file's name, looked up in the offline catalogue.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"

namespace orrivane {

// A name that stands for no one object; the message, for the user, lists
// the nearest names or those that fit.
class ObjectLookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one object a typed name stands for, and when the name fits several
// stars, of which the brightest is taken, the remark that names the others.
struct NamedObject {
    const catalogue::CatalogueObject& object;
    std::optional<std::string> othersRemark;
};

// The one object typed stands for (see catalogue::LookUpObject), with the
// remark on the others it fits: "the object name \"alpha Cen\" was taken as
// \"Rigil Kentaurus\", the brightest of 2 stars of that name (the other:
// \"Toliman\")".  Throws ObjectLookupError when it finds none or several
// that are not all stars.
NamedObject LookUpTarget(const catalogue::Catalogue& catalogue, const std::string& typed);

// That typed names no object of the catalogue, with the nearest names when
// there are any: "no object \"Betelgeuze\" in the catalogue; the nearest
// names: \"Betelgeuse\"".
std::string NoObjectMessage(const std::string& typed, const std::vector<std::string>& nearestNames);

}  // namespace orrivane
