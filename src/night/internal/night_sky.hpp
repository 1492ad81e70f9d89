// The sky over one site through one night, from ERFA: the Earth's and the
// Moon's places at nodes every six hours (the series are costly, the
// motions smooth), an astrometry context per hour built from them, and the
// places of the sun, the Moon and fixed targets at any instant of the night.
// UT1 is taken as UTC (no DUT1) and polar motion as zero.
#pragma once

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "night/internal/body_places.hpp"

namespace orrivane::night {

// Earth's barycentric position and velocity (au, au/day), its heliocentric
// position (au) and the Moon's geocentric position (au), at one node.
using SkyNode = std::array<double, 12>;

// Nodes fall on whole multiples of six hours of the UTC Julian Date, the
// same instants for every night: abutting nights can share them.
inline constexpr double kSkyNodeStepDays = 6.0 / 24.0;

// Nodes kept for the nights of a calendar, which share the series' calls
// at the instants they have in common; the sun's upper transits are kept
// too, by the mean noon they were found from.  A node is the same numbers
// as a node computed afresh, so a night planned with a store is the night
// planned without one.  Nodes and transits far behind the last asked for
// are dropped: a calendar marching forward keeps a few days of them.
class SkyStore {
public:
    // The node at `index` steps of the grid, computed for TT - UTC of `ttMinusUtcS` seconds.
    const SkyNode* Node(std::int64_t index, double ttMinusUtcS) const;
    void KeepNode(std::int64_t index, double ttMinusUtcS, const SkyNode& node);
    // The upper transit found from the mean noon `meanNoonJd`.
    const double* Transit(double meanNoonJd) const;
    void KeepTransit(double meanNoonJd, double transitJd);

private:
    struct StoredNode {
        double ttMinusUtcS = 0.0;
        SkyNode node{};
    };
    std::map<std::int64_t, StoredNode> nodes_;
    std::map<double, double> transits_;
};

struct NightSky {
    Site site;
    double elongRad = 0.0;                    // east longitude
    double phiRad = 0.0;                      // geodetic latitude
    std::array<double, 3> siteTerrestrial{};  // the site's geocentric place on the Earth's axes, metres
    double firstNodeJd = 0.0;                 // UTC
    std::vector<SkyNode> nodes;
    double firstContextJd = 0.0;      // UTC, whole hour contexts follow every hour
    std::vector<eraASTROM> contexts;  // refraction off: geometric places
    double refa = 0.0, refb = 0.0;    // refraction constants at the site's pressure
    double leapJd = 0.0;              // a leap second ends the UTC day before this instant
    double taiUtcBeforeS = 0.0, taiUtcAfterS = 0.0;
    double eoRad = 0.0;               // equation of the origins at the span's middle
    bool leapSecondsDubious = false;  // ERFA's table does not vouch for the year
};

// The sky for instants from jdFrom to jdTo (UTC), with margins; the
// series' nodes come from `store` where it has them, and are kept there.
NightSky BuildNightSky(const Site& site, double jdFrom, double jdTo, SkyStore* store = nullptr);

// TT - UTC (seconds) at a UTC instant.
double TtMinusUtcS(const NightSky& sky, double jdUtc);

// TT and TDB Julian Dates of a UTC instant (TDB from ERFA's series at the geocentre).
double TtOf(const NightSky& sky, double jdUtc);
double TdbOf(const NightSky& sky, double jdUtc);

// The Earth at a UTC instant: barycentric position (au) and velocity
// (au/day), and heliocentric position (au), all on ICRS axes.
struct EarthState {
    std::array<double, 3> barycentric{};
    std::array<double, 3> velocity{};
    std::array<double, 3> heliocentric{};
};
EarthState EarthAt(const NightSky& sky, double jdUtc);

// The hour's context with its Earth rotation refreshed for the instant.
eraASTROM FrameAt(const NightSky& sky, double jdUtc);

// A direction and distance in the site's intermediate (CIRS) frame.
struct CirsPlace {
    std::array<double, 3> geocentric{};   // au, apparent (aberration applied)
    std::array<double, 3> topocentric{};  // au, from the site
};

// The apparent geocentric and topocentric CIRS vectors of a geocentric
// astrometric vector (au, ICRS axes): aberration, then the frame's
// bias-precession-nutation, then the site's own place taken off.
CirsPlace ApparentCirs(const NightSky& sky, const eraASTROM& frame, double jdUtc,
                       const std::array<double, 3>& astrometric);

// A body's place corrected for light time (au, ICRS axes): from the
// Earth's centre at the instant to the body when the light left it, and
// from the Sun to the body at that earlier time.
struct Astrometric {
    std::array<double, 3> fromEarth{};
    std::array<double, 3> fromSun{};
};
Astrometric MoonAstrometric(const NightSky& sky, double jdUtc);

CirsPlace SunCirs(const NightSky& sky, const eraASTROM& frame, double jdUtc);
CirsPlace MoonCirs(const NightSky& sky, const eraASTROM& frame, double jdUtc);

// A topocentric place: geometric altitude and azimuth, hour angle and
// declination of date, all in radians; az from north through east.
struct Observed {
    double altRad = 0.0;
    double azRad = 0.0;
    double haRad = 0.0;
    double decRad = 0.0;
};

// The place of a CIRS direction (ri, di) seen from the site.
Observed ObserveCirs(const eraASTROM& frame, double ri, double di);

// Geometric altitude (degrees) of a CIRS vector seen from the site.
double AltitudeDeg(const eraASTROM& frame, const std::array<double, 3>& cirs);

// Apparent altitude (rad) of a CIRS direction: ERFA's refraction for the
// site's pressure, 10 C, relative humidity 0.5 and 0.55 micrometres.
double ApparentAltitudeRad(const NightSky& sky, const eraASTROM& frame, double ri, double di);

// A fixed target: its ICRS unit vector and its CIRS place for each hourly context.
struct SkyTarget {
    std::array<double, 3> icrs{};
    std::vector<std::array<double, 2>> cirs;  // (ri, di) per context
};

// The target at RA/Dec (rad) on the mean equator and equinox of a Julian epoch.
SkyTarget PrepareTarget(const NightSky& sky, double raRad, double decRad, double epochYears);

// The target's CIRS (ri, di) for the context in force at an instant.
std::array<double, 2> TargetCirsAt(const NightSky& sky, const SkyTarget& target, double jdUtc);

// Local apparent sidereal time, hours 0..24.
double ApparentSiderealHours(const NightSky& sky, double jdUtc);

// The site's barycentric place at a UTC instant, the same for every
// target: JD(TDB) and the site's barycentric position (au, ICRS axes), from
// the frame in force at the instant.
struct SiteBarycentre {
    double jdTdb = 0.0;
    std::array<double, 3> positionAu{};
};
SiteBarycentre SiteBarycentreAt(const NightSky& sky, const eraASTROM& frame, double jdUtc);

// Barycentric Julian Date (TDB, days) of light from the direction of a unit
// vector on ICRS axes at the site's barycentric place: JD(TDB) plus the
// light time along that direction.
double BarycentricJd(const SiteBarycentre& site, const std::array<double, 3>& icrs);

}  // namespace orrivane::night
