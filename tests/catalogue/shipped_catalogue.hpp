// The shipped catalogue, loaded once for every test of the binary.
#pragma once

#include "catalogue/catalogue.hpp"

namespace orrivane::catalogue {

// The catalogue of the shipped data, loaded on the first call.
inline const Catalogue& Shipped() {
    static const Catalogue catalogue = LoadCatalogue();
    return catalogue;
}

}  // namespace orrivane::catalogue
