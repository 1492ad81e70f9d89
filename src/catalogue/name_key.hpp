// The key a name is matched by, so that the ways of typing one name meet:
// case, blanks and leading zeros aside ("M 031" is "m31"), Greek letters as
// letters, abbreviations or words, constellations as abbreviations, names or
// genitives ("α Lyr", "alpha Lyrae" and "alf lyr" are "alflyr").
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "coords/constellation_names.hpp"

namespace orrivane::catalogue {

class NameKeys {
public:
    // Keys with the constellations of names (abbreviations, names and genitives).
    explicit NameKeys(const ConstellationNames& names);

    // The key of a typed name or of a catalogue's name.  A star designation
    // (a Bayer letter, Greek or Latin, with its index, or a Flamsteed number,
    // then a constellation) gives the letter's three-letter abbreviation or
    // the number, then the constellation's abbreviation ("16 Boo" is
    // "16boo"; a Flamsteed number before a Bayer letter is passed over).  Any
    // other text gives its ASCII letters small, ö as o, without blanks and
    // with the leading zeros of each number dropped ("NGC 0224" is "ngc224").
    std::string Key(std::string_view text) const;

    // The key of a text read as no star designation: ASCII letters small, ö
    // as o, no blanks and no leading zeros ("Omega Centauri" is
    // "omegacentauri", where Key gives "omecen").
    static std::string PlainKey(std::string_view text);

    // The key of a Bayer designation without the index of its letter
    // ("alf1cen" for α1 Cen is "alfcen"); the key itself when it has none.
    static std::string WithoutIndex(std::string_view bayerKey);

private:
    std::unordered_map<std::string, std::string> constellations_;  // plain key -> abbreviation, small
};

// The three-letter abbreviation of a Greek letter typed as the letter
// ("α"), its name ("alpha") or an abbreviation ("alf", "alp"), small;
// empty for anything else.
std::string GreekAbbreviation(std::string_view word);

// The Greek letter (UTF-8) of a three-letter abbreviation ("alf" gives "α");
// empty for anything else.
std::string_view GreekLetter(std::string_view abbreviation);

}  // namespace orrivane::catalogue
