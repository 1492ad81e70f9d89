// The sky over one site through one night, from ERFA.
#include "night/internal/night_sky.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "night/internal/angle_units.hpp"
#include "night/internal/node_interpolation.hpp"

namespace orrivane::night {

namespace {

constexpr double kTtMinusTaiS = 32.184;
constexpr double kContextStepDays = 1.0 / 24.0;  // one astrometry context per hour
constexpr int kNodeMargin = 2;                   // nodes before the span, for the four-point interpolation
// A store keeps nodes and transits this far behind the last one asked for.
constexpr std::int64_t kKeptNodesBehind = 32;  // eight days of nodes
constexpr double kKeptTransitDaysBehind = 4.0;

// Refraction conditions for apparent altitudes.
constexpr double kSeaLevelPressureHpa = 1013.25;
constexpr double kPressureScaleHeightPerKelvinM = 29.3;
constexpr double kReferenceKelvin = 283.15;
constexpr double kTemperatureC = 10.0;
constexpr double kRelativeHumidity = 0.5;
constexpr double kWavelengthMicrons = 0.55;

// Offsets of the parts of a node.
constexpr std::size_t kEarthPos = 0, kEarthVel = 3, kEarthHelio = 6, kMoonGeo = 9;

// TAI - UTC (seconds) from ERFA's table on the UTC date of an instant;
// `dubious` is set when the table does not vouch for the year.
double TaiMinusUtcS(double jdUtc, bool& dubious) {
    int year = 0, month = 0, day = 0;
    double fraction = 0.0;
    eraJd2cal(jdUtc, 0.0, &year, &month, &day, &fraction);
    double deltaAt = 0.0;
    if (eraDat(year, month, day, fraction, &deltaAt) == 1) dubious = true;
    return deltaAt;
}

// Pressure (hPa) at a height (m) in the standard atmosphere used for refraction.
double SitePressureHpa(double heightM) {
    return kSeaLevelPressureHpa * std::exp(-heightM / (kPressureScaleHeightPerKelvinM * kReferenceKelvin));
}

// The Earth's and the Moon's places at a UTC instant, from the series.
SkyNode ComputeNode(const NightSky& sky, double jdUtc) {
    const double tt = TtOf(sky, jdUtc);
    const double tdb = TdbOf(sky, jdUtc);
    double heliocentric[2][3], barycentric[2][3], moon[2][3];
    eraEpv00(tdb, 0.0, heliocentric, barycentric);
    eraMoon98(tt, 0.0, moon);
    SkyNode node{};
    for (std::size_t i = 0; i < 3; ++i) {
        node[kEarthPos + i] = barycentric[0][i];
        node[kEarthVel + i] = barycentric[1][i];
        node[kEarthHelio + i] = heliocentric[0][i];
        node[kMoonGeo + i] = moon[0][i];
    }
    return node;
}

// The node at a step of the grid, from the store when it holds it.
SkyNode NodeAt(const NightSky& sky, std::int64_t index, SkyStore* store) {
    const double jd = static_cast<double>(index) * kSkyNodeStepDays;
    if (store == nullptr) return ComputeNode(sky, jd);
    const double ttMinusUtcS = TtMinusUtcS(sky, jd);
    if (const SkyNode* kept = store->Node(index, ttMinusUtcS)) return *kept;
    const SkyNode node = ComputeNode(sky, jd);
    store->KeepNode(index, ttMinusUtcS, node);
    return node;
}

// Precession-nutation at a UTC instant: the CIP's X and Y, the CIO locator
// s and the equation of the origins (rad), as eraApco13 finds them, without
// the Earth's series that it also calls; true when ERFA's table does not
// vouch for the year.
bool PrecessionNutationAt(double jdUtc, double& x, double& y, double& s, double& eo) {
    double tai1 = 0.0, tai2 = 0.0, tt1 = 0.0, tt2 = 0.0, npb[3][3];
    const bool dubious = eraUtctai(jdUtc, 0.0, &tai1, &tai2) == 1;
    eraTaitt(tai1, tai2, &tt1, &tt2);
    eraPnm06a(tt1, tt2, npb);
    eraBpn2xy(npb, &x, &y);
    s = eraS06(tt1, tt2, x, y);
    eo = eraEors(npb, s);
    return dubious;
}

// The nodes interpolated at a UTC instant.
SkyNode InterpolateNode(const NightSky& sky, double jdUtc) {
    return InterpolateNodes(sky.nodes, sky.firstNodeJd, kSkyNodeStepDays, jdUtc);
}

// The index of the hourly context nearest a UTC instant, held to the night's contexts.
std::size_t ContextIndex(const NightSky& sky, double jdUtc) {
    const long last = static_cast<long>(sky.contexts.size()) - 1;
    const long hour = std::clamp(std::lround((jdUtc - sky.firstContextJd) / kContextStepDays), 0L, last);
    return static_cast<std::size_t>(hour);
}

// The site's geocentric place (metres) on the axes of the intermediate
// frame at a UTC instant: its place on the Earth turned by the Earth
// rotation angle, as eraPvtob turns it without polar motion.
std::array<double, 3> SiteCirsM(const NightSky& sky, double jdUtc) {
    const double theta = eraEra00(jdUtc, 0.0);
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const std::array<double, 3>& x = sky.siteTerrestrial;
    return {c * x[0] - s * x[1], s * x[0] + c * x[1], x[2]};
}

}  // namespace

const SkyNode* SkyStore::Node(std::int64_t index, double ttMinusUtcS) const {
    const auto found = nodes_.find(index);
    return found != nodes_.end() && found->second.ttMinusUtcS == ttMinusUtcS ? &found->second.node : nullptr;
}

void SkyStore::KeepNode(std::int64_t index, double ttMinusUtcS, const SkyNode& node) {
    nodes_.erase(nodes_.begin(), nodes_.lower_bound(index - kKeptNodesBehind));
    nodes_[index] = StoredNode{ttMinusUtcS, node};
}

const double* SkyStore::Transit(double meanNoonJd) const {
    const auto found = transits_.find(meanNoonJd);
    return found != transits_.end() ? &found->second : nullptr;
}

void SkyStore::KeepTransit(double meanNoonJd, double transitJd) {
    transits_.erase(transits_.begin(), transits_.lower_bound(meanNoonJd - kKeptTransitDaysBehind));
    transits_[meanNoonJd] = transitJd;
}

NightSky BuildNightSky(const Site& site, double jdFrom, double jdTo, SkyStore* store) {
    NightSky sky;
    sky.site = site;
    sky.elongRad = -site.longitudeWestDeg * kRadPerDeg;
    sky.phiRad = site.latitudeDeg * kRadPerDeg;
    eraGd2gc(1, sky.elongRad, sky.phiRad, site.heightM, sky.siteTerrestrial.data());
    sky.taiUtcBeforeS = TaiMinusUtcS(jdFrom, sky.leapSecondsDubious);
    sky.taiUtcAfterS = TaiMinusUtcS(jdTo, sky.leapSecondsDubious);
    sky.leapJd = std::floor(jdTo - 0.5) + 0.5;

    const auto firstIndex = static_cast<std::int64_t>(std::floor(jdFrom / kSkyNodeStepDays)) - kNodeMargin;
    const auto lastIndex = static_cast<std::int64_t>(std::ceil(jdTo / kSkyNodeStepDays)) + kNodeMargin;
    sky.firstNodeJd = static_cast<double>(firstIndex) * kSkyNodeStepDays;
    for (std::int64_t index = firstIndex; index <= lastIndex; ++index) sky.nodes.push_back(NodeAt(sky, index, store));

    // Precession-nutation and the equation of the origins once, at the
    // span's middle, kept for the night.
    double x = 0.0, y = 0.0, s = 0.0;
    if (PrecessionNutationAt(0.5 * (jdFrom + jdTo), x, y, s, sky.eoRad)) sky.leapSecondsDubious = true;
    eraRefco(SitePressureHpa(site.heightM), kTemperatureC, kRelativeHumidity, kWavelengthMicrons, &sky.refa, &sky.refb);

    // An hourly context from the interpolated Earth: aberration and the
    // site's velocity stay current through the night.
    sky.firstContextJd = jdFrom;
    const std::size_t contextCount = static_cast<std::size_t>(std::ceil((jdTo - jdFrom) / kContextStepDays)) + 1;
    for (std::size_t h = 0; h < contextCount; ++h) {
        const double jd = jdFrom + static_cast<double>(h) * kContextStepDays;
        SkyNode node = InterpolateNode(sky, jd);
        double earth[2][3], helio[3];
        for (std::size_t i = 0; i < 3; ++i) {
            earth[0][i] = node[kEarthPos + i];
            earth[1][i] = node[kEarthVel + i];
            helio[i] = node[kEarthHelio + i];
        }
        const double tdb = TtOf(sky, jd);  // TT for TDB: it only dates the context
        eraASTROM context;
        eraApco(tdb, 0.0, earth, helio, x, y, s, eraEra00(jd, 0.0), sky.elongRad, sky.phiRad, site.heightM, 0.0, 0.0,
                0.0, 0.0, 0.0, &context);
        sky.contexts.push_back(context);
    }
    return sky;
}

double TtMinusUtcS(const NightSky& sky, double jdUtc) {
    return (jdUtc < sky.leapJd ? sky.taiUtcBeforeS : sky.taiUtcAfterS) + kTtMinusTaiS;
}

double TtOf(const NightSky& sky, double jdUtc) { return jdUtc + TtMinusUtcS(sky, jdUtc) / ERFA_DAYSEC; }

double TdbOf(const NightSky& sky, double jdUtc) {
    const double tt = TtOf(sky, jdUtc);
    return tt + eraDtdb(tt, 0.0, 0.0, 0.0, 0.0, 0.0) / ERFA_DAYSEC;
}

EarthState EarthAt(const NightSky& sky, double jdUtc) {
    const SkyNode node = InterpolateNode(sky, jdUtc);
    EarthState earth;
    for (std::size_t i = 0; i < 3; ++i) {
        earth.barycentric[i] = node[kEarthPos + i];
        earth.velocity[i] = node[kEarthVel + i];
        earth.heliocentric[i] = node[kEarthHelio + i];
    }
    return earth;
}

CirsPlace ApparentCirs(const NightSky& sky, const eraASTROM& frame, double jdUtc,
                       const std::array<double, 3>& astrometric) {
    double direction[3], aberrated[3], rotated[3];
    double distance = 0.0;
    eraPn(const_cast<double*>(astrometric.data()), &distance, direction);
    eraAb(direction, const_cast<double*>(frame.v), frame.em, frame.bm1, aberrated);
    eraRxp(const_cast<double(*)[3]>(frame.bpn), aberrated, rotated);
    const std::array<double, 3> site = SiteCirsM(sky, jdUtc);
    CirsPlace place;
    for (std::size_t i = 0; i < 3; ++i) {
        place.geocentric[i] = rotated[i] * distance;
        place.topocentric[i] = place.geocentric[i] - site[i] / ERFA_DAU;
    }
    return place;
}

eraASTROM FrameAt(const NightSky& sky, double jdUtc) {
    eraASTROM frame = sky.contexts[ContextIndex(sky, jdUtc)];
    eraAper13(jdUtc, 0.0, &frame);
    return frame;
}

CirsPlace SunCirs(const NightSky& sky, const eraASTROM& frame, double jdUtc) {
    const EarthState earth = EarthAt(sky, jdUtc);
    return ApparentCirs(sky, frame, jdUtc, {-earth.heliocentric[0], -earth.heliocentric[1], -earth.heliocentric[2]});
}

Astrometric MoonAstrometric(const NightSky& sky, double jdUtc) {
    // The Moon where it was when the light left it, seen from the Earth
    // where it is now: the Earth's barycentric motion over the light time
    // is taken off, and aberration then puts it back.
    const SkyNode now = InterpolateNode(sky, jdUtc);
    const double lightDays = eraPm(const_cast<double*>(&now[kMoonGeo])) * ERFA_AULT / ERFA_DAYSEC;
    const SkyNode then = InterpolateNode(sky, jdUtc - lightDays);
    Astrometric moon;
    for (std::size_t i = 0; i < 3; ++i) {
        moon.fromEarth[i] = then[kMoonGeo + i] - now[kEarthVel + i] * lightDays;
        moon.fromSun[i] = then[kMoonGeo + i] + then[kEarthHelio + i];
    }
    return moon;
}

CirsPlace MoonCirs(const NightSky& sky, const eraASTROM& frame, double jdUtc) {
    return ApparentCirs(sky, frame, jdUtc, MoonAstrometric(sky, jdUtc).fromEarth);
}

Observed ObserveCirs(const eraASTROM& frame, double ri, double di) {
    double az = 0.0, zenith = 0.0, ha = 0.0, dec = 0.0, ra = 0.0;
    eraAtioq(ri, di, const_cast<eraASTROM*>(&frame), &az, &zenith, &ha, &dec, &ra);
    return Observed{std::numbers::pi / 2.0 - zenith, az, ha, dec};
}

double AltitudeDeg(const eraASTROM& frame, const std::array<double, 3>& cirs) {
    double ri = 0.0, di = 0.0;
    eraC2s(const_cast<double*>(cirs.data()), &ri, &di);
    return ObserveCirs(frame, ri, di).altRad * kDegPerRad;
}

double ApparentAltitudeRad(const NightSky& sky, const eraASTROM& frame, double ri, double di) {
    eraASTROM refracting = frame;
    refracting.refa = sky.refa;
    refracting.refb = sky.refb;
    return ObserveCirs(refracting, ri, di).altRad;
}

SkyTarget PrepareTarget(const NightSky& sky, double raRad, double decRad, double epochYears) {
    double epochJd0 = 0.0, epochJd1 = 0.0, meanOfEpoch[3], biasPrecession[3][3];
    eraEpj2jd(epochYears, &epochJd0, &epochJd1);
    eraPmat06(epochJd0, epochJd1, biasPrecession);
    eraS2c(raRad, decRad, meanOfEpoch);
    SkyTarget target;
    eraTrxp(biasPrecession, meanOfEpoch, target.icrs.data());
    double rc = 0.0, dc = 0.0;
    eraC2s(target.icrs.data(), &rc, &dc);
    for (const eraASTROM& context : sky.contexts) {
        double ri = 0.0, di = 0.0;
        eraAtciq(rc, dc, 0.0, 0.0, 0.0, 0.0, const_cast<eraASTROM*>(&context), &ri, &di);
        target.cirs.push_back({ri, di});
    }
    return target;
}

std::array<double, 2> TargetCirsAt(const NightSky& sky, const SkyTarget& target, double jdUtc) {
    return target.cirs[ContextIndex(sky, jdUtc)];
}

double ApparentSiderealHours(const NightSky& sky, double jdUtc) {
    return eraAnp(eraEra00(jdUtc, 0.0) + sky.elongRad - sky.eoRad) * kHoursPerRad;
}

SiteBarycentre SiteBarycentreAt(const NightSky& sky, const eraASTROM& frame, double jdUtc) {
    double geocentric[3];
    eraGd2gc(1, sky.elongRad, sky.phiRad, sky.site.heightM, geocentric);
    const double spinDistanceKm = std::hypot(geocentric[0], geocentric[1]) / 1000.0;
    const double equatorDistanceKm = geocentric[2] / 1000.0;
    const double tt = TtOf(sky, jdUtc);
    const double dayFraction = jdUtc - 0.5 - std::floor(jdUtc - 0.5);
    SiteBarycentre barycentre;
    barycentre.jdTdb =
        tt + eraDtdb(tt, 0.0, dayFraction, sky.elongRad, spinDistanceKm, equatorDistanceKm) / ERFA_DAYSEC;

    // The Earth's barycentric position, plus the site's geocentric place
    // turned from CIRS to GCRS axes.
    std::array<double, 3> site = SiteCirsM(sky, jdUtc);
    double siteGcrs[3];
    eraTrxp(const_cast<double(*)[3]>(frame.bpn), site.data(), siteGcrs);
    const EarthState earth = EarthAt(sky, jdUtc);
    for (std::size_t i = 0; i < 3; ++i) barycentre.positionAu[i] = earth.barycentric[i] + siteGcrs[i] / ERFA_DAU;
    return barycentre;
}

double BarycentricJd(const SiteBarycentre& site, const std::array<double, 3>& icrs) {
    double projection = 0.0;
    for (std::size_t i = 0; i < 3; ++i) projection += site.positionAu[i] * icrs[i];
    return site.jdTdb + projection * ERFA_AULT / ERFA_DAYSEC;
}

}  // namespace orrivane::night
