// The night chart's colours: the sky's bands from day to night, the
// targets' curves, and the text that stands out on a band.  The bands are
// dark and the curves light, so that every curve keeps a contrast of at
// least 3:1 on every band.
#pragma once

#include <array>

#include <QColor>
#include <QPen>

#include "chart/sun_bands.hpp"

namespace orrivane::chart {

// The targets' curve colours, in the order the curves are drawn: seven of
// Paul Tol's light scheme, told apart by colour-blind readers (light blue,
// orange, light yellow, pink, light cyan, mint, pear).  Curves past the
// seventh take the colours again, dashed.
inline constexpr std::array<QRgb, 7> kTargetCurveColours{
    qRgb(0x77, 0xAA, 0xDD), qRgb(0xEE, 0x88, 0x66), qRgb(0xEE, 0xDD, 0x88), qRgb(0xFF, 0xAA, 0xBB),
    qRgb(0x99, 0xDD, 0xFF), qRgb(0x44, 0xBB, 0x99), qRgb(0xBB, 0xCC, 0x33)};

// The pen of the curve drawn in place `curve` (0 for the first): its colour
// of the palette, solid for the first seven, dashed past them.
QPen TargetCurvePen(int curve);

// The band's colour of a state of the sun, from the day's dusky blue to the
// night's near black.
QRgb BandColour(SunState state);

// Text on a background: white or dark green, whichever stands out more.
QColor TextColourOn(QRgb background);

}  // namespace orrivane::chart
