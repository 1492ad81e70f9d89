#include "sun/twilight.hpp"

#include <cmath>

#include "numeric/legacy_constants.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/time_units.hpp"
#include "time/sidereal_time.hpp"

namespace orrivane {

namespace {

constexpr int kHalvings = 12;

// Dusk window: from 16h local on the evening before midnight to 1h after it.
constexpr double kDuskWindowStartDays = 0.33333333333333;
constexpr double kDuskWindowEndDays = 1.0 / 24;
// Dawn window: from local midnight to 9h.
constexpr double kDawnWindowEndDays = 0.375;

constexpr std::size_t kFieldWidth = 8;

// The sun, fixed in place, as seen from one site, with the two products of
// the altitude formula that stay fixed while the sidereal time runs on.
struct SunAtSite {
    double longitude;      // site, degrees positive west
    double raHours;        // sun, decimal hours
    double sineProduct;    // sin(sun's declination) sin(latitude)
    double cosineProduct;  // cos(latitude) cos(sun's declination)

    // Sine of the sun's altitude at the Julian Date t (days).
    double AltitudeSine(double t) const {
        const double hourAngleHours = static_cast<double>(LocalSiderealTime(t, longitude)) - raHours;
        return sineProduct + cosineProduct * std::cos(twilight::DegToRad(kDegreesPerHour * hourAngleHours));
    }
};

// Which way the sun crosses the twilight altitude inside the window: the
// start of the window moves up while the sun at the midpoint is still on
// the start's side of the crossing.
enum class Crossing { kSetting, kRising };

// The last of 12 midpoints of a bisection of the window start..end (Julian
// Dates) for the instant the sun crosses the altitude whose sine is
// twilightSine.  A sun at exactly the twilight altitude moves the end.
double CrossingMidpoint(const SunAtSite& sun, double twilightSine, Crossing crossing, double start, double end) {
    double midpoint = start;
    for (int i = 0; i < kHalvings; ++i) {
        midpoint = (end + start) / 2;
        const double sine = sun.AltitudeSine(midpoint);
        const bool startSide = crossing == Crossing::kSetting ? sine > twilightSine : sine < twilightSine;
        if (startSide) {
            start = midpoint;
        } else {
            end = midpoint;
        }
    }
    return midpoint;
}

// The sun at a site; the products are formed in the order the altitude
// formula multiplies them, so that every altitude keeps its bits.
SunAtSite SunSeenFrom(double longitude, double latitude, float sunRa, float sunDec) {
    const double latitudeRad = twilight::DegToRad(latitude);
    const double decRad = twilight::DegToRad(UnpackDmsValue(static_cast<double>(sunDec)));
    return {longitude, UnpackDmsValue(static_cast<double>(sunRa)), std::sin(decRad) * std::sin(latitudeRad),
            std::cos(latitudeRad) * std::cos(decRad)};
}

// The sun's side of the twilight altitude at the Julian Dates start and end.
TwilightWindow WindowEnds(const SunAtSite& sun, double twilightAltitude, double start, double end) {
    const double twilightSine = std::sin(twilight::DegToRad(twilightAltitude));
    return {sun.AltitudeSine(start) > twilightSine, sun.AltitudeSine(end) > twilightSine};
}

}  // namespace

double twilight::DegToRad(double degrees) { return degrees / kTwilightDegreesPerRadian; }

float DuskTime(double longitude, double latitude, double twilightAltitude, double jdMidnight, float sunRa,
               float sunDec) {
    const double midpoint = CrossingMidpoint(SunSeenFrom(longitude, latitude, sunRa, sunDec),
                                             std::sin(twilight::DegToRad(twilightAltitude)), Crossing::kSetting,
                                             jdMidnight - kDuskWindowStartDays, jdMidnight + kDuskWindowEndDays);
    return PackDmsValue(kHoursPerDay - kHoursPerDay * (jdMidnight - midpoint));
}

float DawnTime(double longitude, double latitude, double twilightAltitude, double jdMidnight, float sunRa,
               float sunDec) {
    const double midpoint = CrossingMidpoint(SunSeenFrom(longitude, latitude, sunRa, sunDec),
                                             std::sin(twilight::DegToRad(twilightAltitude)), Crossing::kRising,
                                             jdMidnight, jdMidnight + kDawnWindowEndDays);
    return PackDmsValue(kHoursPerDay * (midpoint - jdMidnight));
}

TwilightSpan DuskSpan() { return {kHoursPerDay * (1 - kDuskWindowStartDays), kHoursPerDay * (1 + kDuskWindowEndDays)}; }

TwilightSpan DawnSpan() { return {0, kHoursPerDay * kDawnWindowEndDays}; }

double LastStepHours(const TwilightSpan& span) {
    return (span.endHours - span.startHours) / static_cast<double>(1 << kHalvings);
}

TwilightWindow DuskWindow(double longitude, double latitude, double twilightAltitude, double jdMidnight, float sunRa,
                          float sunDec) {
    return WindowEnds(SunSeenFrom(longitude, latitude, sunRa, sunDec), twilightAltitude,
                      jdMidnight - kDuskWindowStartDays, jdMidnight + kDuskWindowEndDays);
}

TwilightWindow DawnWindow(double longitude, double latitude, double twilightAltitude, double jdMidnight, float sunRa,
                          float sunDec) {
    return WindowEnds(SunSeenFrom(longitude, latitude, sunRa, sunDec), twilightAltitude, jdMidnight,
                      jdMidnight + kDawnWindowEndDays);
}

std::string TwilightFieldText(float packedLocalTime) {
    return CutText(BlankLedTextSingle(packedLocalTime), kFieldWidth);
}

}  // namespace orrivane
