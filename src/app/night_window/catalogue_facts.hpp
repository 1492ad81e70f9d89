// What the catalogue says of an object added to the observing list by its
// name: its type, its magnitude and its other names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/catalogue_object.hpp"

namespace orrivane {

struct CatalogueFacts {
    catalogue::ObjectType type = catalogue::ObjectType::Other;
    std::optional<double> magnitude;      // V, else B; none when unknown
    std::vector<std::string> otherNames;  // "NGC 1976" beside "M42"; not kept between runs
};

}  // namespace orrivane
