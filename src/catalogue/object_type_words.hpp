// The words that name an object's type in tables, JSON and the finder.
#pragma once

#include <optional>
#include <string_view>

#include "catalogue/catalogue_object.hpp"

namespace orrivane::catalogue {

// The type in words, small ("open cluster", "planetary nebula", "star").
std::string_view TypeWords(ObjectType type);

// The type whose words these are; none for words of no type.
std::optional<ObjectType> TypeOfWords(std::string_view words);

}  // namespace orrivane::catalogue
