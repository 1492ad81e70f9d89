#include "chart/chart_colours.hpp"

#include <cmath>

namespace orrivane::chart {

namespace {

constexpr double kCurveWidthPx = 3.0;
// The dashes of the curves past the palette: long dashes and short gaps, in
// pen widths, unlike the Moon's even dashes.
constexpr double kCurveDashWidths = 4.0;
constexpr double kCurveGapWidths = 1.5;

// The bands from day to night: a sky that darkens, each step visible, the
// lightest dark enough for every curve colour to stand out on it.
constexpr std::array<QRgb, kSunStateCount> kBandColours{qRgb(52, 80, 122), qRgb(42, 65, 102), qRgb(31, 49, 82),
                                                        qRgb(21, 34, 61), qRgb(10, 18, 40)};

constexpr QRgb kLightTextColour = qRgb(255, 255, 255);
constexpr QRgb kDarkTextColour = qRgb(0, 60, 25);

// Relative luminance of a colour (WCAG 2), 0 for black to 1 for white.
double Luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

}  // namespace

QPen TargetCurvePen(int curve) {
    const auto palette = static_cast<int>(kTargetCurveColours.size());
    QPen pen(QColor(kTargetCurveColours[static_cast<std::size_t>(curve % palette)]), kCurveWidthPx);
    if (curve >= palette) pen.setDashPattern({kCurveDashWidths, kCurveGapWidths});
    return pen;
}

QRgb BandColour(SunState state) { return kBandColours[static_cast<std::size_t>(state)]; }

QColor TextColourOn(QRgb background) {
    const double l = Luminance(background);
    const double onLight = (l + 0.05) / (Luminance(kDarkTextColour) + 0.05);
    const double onDark = (Luminance(kLightTextColour) + 0.05) / (l + 0.05);
    return QColor(onDark > onLight ? kLightTextColour : kDarkTextColour);
}

}  // namespace orrivane::chart
