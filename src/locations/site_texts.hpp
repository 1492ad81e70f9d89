// The texts a site of the location table puts into the four site fields,
// as the location chooser copies them.
#pragma once

#include <string>

#include "locations/location_file.hpp"

namespace orrivane {

// The site's name unchanged, and the blank-led number texts of its
// longitude, latitude and time zone (122.50514 gives " 122.50514", 8 gives
// " 8", -7.5 gives "-7.5", 0.3 gives " .3").
struct SiteFieldTexts {
    std::string name;
    std::string longitude;
    std::string latitude;
    std::string zone;
};

SiteFieldTexts SiteFieldTextsOf(const Location& site);

}  // namespace orrivane
