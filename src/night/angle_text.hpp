// Angles and times of day as observers type them: the packed form
// (H.MMSS, D.MMSS) or sexagesimal parts with separators ("05:35:17.3",
// "5 35 17", "5h35m17s", "-5d23m28s", "−5°23′28″"), with a hemisphere
// letter after a latitude or a longitude in place of its sign.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orrivane::night {

// What an angle text stands for, and so which units and letters it takes.
enum class AngleKind {
    kHours,      // right ascension or time of day: h m s
    kDegrees,    // declination: d m s or ° ′ ″
    kLatitude,   // as kDegrees, or a trailing N (positive) or S
    kLongitude,  // as kDegrees, or a trailing W (positive, longitudes count west) or E
};

// Why an angle text was not read.
enum class AngleFault {
    kNone,
    kNoForm,             // neither a packed number nor sexagesimal parts
    kSixtyOrMore,        // sexagesimal minutes or seconds of 60 or more
    kTooLarge,           // a packed value whose whole units the notation cannot hold
    kSignAndHemisphere,  // a sign and a hemisphere letter together
};

struct AngleReading {
    double value = 0.0;  // decimal hours or degrees, signed; 0 unless fault is kNone
    AngleFault fault = AngleFault::kNone;
};

// Reads an angle text, blanks and tabs around it aside.  A text wholly one
// number is packed and unpacked as the fields are; otherwise one to three
// whole parts of units, minutes and seconds, the last of two or three
// parts with a fraction, separated by colons, by blanks, or marked by their
// units (lower-case h m s for hours; d m s, ° ′ ″ or ' " for degrees).  A
// sign ('+', '-' or the minus sign U+2212) in front belongs to the whole
// angle, so "-0:30:00" is -0.5.
AngleReading ReadAngleText(std::string_view text, AngleKind kind);

// The decimal units of a text's leading number unpacked from the packed
// form, as the fields are read (the rest of the text ignored); none when
// the number is too large for a double or its whole units for the notation.
std::optional<double> LeadingPackedValue(std::string_view text);

// The reason a text was refused, for a message naming the input: the
// fault, and for a text of no form the forms the input takes.  `what` names
// the quantity ("right ascension", "latitude").
std::string AngleFaultReason(std::string_view text, AngleFault fault, AngleKind kind, std::string_view what);

}  // namespace orrivane::night
