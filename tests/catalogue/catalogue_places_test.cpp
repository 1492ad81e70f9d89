// The shipped tables against rows taken straight from their sources, and
// the stars' places against an independent J2000 catalogue.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/object_constellation.hpp"
#include "catalogue/object_lookup.hpp"
#include "catalogue/proper_motion.hpp"
#include "coords/boundary_table.hpp"
#include "shipped_catalogue.hpp"

namespace orrivane::catalogue {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
constexpr double kArcsecPerDeg = 3600.0;

std::string Fixture(const std::string& name) { return std::string(ORRIVANE_CATALOGUE_FIXTURES) + "/" + name; }

// The angle between two places, arcseconds.
double SeparationArcsec(double ra1, double dec1, double ra2, double dec2) {
    // The haversine form keeps its precision for tiny angles. At 0.1 arcseconds the cosine differs
    // from 1 by only about 1e-13, so an arccosine would lose most digits. The squared sine also
    // repeats every 360°, so right ascensions of 359.9° and 0.1° count as 0.2° apart.
    const double a =
        std::pow(std::sin((dec1 - dec2) * kRadPerDeg / 2), 2) +
        std::cos(dec1 * kRadPerDeg) * std::cos(dec2 * kRadPerDeg) * std::pow(std::sin((ra1 - ra2) * kRadPerDeg / 2), 2);
    return 2 * std::asin(std::sqrt(a)) / kRadPerDeg * kArcsecPerDeg;
}

// Degrees from OpenNGC's "hh:mm:ss.ss" (times 15 for hours) or "+dd:mm:ss.s".
double Sexagesimal(const std::string& text, double unit) {
    // The sign is taken from the character and not from the number, because "-00" reads as a zero
    // that would lose it: "-00:12:36" is −(12/60 + 36/3600) = −0.21. The text must not be empty.
    const double sign = text.front() == '-' ? -1.0 : 1.0;
    std::istringstream in(text.substr(text.front() == '-' || text.front() == '+' ? 1 : 0));
    double whole = 0, minutes = 0, seconds = 0;
    char colon = 0;
    in >> whole >> colon >> minutes >> colon >> seconds;
    return sign * (whole + minutes / 60.0 + seconds / 3600.0) * unit;
}

// Empty cells between separators are kept, so column numbers hold: "a;;b" gives three fields.
// Nothing is added after a final separator, so "a;" gives one, and a row must go on past the last
// column that is read.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, separator)) fields.push_back(field);
    return fields;
}

// The reference is still used after the match is gone, so the object it points to must belong to
// the catalogue that Shipped() gives, and that catalogue must outlive the caller's use.
const CatalogueObject& Resolved(const std::string& name) {
    const ObjectMatch match = LookUpObject(Shipped(), name);
    // An exception is used because a function that returns a reference can't use ASSERT.
    // Googletest reports it as a failure and the test ends there, with the name in the message.
    if (!match.resolved) throw std::runtime_error(name + " finds no one object");
    return *match.objects.front();
}

TEST(DeepSkyPlaces, MatchOpenNgcRowsToATenthOfAnArcsecond) {
    std::ifstream rows(Fixture("openngc-rows.csv"));
    std::string line;
    std::getline(rows, line);  // the heading
    int compared = 0;
    while (std::getline(rows, line)) {
        const std::vector<std::string> f = Split(line, ';');
        const CatalogueObject& object = Resolved(f[0]);
        const double ra = Sexagesimal(f[2], 15.0);
        const double dec = Sexagesimal(f[3], 1.0);
        EXPECT_LT(SeparationArcsec(object.raDeg, object.decDeg, ra, dec), 0.1) << f[0];
        // A row without a size says nothing about the object's, so only filled cells are compared.
        if (!f[5].empty()) {
            EXPECT_DOUBLE_EQ(*object.majorArcmin, std::stod(f[5])) << f[0];
        }
        // The V magnitude in column 9 is preferred, and the B magnitude in column 8 stands in when
        // it is empty.
        const std::string& magnitude = !f[9].empty() ? f[9] : f[8];
        if (!magnitude.empty()) {
            EXPECT_DOUBLE_EQ(*object.magnitude, std::stod(magnitude)) << f[0];
        }
        ++compared;
    }
    // Without this floor, a fixture that could not be opened would give no rows and the test would
    // pass without comparing anything.
    EXPECT_GE(compared, 40);
}

TEST(StarPlaces, MatchD3CelestialRowsToATenthOfAnArcsecond) {
    std::ifstream in(Fixture("d3-celestial-stars.json"));
    const nlohmann::json stars = nlohmann::json::parse(in);
    int compared = 0;
    for (const auto& feature : stars["features"]) {
        const CatalogueObject& star = Resolved("HIP " + std::to_string(feature["id"].get<int>()));
        double ra = feature["geometry"]["coordinates"][0].get<double>();
        // The right ascension is stored as a longitude from −180 to 180, so −90 becomes 270. The
        // separation comes out the same either way; this only brings the value to the usual 0 to
        // 360.
        if (ra < 0) ra += 360.0;
        const double dec = feature["geometry"]["coordinates"][1].get<double>();
        EXPECT_LT(SeparationArcsec(star.raDeg, star.decDeg, ra, dec), 0.1) << feature["id"];
        EXPECT_DOUBLE_EQ(*star.magnitude, feature["properties"]["mag"].get<double>()) << feature["id"];
        ++compared;
    }
    EXPECT_GE(compared, 25);
}

// A row of the FK5 navigational stars: its Bayer designation ("alAnd",
// "th-1Eri") as it is typed to the lookup, its J2000 place and motion.
struct Fk5Star {
    std::string designation;
    double raDeg;
    double decDeg;
    // Seconds of time in the coordinate itself, not arcseconds along the sky, so no cosine of the
    // declination is applied when the motion is added.
    double pmRaSecondsPerCentury;
    double pmDecArcsecPerCentury;
};

