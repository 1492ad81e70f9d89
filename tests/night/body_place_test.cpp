// A body's geocentric astrometric place at one instant, as readers of fixed
// right ascension and declination take it: turned into a topocentric
// altitude and azimuth as a star's place is (ERFA's eraAtco13, no
// refraction), it must land on astropy's place of the body within the
// place tolerance and the body's parallax, which a star's place leaves out.
#include <erfa.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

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
    const std::vector<FixtureRow> cases = ReadFixtureTable("body_cases.csv");
    const std::vector<FixtureRow> table = ReadFixtureTable("body_quantities.csv");
    ASSERT_FALSE(table.empty());
    std::set<std::string> names;
    for (const FixtureRow& row : table) names.insert(row.at("case"));
    for (const std::string& name : names) {
        const FixtureRow row = CaseRow(cases, name).value();
        const Site site = ReadNightInput(RequestOfCase(row)).site;
        for (const auto& [jd, quantities] : QuantitiesByInstant(RowsOfCase(table, name))) {
            const MeanPlace place = BodyJ2000Place(BodyNamed(row.at("body")).value(), jd);
            EXPECT_EQ(place.epochYears, 2000.0);
            EXPECT_GE(place.raDeg, 0.0);
            EXPECT_LT(place.raDeg, 360.0);
            const std::array<double, 2> altAz = StarAltAz(place, site, jd);
            const double apartArcsec = eraSeps(altAz[1], altAz[0], quantities.at("az_deg") * kRadPerDeg,
                                               quantities.at("alt_deg") * kRadPerDeg) *
                                       kArcsecPerRad;
            const double parallaxArcsec = std::asin(kEarthRadiusAu / quantities.at("distance_au")) * kArcsecPerRad;
            EXPECT_LT(apartArcsec, kPlaceArcsec + parallaxArcsec) << name << " at " << jd;
        }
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
