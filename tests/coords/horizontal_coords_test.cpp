#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "coords/horizontal_coords.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/packed_dms.hpp"

namespace orrivane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The worked site and target: latitude 53.45289 and declination 56.28,
// both packed, at hour angles east and west of the meridian.
class WorkedTarget : public ::testing::Test {
protected:
    const double latitudeDeg = UnpackDms(53.45289).decimal;
    const double decRad = UnpackDms(56.28).decimal / kRunDegreesPerRadian;
};

struct WorkedCase {
    double hourAngleDeg;
    const char* hourAngleText;
    double azimuthDeg;
    const char* azimuthText;
};

TEST_F(WorkedTarget, ObserverFieldsAtEachHourAngle) {
    // +30 and -330 degrees are the same direction; only the hour-angle field tells them apart.
    const WorkedCase cases[] = {
        {30.0, " 2", 291.166344, " 291.0959"},
        {-30.0, "-2", 68.833656, " 68.50011"},
        {-330.0, "-22", 291.166344, " 291.0959"},
    };
    EXPECT_NEAR(latitudeDeg, 53.758028, 5e-7);
    for (const auto& c : cases) {
        const double cosZenith = CosZenith(latitudeDeg, decRad, c.hourAngleDeg);
        const double airMass = AirMass(cosZenith);
        const ZenithAngles zenith = ZenithAngle(cosZenith);
        const double azimuth = Azimuth(latitudeDeg, decRad, zenith.zenithRad, c.hourAngleDeg);

        EXPECT_EQ(HourAngleFieldText(c.hourAngleDeg), c.hourAngleText);
        EXPECT_NEAR(cosZenith, 0.95512799, 5e-9) << c.hourAngleDeg;
        EXPECT_NEAR(airMass, 1.04688832, 5e-9) << c.hourAngleDeg;
        EXPECT_EQ(AirMassFieldText(airMass), " 1.0468");
        EXPECT_NEAR(zenith.zenithRad * kRunDegreesPerRadian, 17.229112, 5e-7);
        EXPECT_NEAR(zenith.apparentZenithRad * kRunDegreesPerRadian, 17.223909, 5e-7);
        EXPECT_NEAR(PackDms(zenith.apparentZenithRad * kRunDegreesPerRadian), 17.1326065f, 1e-6f);
        EXPECT_EQ(ZenithAngleFieldText(zenith.apparentZenithRad), " 17.13260");
        EXPECT_NEAR(azimuth * kRunDegreesPerRadian, c.azimuthDeg, 5e-7) << c.hourAngleDeg;
        EXPECT_EQ(AzimuthFieldText(azimuth), c.azimuthText) << c.hourAngleDeg;
    }
}

struct HourAngleCase {
    double lstHours;
    double raHours;
    double hourAngleDeg;
};

