// The catalogue the night window's tests hand the window, as the main
// window does: read on the first call, once for the whole program.
#pragma once

#include "catalogue/catalogue.hpp"

namespace orrivane {

inline const catalogue::Catalogue& LoadedCatalogue() {
    static const catalogue::Catalogue catalogue = catalogue::LoadCatalogue();
    return catalogue;
}

}  // namespace orrivane
