// The three ways orrivane-calc shows the fields after a run.
#pragma once

#include <ostream>

#include "app/run/field_texts.hpp"

namespace orrivane {

// A readable table: the normalised inputs, then the sixteen results, each
// with its caption and unit.
void WriteTable(std::ostream& out, const FieldTexts& fields);

// All 27 texts, one per line, as "TextN=<text>" with the text unchanged.
void WriteFieldLines(std::ostream& out, const FieldTexts& fields);

// One JSON object: the 27 texts keyed by control name, and their captions.
void WriteJson(std::ostream& out, const FieldTexts& fields);

}  // namespace orrivane
