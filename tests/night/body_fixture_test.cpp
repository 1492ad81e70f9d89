// The Moon's and the planets' places and appearance against reference
// tables made with astropy's built-in ephemeris (same definitions: UT1 =
// UTC, no refraction, topocentric), for each site, night and body of
// fixtures/body_cases.csv.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "fixture_requests.hpp"
#include "night/internal/angle_units.hpp"
#include "night/internal/body_appearance.hpp"
#include "night/internal/night_input.hpp"

namespace orrivane::night {
namespace {

using Row = FixtureRow;

constexpr double kArcsecPerRad = 206264.80624709636;
constexpr double kArcsecPerDeg = 3600.0;
constexpr double kPlaceArcsec = 5.0;
constexpr double kElongationArcsec = 5.0;
constexpr double kIlluminationFraction = 0.002;
constexpr double kPhaseAngleDeg = 0.01;
constexpr double kDiameterArcsec = 0.1;
constexpr double kMagnitude = 0.05;
constexpr double kDistanceRelative = 1e-6;
constexpr double kSkyMarginDays = 0.5;

// The angle on the sky (arcsec) between two places given by altitude and azimuth (deg).
double ArcsecApart(double alt1, double az1, double alt2, double az2) {
    return eraSeps(az1 / kDegPerRad, alt1 / kDegPerRad, az2 / kDegPerRad, alt2 / kDegPerRad) * kArcsecPerRad;
}

struct CaseUnderTest {
    Row row;
    Site site;
    Body body = Body::kMoon;
    // quantity by instant
    std::map<double, std::map<std::string, double>> reference;
};

CaseUnderTest Load(const std::string& name) {
    CaseUnderTest test;
    for (const Row& row : ReadFixtureTable("body_cases.csv")) {
        if (row.at("case") == name) test.row = row;
    }
    test.site = ReadNightInput(RequestOfCase(test.row)).site;
    test.body = BodyNamed(test.row.at("body")).value();
    for (const Row& row : ReadFixtureTable("body_quantities.csv")) {
        if (row.at("case") == name)
            test.reference[std::stod(row.at("jd"))][row.at("quantity")] = std::stod(row.at("value"));
    }
    return test;
}

class BodyAgainstAstropy : public testing::TestWithParam<std::string> {};

TEST_P(BodyAgainstAstropy, PlaceAndAppearanceAtThreeInstants) {
    const CaseUnderTest test = Load(GetParam());
    ASSERT_EQ(test.reference.size(), 3U);
    const double first = test.reference.begin()->first;
    const double last = test.reference.rbegin()->first;
    const NightSky sky = BuildNightSky(test.site, first - kSkyMarginDays, last + kSkyMarginDays);
    const BodyTrack track = TrackBody(sky, test.body);
    for (const auto& [jd, expected] : test.reference) {
        const eraASTROM frame = FrameAt(sky, jd);
        const CirsPlace place = BodyCirs(sky, track, frame, jd);
        double ri = 0.0, di = 0.0;
        eraC2s(const_cast<double*>(place.topocentric.data()), &ri, &di);
        const Observed observed = ObserveCirs(frame, ri, di);
        EXPECT_LT(ArcsecApart(observed.altRad * kDegPerRad, observed.azRad * kDegPerRad, expected.at("alt_deg"),
                              expected.at("az_deg")),
                  kPlaceArcsec)
            << "place at " << jd;

        const BodyAppearance look = AppearanceOf(sky, track, frame, jd);
        EXPECT_NEAR(look.illumination, expected.at("illumination"), kIlluminationFraction) << jd;
        EXPECT_NEAR(look.phaseAngleDeg, expected.at("phase_angle_deg"), kPhaseAngleDeg) << jd;
        EXPECT_NEAR(look.diameterArcsec, expected.at("diameter_arcsec"), kDiameterArcsec) << jd;
        EXPECT_NEAR(look.elongationDeg * kArcsecPerDeg, expected.at("elongation_deg") * kArcsecPerDeg,
                    kElongationArcsec)
            << jd;
        EXPECT_NEAR(look.distanceAu / expected.at("distance_au"), 1.0, kDistanceRelative) << jd;
        EXPECT_NEAR(look.magnitude, expected.at("magnitude"), kMagnitude) << jd;
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, BodyAgainstAstropy, testing::ValuesIn(CaseNames("body_cases.csv")),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(BodyNames, EveryBodyInAnyCaseAndNothingElse) {
    const std::map<std::string, Body> named{{"Moon", Body::kMoon},       {"MERCURY", Body::kMercury},
                                            {"venus", Body::kVenus},     {"Mars", Body::kMars},
                                            {"jUpItEr", Body::kJupiter}, {"Saturn", Body::kSaturn},
                                            {"uranus", Body::kUranus},   {"Neptune", Body::kNeptune}};
    for (const auto& [name, body] : named) EXPECT_EQ(BodyNamed(name), body) << name;
    for (const char* other : {"", "Sun", "Earth", "Pluto", "Moon ", "Mars2", "Mar", "sirius"})
        EXPECT_FALSE(BodyNamed(other).has_value()) << other;
}

}  // namespace
}  // namespace orrivane::night
