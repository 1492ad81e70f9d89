// Number texts of the fields: plain number text for normalised inputs,
// blank-led number text for results, and cutting to a field's width.  The
// texts are the same under every process locale: "." is always the point.
// Each text of a value that is not a finite number throws NonFiniteValue.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orrivane {

// Plain number text: no leading blank, "-" before negative values, a zero
// before the point below 1 ("0.5"), trailing zeros dropped, at most 15
// significant digits; exponent form below 0.0001 and from 1e15 up
// ("1E-05", "1.5E+15").
std::string PlainNumberText(double value);

// Blank-led number text of a double: a blank for zero and positive values,
// "-" for negative ones, no zero before the point (" .5", "-.0057755", " 0"),
// at most 15 significant digits; exponent form below 0.0001 and from 1e15 up
// (" 4.9E-06").
std::string BlankLedText(double value);

// The first n characters of BlankLedText(value), made without the whole
// text, for the result fields of a fixed width.
std::string BlankLedTextCut(double value, std::size_t n);

// Blank-led number text of a single-precision value: at most 7 significant
// digits, exponent form below 0.0001 and from 1e7 up
// (22.123199462890625f gives " 22.1232").
std::string BlankLedTextSingle(float value);

// Blank-led text of a double without exponent form, for fixed-point fields
// that must not switch notation (0.0000051 gives " .0000051").
std::string BlankLedFixedText(double value);

// The first n characters of a text; nothing is rounded.
std::string CutText(std::string text, std::size_t n);

}  // namespace orrivane