TEST(HourAngleDeg, SiderealTimeLessRightAscensionNotReduced) {
    const HourAngleCase cases[] = {
        {14.0, 12.0, 30.0}, {10.0, 12.0, -30.0}, {1.0, 23.0, -330.0}, {23.5, 0.5, 345.0}, {6.0, 6.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(HourAngleDeg(c.lstHours, c.raHours * 15 / kRunDegreesPerRadian), c.hourAngleDeg, 1e-12)
            << c.lstHours << " " << c.raHours;
    }
}

TEST_F(WorkedTarget, BelowTheHorizonZenithOver90AndNegativeAirMass) {
    const double cosZenith = CosZenith(latitudeDeg, -decRad, 180.0);
    ASSERT_LT(cosZenith, 0);
    const ZenithAngles zenith = ZenithAngle(cosZenith);
    EXPECT_GT(zenith.zenithRad * kRunDegreesPerRadian, 90.0);
    // Below the horizon the tangent is negative and refraction makes the angle grow.
    EXPECT_GT(zenith.apparentZenithRad, zenith.zenithRad);
    EXPECT_LT(AirMass(cosZenith), 0);
    EXPECT_EQ(AirMassFieldText(AirMass(cosZenith)).substr(0, 1), "-");
}

struct RefractionBandCase {
    double zenithDeg;
    bool corrected;
};

// Within about 0.57 degrees of the horizon (|tan z| > 100) the zenith angle is
// shown uncorrected; just outside that band the correction is applied.
TEST(ZenithAngle, RefractionIsLeftOutNearTheHorizon) {
    const RefractionBandCase cases[] = {
        {89.4, true}, {89.45, false}, {89.5, false}, {90.5, false}, {90.55, false}, {90.6, true}, {45.0, true},
    };
    for (const auto& c : cases) {
        const ZenithAngles zenith = ZenithAngle(std::cos(c.zenithDeg / kRunDegreesPerRadian));
        EXPECT_EQ(zenith.apparentZenithRad != zenith.zenithRad, c.corrected) << c.zenithDeg;
    }
}

struct AirMassTextCase {
    double airMass;
    const char* text;
};

TEST(AirMassFieldText, CutNotRoundedAndNoneWithoutFiniteValue) {
    const AirMassTextCase cases[] = {
        {1.04688832, " 1.0468"},
        {12.1329, " 12.132"},
        {1.0, " 1"},
        {-3.75, "-3.75"},
        {kInfinity, " none"},
        {-kInfinity, " none"},
        {std::numeric_limits<double>::quiet_NaN(), " none"},
    };
    for (const auto& c : cases) EXPECT_EQ(AirMassFieldText(c.airMass), c.text) << c.airMass;
}

// Exactly on the horizon the secant has no value: there is no finite air
// mass, and the field says so instead of showing NaN or "inf".
TEST(AirMass, OnTheHorizonThereIsNoFiniteAirMass) {
    EXPECT_EQ(AirMass(0.0), kInfinity);
    EXPECT_EQ(AirMass(-0.0), kInfinity);
    EXPECT_EQ(AirMassFieldText(AirMass(0.0)), " none");
    EXPECT_EQ(ZenithAngleFieldText(ZenithAngle(0.0).apparentZenithRad), " 90");
}

TEST(AirMass, HugeButFiniteNearTheHorizonShowsItsNumber) {
    EXPECT_EQ(AirMassFieldText(AirMass(0.001)), "-807748");
    // -8.0830000004501e+26: the 15-digit text cut to 7 characters.
    EXPECT_EQ(AirMassFieldText(AirMass(1e-10)), "-8.0830");
    // So close to the horizon that the cube of the secant overflows.
    EXPECT_EQ(AirMass(1e-200), -kInfinity);
    EXPECT_EQ(AirMassFieldText(AirMass(1e-200)), " none");
}

// At latitude 41 a target at declination 41 on the meridian has a cosine of
// the zenith angle that rounds a hair above 1; it is taken as 1, the target
// is at the zenith, and it gets azimuth 0.
TEST(CosZenith, TargetAtTheZenith) {
    const double decRad = 41.0 / kRunDegreesPerRadian;
    const double cosZenith = CosZenith(41.0, decRad, 0.0);
    EXPECT_EQ(cosZenith, 1.0);
    EXPECT_EQ(AirMass(cosZenith), 1.0);
    const ZenithAngles zenith = ZenithAngle(cosZenith);
    EXPECT_EQ(zenith.zenithRad, 0.0);
    EXPECT_EQ(zenith.apparentZenithRad, 0.0);
    EXPECT_EQ(Azimuth(41.0, decRad, zenith.zenithRad, 0.0), 0.0);
    EXPECT_EQ(AirMassFieldText(AirMass(cosZenith)), " 1");
    EXPECT_EQ(ZenithAngleFieldText(zenith.apparentZenithRad), " 0");
    EXPECT_EQ(AzimuthFieldText(0.0), " 0");
}

TEST(CosZenith, StaysWithinPlusMinusOne) {
    for (int latitude = -90; latitude <= 90; ++latitude) {
        for (double hourAngle : {0.0, 180.0, -180.0, 360.0}) {
            for (double dec : {static_cast<double>(latitude), -static_cast<double>(latitude)}) {
                const double cosZenith = CosZenith(latitude, dec / kRunDegreesPerRadian, hourAngle);
                EXPECT_LE(std::fabs(cosZenith), 1.0) << latitude << " " << dec << " " << hourAngle;
            }
        }
    }
}

// On the meridian the azimuth quotient is +-1 in exact arithmetic and
// rounding puts it on either side; near the zenith it is rounding noise
// over a tiny divisor.  Every such azimuth is a number in range, 0 or a
// half turn on the meridian.
TEST(Azimuth, OnTheMeridianAndNearTheZenithStaysANumber) {
    for (int latitude = -89; latitude <= 89; ++latitude) {
        for (int dec = -89; dec <= 89; dec += 4) {
            const double decRad = dec / kRunDegreesPerRadian;
            const double zenithRad = ZenithAngle(CosZenith(latitude, decRad, 0.0)).zenithRad;
            const double azimuth = Azimuth(latitude, decRad, zenithRad, 0.0);
            ASSERT_TRUE(azimuth >= 0 && azimuth < 6.283185307) << latitude << " " << dec;
            if (dec > latitude + 1) {
                EXPECT_LT(azimuth, 1e-4) << latitude << " " << dec;
            } else if (dec < latitude - 1) {
                EXPECT_NEAR(azimuth, 3.1415926535, 1e-4) << latitude << " " << dec;
            }
            EXPECT_NE(AzimuthFieldText(azimuth).find_first_of("0123456789"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace orrivane
