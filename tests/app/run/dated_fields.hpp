// What the run tests share: a fixed clock, and the default texts with a
// date, a time and a zone of their own.
#pragma once

#include "app/run/field_texts.hpp"
#include "clock/clock.hpp"

namespace orrivane {

inline const FixedClock kClock({2024, 3, 5, 21, 5, 34});

inline FieldTexts WithDate(const char* date, const char* time, const char* zone) {
    FieldTexts f = DefaultFieldTexts();
    f[kDateField] = date;
    f[kTimeField] = time;
    f[kTimeZoneField] = zone;
    return f;
}

}  // namespace orrivane
