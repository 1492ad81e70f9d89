// The first part of a calculation run: the input fields read, their
// normalised texts written back, and the Observation built from them.
#pragma once

#include <string>

#include "app/run/field_texts.hpp"
#include "app/run/observation.hpp"
#include "clock/clock.hpp"
#include "numeric/packed_dms.hpp"
#include "time/julian_date.hpp"

namespace orrivane {

// The clock's date as packed year.monthday text, "2024.0305".
std::string DateTextFromClock(const ClockReading& reading);

// The year, month and day of a packed date (YYYY.MMDD) as the run reads
// them: the whole units times the sign, the minutes, and the seconds
// rounded half to even.
CalendarDate PackedDateParts(const DmsParts& date);

// Reads the site, the local date and time (from the clock when the date
// reads as 0), the target, the epochs and the twilight altitude; writes the
// normalised texts into fields; turns local time into the UT date and hour
// with the day, month and year roll-over.  Throws RunRefused, naming the
// field, for a value beyond 16 bits or a text that reads as a non-finite number.
Observation ReadInputs(FieldTexts& fields, const Clock& clock);

}  // namespace orrivane
