// The ways orrivane-calc shows the fields after a run, and the sites of a
// location file.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <vector>

#include "app/run/field_texts.hpp"
#include "cli/notes.hpp"
#include "cli/site_lookup.hpp"
#include "coords/constellation_names.hpp"

namespace orrivane {

// A readable table: the normalised inputs, then the sixteen results, each
// with its caption and unit, then the notes.
void WriteTable(std::ostream& out, const FieldTexts& fields, const std::vector<Note>& notes);

// All 27 texts, one per line, as "TextN=<text>" with the text unchanged.
void WriteFieldLines(std::ostream& out, const FieldTexts& fields);

// The 27 fields keyed by control name, each an object: "text" (exact),
// "caption", "unit" (the unit label, blanks trimmed), "value" (the
// leading-number value of the text, null for Text1 and Text20); packed
// angle and time fields add "decimal" (decimal hours or degrees, unpacked
// as the run unpacks), the date adds "date" ("2024-03-05"), the
// constellation adds "name" and "genitive" (null when unknown).
nlohmann::ordered_json FieldsJson(const FieldTexts& fields, const ConstellationNames& names);

// The notes as an array of { "field": "Text25", "text": "..." }.
nlohmann::ordered_json NotesJson(const std::vector<Note>& notes);

// A run's JSON object { "fields": ..., "notes": [...] }, in that order.
nlohmann::ordered_json RunJson(const FieldTexts& fields, const std::vector<Note>& notes,
                               const ConstellationNames& names);

// The run's JSON object (see RunJson) on several lines.
void WriteJson(std::ostream& out, const FieldTexts& fields, const std::vector<Note>& notes,
               const ConstellationNames& names);

// A JSON value as text, with invalid UTF-8 (field texts are the user's own)
// replaced; indent -1 writes one line.
std::string JsonText(const nlohmann::ordered_json& value, int indent);

// The sites as a table of name, longitude, latitude and time zone, the
// numbers as the location chooser puts them into the site fields.
void WriteSiteTable(std::ostream& out, const SiteFile& file);

// The sites as JSON: { "file": ..., "sites": [ { "name", "longitude",
// "latitude", "zone" } ] }, the numbers as JSON numbers (packed degrees and
// hours as in the file).
void WriteSiteJson(std::ostream& out, const SiteFile& file);

}  // namespace orrivane
