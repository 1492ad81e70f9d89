#include "sun/twilight.hpp"

#include <array>
#include <cmath>
#include <span>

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

// One bisection of a window (Julian Dates) for the instant the sun crosses
// the altitude whose sine is twilightSine.
struct Bisection {
    Crossing crossing;
    double start;
    double end;
    double midpoint;          // the last midpoint taken; the start before the first
    bool startMoved = false;  // some midpoint lay on the start's side
    bool endMoved = false;    // some midpoint lay on the other side

    // Whether the sun of altitude sine `sine` is on the start's side of the
    // crossing.  A sun at exactly the twilight altitude is on the end's.
    bool StartSide(double sine, double twilightSine) const {
        return crossing == Crossing::kSetting ? sine > twilightSine : sine < twilightSine;
    }

    // One halving: the midpoint of start..end, and the half on the
    // crossing's side of it.
    void Halve(const SunAtSite& sun, double twilightSine) {
        midpoint = (end + start) / 2;
        if (StartSide(sun.AltitudeSine(midpoint), twilightSine)) {
            start = midpoint;
            startMoved = true;
        } else {
            end = midpoint;
            endMoved = true;
        }
    }

    // After the halvings, with the window's ends windowStart..windowEnd
    // (Julian Dates): a crossing unless every midpoint and both ends lay on
    // one side.  The ends count as above when the sun is above the twilight
    // altitude there, and the side kept to is told from it.
    TwilightCrossing Found(const SunAtSite& sun, double twilightSine, double windowStart, double windowEnd) const {
        if (startMoved && endMoved) return TwilightCrossing::kFound;
        const bool keptAbove = (crossing == Crossing::kSetting) == startMoved;
        if ((sun.AltitudeSine(windowStart) > twilightSine) != keptAbove ||
            (sun.AltitudeSine(windowEnd) > twilightSine) != keptAbove) {
            return TwilightCrossing::kFound;
        }
        return startMoved ? TwilightCrossing::kNoneToEnd : TwilightCrossing::kNoneToStart;
    }
};

// The dusk search from 16h on the evening before the local midnight
// jdMidnight (Julian Date) to 1h after it, and the dawn search from that
// midnight to 9h.
Bisection DuskSearch(double jdMidnight) {
    const double start = jdMidnight - kDuskWindowStartDays;
    return {Crossing::kSetting, start, jdMidnight + kDuskWindowEndDays, start};
}

Bisection DawnSearch(double jdMidnight) {
    return {Crossing::kRising, jdMidnight, jdMidnight + kDawnWindowEndDays, jdMidnight};
}

// Runs the 12 halvings of each search, the searches side by side: each
// halving of one search waits on the cosine of the one before it, so the
// halvings of another search fill that wait.  Each search takes the same
// steps as it would alone.
void RunHalvings(const SunAtSite& sun, double twilightSine, std::span<Bisection> searches) {
    for (int i = 0; i < kHalvings; ++i) {
        for (Bisection& search : searches) {
            search.Halve(sun, twilightSine);
        }
    }
}

// Local clock time of a dusk at the Julian Date midpoint, packed hours: 24
// plus the hours after jdMidnight.
float DuskClockTime(double jdMidnight, double midpoint) {
    return PackDmsValue(kHoursPerDay - kHoursPerDay * (jdMidnight - midpoint));
}

// Local clock time of a dawn at the Julian Date midpoint, packed hours.
float DawnClockTime(double jdMidnight, double midpoint) { return PackDmsValue(kHoursPerDay * (midpoint - jdMidnight)); }

// The sun at a site; the products are formed in the order the altitude
// formula multiplies them, so that every altitude keeps its bits.
SunAtSite SunSeenFrom(double longitude, double latitude, float sunRa, float sunDec) {
    const double latitudeRad = twilight::DegToRad(latitude);
    const double decRad = twilight::DegToRad(UnpackDmsValue(static_cast<double>(sunDec)));
    return {longitude, UnpackDmsValue(static_cast<double>(sunRa)), std::sin(decRad) * std::sin(latitudeRad),
            std::cos(latitudeRad) * std::cos(decRad)};
}

// Sine of the twilight altitude (degrees), which the searches compare with
// the sun's.
double TwilightSine(double twilightAltitude) { return std::sin(twilight::DegToRad(twilightAltitude)); }

}  // namespace

double twilight::DegToRad(double degrees) { return degrees / kTwilightDegreesPerRadian; }

float DuskTime(double longitude, double latitude, double twilightAltitude, double jdMidnight, float sunRa,
               float sunDec) {
    Bisection search = DuskSearch(jdMidnight);
    RunHalvings(SunSeenFrom(longitude, latitude, sunRa, sunDec), TwilightSine(twilightAltitude), std::span(&search, 1));
    return DuskClockTime(jdMidnight, search.midpoint);
}

float DawnTime(double longitude, double latitude, double twilightAltitude, double jdMidnight, float sunRa,
               float sunDec) {
    Bisection search = DawnSearch(jdMidnight);
    RunHalvings(SunSeenFrom(longitude, latitude, sunRa, sunDec), TwilightSine(twilightAltitude), std::span(&search, 1));
    return DawnClockTime(jdMidnight, search.midpoint);
}

TwilightTimes DuskAndDawnTimes(double longitude, double latitude, double twilightAltitude, double jdMidnight,
                               float sunRa, float sunDec) {
    const SunAtSite sun = SunSeenFrom(longitude, latitude, sunRa, sunDec);
    const double twilightSine = TwilightSine(twilightAltitude);
    const Bisection duskWindow = DuskSearch(jdMidnight);
    const Bisection dawnWindow = DawnSearch(jdMidnight);
    std::array<Bisection, 2> searches{duskWindow, dawnWindow};
    RunHalvings(sun, twilightSine, searches);
    const Bisection& dusk = searches[0];
    const Bisection& dawn = searches[1];
    return {
        {DuskClockTime(jdMidnight, dusk.midpoint), dusk.Found(sun, twilightSine, duskWindow.start, duskWindow.end)},
        {DawnClockTime(jdMidnight, dawn.midpoint), dawn.Found(sun, twilightSine, dawnWindow.start, dawnWindow.end)}};
}

TwilightSpan DuskSpan() { return {kHoursPerDay * (1 - kDuskWindowStartDays), kHoursPerDay * (1 + kDuskWindowEndDays)}; }

TwilightSpan DawnSpan() { return {0, kHoursPerDay * kDawnWindowEndDays}; }

std::string TwilightFieldText(float packedLocalTime) {
    return CutText(BlankLedTextSingle(packedLocalTime), kFieldWidth);
}

}  // namespace orrivane
