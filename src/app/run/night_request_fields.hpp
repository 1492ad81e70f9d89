// The main window's fields as the night planner is asked them: the site,
// the date and time, the twilight altitude and the one target.
#pragma once

#include <string>

#include "app/run/field_texts.hpp"
#include "night/night_request.hpp"

namespace orrivane {

// A night request holding the fields' texts of the site (name, longitude,
// latitude, time zone), the date, the time and the twilight altitude, and
// one target of the fields' right ascension, declination and epoch, named
// targetName.  The planner's own options keep their defaults.
night::NightRequest NightRequestOfFields(const FieldTexts& fields, std::string targetName);

}  // namespace orrivane
