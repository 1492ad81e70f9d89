// The shared texts of the night planner's readable reports.
#include "night/internal/night_text.hpp"

#include "numeric/fixed_point_text.hpp"
#include "numeric/quoted_text.hpp"

namespace orrivane::night {

// Builds small pieces of report text: padded columns, settings without spare zeros, and the site
// line with its name escaped.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string SettingText(double value) {
    // Four decimals put a point in the text, so the zero-stripping loop stops there: -18.0000
    // shrinks to "-18." and then "-18", while 100.0000 keeps its own zeros.
    std::string text = FixedPointText(value, 4);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string SiteLineText(const SiteReport& site) {
    return (site.name.empty() ? "" : " at " + EscapedText(site.name)) + ": longitude " +
           FixedPointText(site.longitudeWestDeg, 4) + " W, latitude " + FixedPointText(site.latitudeDeg, 4) +
           ", height " + FixedPointText(site.heightM, 0) + " m, time zone " + site.timeZone;
}

}  // namespace orrivane::night
