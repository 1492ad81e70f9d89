// How far a typed name lies from a known one: ASCII case folded away, and
// the single-byte edits that turn one into the other.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orrivane {

// The text with ASCII capitals made small; other bytes, UTF-8 among them, unchanged.
std::string AsciiLower(std::string_view text);

// The fewest single-byte insertions, deletions and substitutions that turn
// typed into name (the Levenshtein distance), or, when anywhere, into some
// part of name: the parts of name before and after cost nothing.
std::size_t EditDistance(std::string_view typed, std::string_view name, bool anywhere);

// The indexes of names, nearest typed first: by the edits that make typed a
// part of the name, then by those that make it the whole name, ties in the
// order of names.  Case counts: fold it away beforehand where it should not.
std::vector<std::size_t> NearestFirst(std::string_view typed, const std::vector<std::string_view>& names);

}  // namespace orrivane
