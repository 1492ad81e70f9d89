// The night window tests' main-window fields: the default site (Kestrel
// Ridge, 53°N, zone 8) on a winter evening with the Moon up, the target at
// RA 5h35m24s, Dec −5°23′.
#pragma once

#include "app/run/field_texts.hpp"

namespace orrivane {

inline FieldTexts WinterFields() {
    FieldTexts fields = DefaultFieldTexts();
    fields[kDateField] = "2024.0118";
    fields[kTimeField] = "21.3000";
    fields[kRightAscensionField] = "5.3524";
    fields[kDeclinationField] = "-5.2300";
    return fields;
}

}  // namespace orrivane
