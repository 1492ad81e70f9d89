// A target's place written into the fields as they take it: packed right
// ascension and declination at the epoch 2000.
#pragma once

#include <string>

#include "app/run/field_texts.hpp"
#include "catalogue/catalogue_object.hpp"
#include "clock/clock.hpp"

namespace orrivane {

// The packed hours of a right ascension in degrees (0 to 360), seconds to
// a hundredth ("14.153967" for 14h 15m 39.67s); 24 hours is written as 0.
std::string PackedHoursText(double raDeg);

// The packed degrees of a declination in degrees, seconds to a tenth,
// led by "-" when south ("38.47012", "-5.23280").
std::string PackedDegreesText(double decDeg);

// Puts the place into RIGHT ASCENSION, DECLINATION and ABOVE EPOCH (2000);
// the other fields keep their texts.
void PutTargetPlace(double raDeg, double decDeg, FieldTexts& texts);

// Puts a catalogue object's place into RIGHT ASCENSION, DECLINATION and
// ABOVE EPOCH (2000), a star's carried along its proper motion to the date
// a run of dateText observes (the clock's date for a date of 0).
void PutCatalogueObjectPlace(const catalogue::CatalogueObject& object, const std::string& dateText, const Clock& clock,
                             FieldTexts& texts);

}  // namespace orrivane
