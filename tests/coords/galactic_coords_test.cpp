#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "coords/galactic_coords.hpp"
#include "coords/precession.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/packed_dms.hpp"

namespace orrivane {
namespace {

// A worked value that is not known.
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// Galactic coordinates of a target typed in packed hours and degrees at
// epoch, carried to 2000.0 first as the calculation run does.
GalacticPosition TypedTargetAt(double packedRa, double packedDec, double epoch) {
    const double raRad = UnpackDms(packedRa).decimal * 15 / kRunDegreesPerRadian;
    const double decRad = UnpackDms(packedDec).decimal / kRunDegreesPerRadian;
    const RaDec at2000 = Precess(epoch, raRad, decRad, 2000.0);
    return GalacticCoords(at2000.raRad, at2000.decRad);
}

struct GalacticCase {
    double packedRa;
    double packedDec;
    double epoch;
    double longitudeDeg;  // kUnknown where only the field texts are known
    double latitudeDeg;
    const char* longitudeText;
    const char* latitudeText;
};

TEST(GalacticCoords, WorkedTargetsAndTheirFields) {
    const GalacticCase cases[] = {
        {12.34, 56.28, 2000.0, 127.69771, 60.50894, " 127.4151", " 60.30322"},
        // A southern latitude comes back negative.
        {5.3532, -5.2328, 2000.0, 209.08894, -19.22967, " 209.0520", "-19.13468"},
        {0.0, 0.0, 2000.0, 96.53899, -60.22747, " 96.32203", "-60.13389"},
        // Typed at 1950.0, precessed to 2000.0 first; only the field texts are known.
        {12.34, 56.28, 1950.0, kUnknown, kUnknown, " 127.0712", " 60.49174"},
        // Near the galactic centre: just above 0, not just below 360.
        {17.45372, -28.5610, 2000.0, 0.04546, -0.08453, " .0243659", "-.0504309"},
    };
    for (const auto& c : cases) {
        const GalacticPosition g = TypedTargetAt(c.packedRa, c.packedDec, c.epoch);
        if (!std::isnan(c.longitudeDeg)) {
            EXPECT_NEAR(g.longitudeRad * kRunDegreesPerRadian, c.longitudeDeg, 5e-6) << c.packedRa << " " << c.epoch;
            EXPECT_NEAR(g.latitudeRad * kRunDegreesPerRadian, c.latitudeDeg, 5e-6) << c.packedRa << " " << c.epoch;
        }
        EXPECT_EQ(GalacticLongitudeFieldText(g.longitudeRad), c.longitudeText) << c.packedRa << " " << c.epoch;
        EXPECT_EQ(GalacticLatitudeFieldText(g.latitudeRad), c.latitudeText) << c.packedRa << " " << c.epoch;
    }
}

TEST(GalacticCoords, WorkedTargetToTheBit) {
    const GalacticPosition g = TypedTargetAt(12.34, 56.28, 2000.0);
    EXPECT_EQ(g.longitudeRad, 2.2287455247073664);
    EXPECT_EQ(g.latitudeRad, 1.0560802445979114);
}

TEST(GalacticFieldText, LongitudeShowsDoubleDigitsLatitudeSingle) {
    // The packed longitude is written from its double-held value, the packed
    // latitude from its single-precision value.
    EXPECT_EQ(GalacticLongitudeFieldText(UnpackDms(127.41517639160156).decimal / kRunDegreesPerRadian), " 127.4151");
    EXPECT_EQ(GalacticLatitudeFieldText(UnpackDms(60.303218841552734).decimal / kRunDegreesPerRadian), " 60.30322");
}

struct PlaneCase {
    double raRad;
    double decRad;
    double longitudeRad;
};

// Directions found so that the turned vector has x exactly 0: 90 or 270
// degrees of longitude, the quarter or three-quarter turn of AngleFromXY.
TEST(GalacticCoords, LongitudeOnThePlaneXZero) {
    const PlaneCase cases[] = {
        {3.5, 0.6388597507943891, kAngleFromXYHalfTurn / 2},
        {0.25, -0.5104311675650244, kAngleFromXYHalfTurn + kAngleFromXYHalfTurn / 2},
    };
    for (const auto& c : cases) {
        const GalacticPosition g = GalacticCoords(c.raRad, c.decRad);
        EXPECT_EQ(g.longitudeRad, c.longitudeRad) << c.raRad;
        EXPECT_TRUE(std::isfinite(g.latitudeRad)) << c.raRad;
    }
}

// A direction found so that both plane components are exactly 0: the south
// galactic pole.  The latitude is minus a quarter turn (to rounding), the
// longitude what AngleFromXY gives for (0, 0).
TEST(GalacticCoords, AtTheSouthGalacticPole) {
    const GalacticPosition g = GalacticCoords(0.22252940196576682, -0.47356599860402976);
    EXPECT_EQ(g.longitudeRad, 0.0);
    EXPECT_NEAR(g.latitudeRad, -kAngleFromXYHalfTurn / 2, 1e-15);
    EXPECT_EQ(GalacticLongitudeFieldText(g.longitudeRad), " 0");
    EXPECT_EQ(GalacticLatitudeFieldText(g.latitudeRad), "-90");
}

// The direction at right angles to the first two rows of the turn, within
// rounding of the north galactic pole.
TEST(GalacticCoords, NearTheNorthGalacticPole) {
    const GalacticPosition g = GalacticCoords(3.3641220555555598, 0.47356599860402976);
    EXPECT_NEAR(g.latitudeRad, kAngleFromXYHalfTurn / 2, 1e-12);
    EXPECT_TRUE(g.longitudeRad >= 0 && g.longitudeRad < 2 * kAngleFromXYHalfTurn);
    EXPECT_EQ(GalacticLatitudeFieldText(g.latitudeRad), " 90");
}

}  // namespace
}  // namespace orrivane
