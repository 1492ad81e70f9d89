// What the run tests share: the tests' fixed clock, and the default texts
// with a date, a time and a zone of their own.
#pragma once

#include "app/run/field_texts.hpp"
#include "support/test_clock.hpp"

namespace orrivane {

inline FieldTexts WithDate(const char* date, const char* time, const char* zone) {
    FieldTexts f = DefaultFieldTexts();
    f[kDateField] = date;
    f[kTimeField] = time;
    f[kTimeZoneField] = zone;
    return f;
}

}  // namespace orrivane