// FK5's alpha Centauri is the pair's centre of light, some 7 arcseconds
// from alpha1 Cen, the star the lookup takes; it is not compared.
constexpr const char* kPairCentre = "alpha Cen";

std::vector<Fk5Star> ReadFk5Stars() {
    // The rows' two-letter Greek abbreviations, as words.
    const std::map<std::string, std::string> greek{
        {"al", "alpha"}, {"be", "beta"},  {"ga", "gamma"}, {"de", "delta"}, {"ep", "epsilon"}, {"ze", "zeta"},
        {"et", "eta"},   {"th", "theta"}, {"io", "iota"},  {"ka", "kappa"}, {"la", "lambda"},  {"si", "sigma"},
    };
    std::ifstream in(Fixture("fk5-stars.cat"));
    std::vector<Fk5Star> stars;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        // The degrees of declination are read as text so that the minus of "-00" survives for the
        // sign taken below.
        std::string epoch, decDegrees, name;
        double h, m, s, dm, ds, pmRa, pmDec;
        row >> epoch >> h >> m >> s >> decDegrees >> dm >> ds >> pmRa >> pmDec;
        std::string rv, parallax, magnitude;
        // The columns before the name are read only to step over them.
        row >> rv >> parallax >> magnitude >> name;
        const double sign = decDegrees.front() == '-' ? -1.0 : 1.0;
        const double dec = sign * (std::abs(std::stod(decDegrees)) + dm / 60.0 + ds / 3600.0);
        // An abbreviation that is not in the map throws here, so a new row with another Greek
        // letter stops the test instead of being passed over.
        std::string designation = greek.at(name.substr(0, 2));
        std::size_t at = 2;
        // A dash introduces a component number of one digit: "th-1Eri" gives "theta1 Eri", while
        // "alAnd" gives "alpha And". The last three letters are the constellation.
        if (name[at] == '-') {
            designation += name.substr(at + 1, 1);
            at += 2;
        }
        designation += " " + name.substr(at, 3);
        if (designation == kPairCentre) continue;
        stars.push_back({designation, (h + m / 60.0 + s / 3600.0) * 15.0, dec, pmRa, pmDec});
    }
    return stars;
}

TEST(StarPlaces, MatchTheFk5NavigationalStarsWithinOneAndAHalfArcseconds) {
    const std::vector<Fk5Star> reference = ReadFk5Stars();
    // The count is taken after the pair's centre is left out. It also catches a fixture that could
    // not be read, which would leave the loop below with nothing to do.
    ASSERT_EQ(reference.size(), 59u);
    for (const Fk5Star& fk5 : reference) {
        const CatalogueObject& star = Resolved(fk5.designation);
        EXPECT_LT(SeparationArcsec(star.raDeg, star.decDeg, fk5.raDeg, fk5.decDeg), 1.5) << fk5.designation;
    }
}

TEST(StarMotion, CarriesStarsAlongTheFk5MotionsWithinOneAndAHalfArcseconds) {
    // Over 25 years the FK5 motion moves Arcturus some 57 arcseconds.
    constexpr double kYears = 25.0;
    constexpr double kArcsecPerSecondOfTime = 15.0;
    for (const Fk5Star& fk5 : ReadFk5Stars()) {
        const CatalogueObject& star = Resolved(fk5.designation);
        const SkyPlace moved = PlaceAtEpoch(star, kCatalogueEpoch + kYears);
        // One second of time per century is 15 arcseconds per century, or 3.75 arcseconds over 25
        // years. The tolerance has to cover both the difference between the starting places and
        // that between the motions.
        const double ra = fk5.raDeg + fk5.pmRaSecondsPerCentury * kArcsecPerSecondOfTime / kArcsecPerDeg * kYears / 100;
        const double dec = fk5.decDeg + fk5.pmDecArcsecPerCentury / kArcsecPerDeg * kYears / 100;
        EXPECT_LT(SeparationArcsec(moved.raDeg, moved.decDeg, ra, dec), 1.5) << fk5.designation;
    }
    const CatalogueObject& arcturus = Resolved("Arcturus");
    // The epoch is passed as a year, not as the years elapsed. 57 arcseconds in 25 years is about
    // 2.28 a year.
    const SkyPlace in2025 = PlaceAtEpoch(arcturus, 2025.0);
    EXPECT_NEAR(SeparationArcsec(arcturus.raDeg, arcturus.decDeg, in2025.raDeg, in2025.decDeg), 57.0, 0.5);
}

TEST(Constellations, ComeFromTheBoundaryTableAt1875) {
    const BoundaryTable boundaries = LoadBoundaryTable(std::string(ORRIVANE_DATA_DIR) + "/Constell.dat");
    ASSERT_TRUE(boundaries.loaded);
    // Polaris and sigma Oct lie close to the poles, where precession changes right ascension most,
    // so they test the step back to 1875 hardest.
    const struct {
        const char* name;
        const char* constellation;
    } cases[] = {{"M31", "And"},       {"Vega", "Lyr"},      {"M42", "Ori"},  {"Polaris", "UMi"},
                 {"alpha Cen", "Cen"}, {"sigma Oct", "Oct"}, {"M 45", "Tau"}, {"NGC 7000", "Cyg"}};
    for (const auto& c : cases) {
        const CatalogueObject& object = Resolved(c.name);
        // The J2000 place is passed as it stands; bringing it to the boundaries' epoch is left to
        // ConstellationOf.
        EXPECT_EQ(ConstellationOf(boundaries, object.raDeg, object.decDeg), c.constellation) << c.name;
    }
}

}  // namespace
}  // namespace orrivane::catalogue
