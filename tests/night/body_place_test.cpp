// A body's geocentric astrometric place at one instant, as readers of fixed
// right ascension and declination take it: turned into a topocentric
// altitude and azimuth as a star's place is (ERFA's eraAtco13, no
// refraction), it must land on astropy's place of the body within the
// place tolerance and the body's parallax, which a star's place leaves out.
#include <erfa.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "fixture_requests.hpp"
#include "night/body_place.hpp"
#include "night/internal/angle_units.hpp"
#include "night/internal/night_input.hpp"

namespace orrivane::night {
namespace {

constexpr double kArcsecPerRad = 206264.80624709636;
constexpr double kPlaceArcsec = 5.0;
constexpr double kEarthRadiusAu = 6378.137 / 149597870.7;

// The altitude and azimuth (rad) at which a star's place (RA, Dec in
// degrees, epoch 2000) stands from the site at a UTC Julian Date,
// refraction off.
std::array<double, 2> StarAltAz(const MeanPlace& place, const Site& site, double jdUtc) {
    double az = 0.0, zenith = 0.0, ha = 0.0, dec = 0.0, ra = 0.0, eo = 0.0;
    eraAtco13(place.raDeg * kRadPerDeg, place.decDeg * kRadPerDeg, 0.0, 0.0, 0.0, 0.0, jdUtc, 0.0, 0.0,
              -site.longitudeWestDeg * kRadPerDeg, site.latitudeDeg * kRadPerDeg, site.heightM, 0.0, 0.0, 0.0, 0.0, 0.0,
              0.0, &az, &zenith, &ha, &dec, &ra, &eo);
    return {std::numbers::pi / 2.0 - zenith, az};
}

TEST(BodyJ2000Place, LandsOnAstropysPlaceOfEveryBodyWithinItsParallax) {
    std::map<std::string, FixtureRow> cases;
    for (const FixtureRow& row : ReadFixtureTable("body_cases.csv")) cases[row.at("case")] = row;
    std::map<std::pair<std::string, double>, std::map<std::string, double>> reference;
    for (const FixtureRow& row : ReadFixtureTable("body_quantities.csv")) {
        reference[{row.at("case"), std::stod(row.at("jd"))}][row.at("quantity")] = std::stod(row.at("value"));
    }
    ASSERT_FALSE(reference.empty());
    for (const auto& [key, quantities] : reference) {
        const FixtureRow& row = cases.at(key.first);
        const double jd = key.second;
        const Site site = ReadNightInput(RequestOfCase(row)).site;
        const MeanPlace place = BodyJ2000Place(BodyNamed(row.at("body")).value(), jd);
        EXPECT_EQ(place.epochYears, 2000.0);
        EXPECT_GE(place.raDeg, 0.0);
        EXPECT_LT(place.raDeg, 360.0);
        const std::array<double, 2> altAz = StarAltAz(place, site, jd);
        const double apartArcsec =
            eraSeps(altAz[1], altAz[0], quantities.at("az_deg") * kRadPerDeg, quantities.at("alt_deg") * kRadPerDeg) *
            kArcsecPerRad;
        const double parallaxArcsec = std::asin(kEarthRadiusAu / quantities.at("distance_au")) * kArcsecPerRad;
        EXPECT_LT(apartArcsec, kPlaceArcsec + parallaxArcsec) << key.first << " at " << jd;
    }
}

// The place is given for the planner's years, 1900 to 2100 (UTC).
TEST(BodyJ2000Place, RefusesInstantsOutsideThePlannersYears) {
    const struct {
        double jdUtc;
        bool refused;
    } cases[] = {
        {2415020.5, false},  // 1900-01-01 0h
        {2415020.4, true},   // 1899-12-31
        {2488434.4, false},  // 2100-12-31
        {2488434.5, true},   // 2101-01-01 0h
        {0.0, true},
    };
    for (const auto& c : cases) {
        if (c.refused) {
            EXPECT_THROW(BodyJ2000Place(Body::kMars, c.jdUtc), NightInputError) << c.jdUtc;
        } else {
            EXPECT_NO_THROW(BodyJ2000Place(Body::kMars, c.jdUtc)) << c.jdUtc;
        }
    }
}

}  // namespace
}  // namespace orrivane::night
