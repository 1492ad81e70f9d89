#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "sun/sun_position.hpp"
#include "sun/twilight.hpp"
#include "time/julian_date.hpp"

namespace orrivane {
namespace {

// The main window's default site (longitude 122.50514 west, latitude
// 53.45289 north, both packed), time zone 8 and twilight at -10 degrees.
class DefaultSite : public ::testing::Test {
protected:
    static constexpr std::int16_t kZone = 8;
    const double longitude = UnpackDms(122.50514).decimal;
    const double latitude = UnpackDms(53.45289).decimal;
    const double twilightAltitude = -10;

    // 0h local time at the start of the UT date, as the run makes it.
    static double LocalMidnight(std::int16_t year, std::int16_t month, std::int16_t day) {
        return JulianDateValue(year, month, day, kZone, 0, 0.0f);
    }
};

TEST_F(DefaultSite, MidsummerEveningRolledIntoJune22) {
    // Local 2000 June 21 at 22h is June 22 at 6h UT.
    const double jdMidnight = LocalMidnight(2000, 6, 22);
    EXPECT_EQ(jdMidnight, 2451717.8333333335);
    const float sunRa = SunRightAscension(2451717.75);
    const float sunDec = SunDeclination(2451717.75);
    EXPECT_EQ(BlankLedTextSingle(sunRa), " 6.04053");
    EXPECT_EQ(BlankLedTextSingle(sunDec), " 23.25468");

    const float dusk = DuskTime(longitude, latitude, twilightAltitude, jdMidnight, sunRa, sunDec);
    const float dawn = DawnTime(longitude, latitude, twilightAltitude, jdMidnight, sunRa, sunDec);
    EXPECT_NEAR(UnpackDmsValue(static_cast<double>(dusk)), 22.585205, 2e-6);
    EXPECT_EQ(BlankLedTextSingle(dusk), " 22.35067");
    EXPECT_EQ(TwilightFieldText(dusk), " 22.3506");
    EXPECT_NEAR(UnpackDmsValue(static_cast<double>(dawn)), 1.821533, 2e-6);
    EXPECT_EQ(BlankLedTextSingle(dawn), " 1.491752");
    EXPECT_EQ(TwilightFieldText(dawn), " 1.49175");
}

TEST_F(DefaultSite, MidsummerMorningWithoutRollOver) {
    // Local 2000 June 21 at 10h is June 21 at 18h UT: the evening of June 20
    // and the morning of June 21.
    const double jdMidnight = LocalMidnight(2000, 6, 21);
    const float sunRa = SunRightAscension(2451717.25);
    const float sunDec = SunDeclination(2451717.25);
    EXPECT_EQ(BlankLedTextSingle(DuskTime(longitude, latitude, twilightAltitude, jdMidnight, sunRa, sunDec)),
              " 22.37133");
    EXPECT_EQ(BlankLedTextSingle(DawnTime(longitude, latitude, twilightAltitude, jdMidnight, sunRa, sunDec)),
              " 1.505244");
}

struct FarNorthCase {
    std::int16_t month;
    std::int16_t utDay;
    double sunJd;
    double twilightAltitude;
    const char* dusk;
    const char* dawn;
};

// At latitude 70 the sun may not cross the twilight altitude inside a
// window; the search then closes in on one end and stops 7.91 seconds
// inside it.
TEST_F(DefaultSite, FarNorthAndTheSunThatNeverCrosses) {
    const FarNorthCase cases[] = {
        // June: the sun never sinks to -10 degrees.
        {6, 22, 2451717.75, -10, " 24.59521", " .0007910156"},
        // December: already below at 16h, and up to -10 degrees by 8h 45m.
        {12, 22, 2451900.75, -10, " 16.00079", " 8.455361"},
        // December: the sun never rises to the horizon.
        {12, 22, 2451900.75, 0, " 16.00079", " 8.595209"},
    };
    for (const auto& c : cases) {
        const double jdMidnight = LocalMidnight(2000, c.month, c.utDay);
        const float sunRa = SunRightAscension(c.sunJd);
        const float sunDec = SunDeclination(c.sunJd);
        EXPECT_EQ(BlankLedTextSingle(DuskTime(longitude, 70, c.twilightAltitude, jdMidnight, sunRa, sunDec)), c.dusk)
            << c.month << " " << c.twilightAltitude;
        EXPECT_EQ(BlankLedTextSingle(DawnTime(longitude, 70, c.twilightAltitude, jdMidnight, sunRa, sunDec)), c.dawn)
            << c.month << " " << c.twilightAltitude;
    }
}

struct NeverCrossesCase {
    bool dusk;
    double latitude;
    double sunDecDeg;
    double hours;
    const char* packedText;
};

// The four ends a search can close in on, with the sun held where it never
// crosses: each result lies 7.91 seconds inside its window.
TEST_F(DefaultSite, EndsOfTheWindows) {
    const NeverCrossesCase cases[] = {
        {true, 70, 23.25468, 24.997803, " 24.59521"},     // dusk, sun above all through the window
        {true, 70, -23.25468, 16.002197, " 16.00079"},    // dusk, sun below all through the window
        {false, 70, -23.25468, 8.997803, " 8.595209"},    // dawn, sun below all through the window
        {false, 70, 23.25468, 0.002197, " .0007910156"},  // dawn, sun above all through the window
    };
    const double jdMidnight = LocalMidnight(2000, 6, 22);
    for (const auto& c : cases) {
        const float sunDec = PackDms(c.sunDecDeg);
        const float t = c.dusk ? DuskTime(longitude, c.latitude, 0, jdMidnight, 6.0f, sunDec)
                               : DawnTime(longitude, c.latitude, 0, jdMidnight, 6.0f, sunDec);
        EXPECT_NEAR(UnpackDmsValue(static_cast<double>(t)), c.hours, 2e-6) << c.dusk << " " << c.sunDecDeg;
        EXPECT_EQ(BlankLedTextSingle(t), c.packedText) << c.dusk << " " << c.sunDecDeg;
    }
}

// Dusk and dawn searched side by side give the bits of each search alone:
// crossings found, windows without one, both hemispheres, sites on either
// side of the date line and a window across 0h UT.
TEST(DuskAndDawnTimes, TheBitsOfEachSearchAlone) {
    struct Site {
        double longitude;
        double latitude;
        double twilightAltitude;
        std::int16_t zone;
    };
    const Site sites[] = {
        {122.84, 53.75, -10, 8}, {-151.2, -33.9, -18, -10}, {0, 70, 0, 0},
        {179.9, 89, -6, 12},     {-0.1, -66.5, -0.83, 0},   {75.5, 0, -12, 5},
    };
    for (const Site& site : sites) {
        for (std::int16_t month = 1; month <= 12; month += 2) {
            std::int16_t day = 15;
            const double jdMidnight = JulianDateValue(2024, month, day, site.zone, 0, 0.0f);
            const double sunJd = jdMidnight + 0.9;
            const float sunRa = SunRightAscension(sunJd);
            const float sunDec = SunDeclination(sunJd);
            const TwilightTimes both =
                DuskAndDawnTimes(site.longitude, site.latitude, site.twilightAltitude, jdMidnight, sunRa, sunDec);
            const float dusk =
                DuskTime(site.longitude, site.latitude, site.twilightAltitude, jdMidnight, sunRa, sunDec);
            const float dawn =
                DawnTime(site.longitude, site.latitude, site.twilightAltitude, jdMidnight, sunRa, sunDec);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(both.dusk.time), std::bit_cast<std::uint32_t>(dusk))
                << site.latitude << " " << month;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(both.dawn.time), std::bit_cast<std::uint32_t>(dawn))
                << site.latitude << " " << month;
        }
    }
}

// The spans the searches run over.
TEST(TwilightSpan, NineHours) {
    const TwilightSpan dusk = DuskSpan();
    const TwilightSpan dawn = DawnSpan();
    EXPECT_NEAR(dusk.startHours, 16, 1e-9);
    EXPECT_EQ(dusk.endHours, 25);
    EXPECT_EQ(dawn.startHours, 0);
    EXPECT_EQ(dawn.endHours, 9);
}

// Each search tells whether it found a crossing, and which end it closed in
// on when it found none: the four ends above, and the midsummer night at
// the default site, where both searches cross.
TEST_F(DefaultSite, EachSearchTellsWhetherItFoundACrossing) {
    const double jdMidnight = LocalMidnight(2000, 6, 22);
    struct Case {
        double sunDecDeg;
        TwilightCrossing dusk;
        TwilightCrossing dawn;
    };
    const Case never[] = {
        // The sun above all through both windows: dusk closes on its end, dawn on its start.
        {23.25468, TwilightCrossing::kNoneToEnd, TwilightCrossing::kNoneToStart},
        // Below all through both: dusk closes on its start, dawn on its end.
        {-23.25468, TwilightCrossing::kNoneToStart, TwilightCrossing::kNoneToEnd},
    };
    for (const Case& c : never) {
        const TwilightTimes times = DuskAndDawnTimes(longitude, 70, 0, jdMidnight, 6.0f, PackDms(c.sunDecDeg));
        EXPECT_EQ(times.dusk.crossing, c.dusk) << c.sunDecDeg;
        EXPECT_EQ(times.dawn.crossing, c.dawn) << c.sunDecDeg;
    }

    const TwilightTimes times =
        DuskAndDawnTimes(longitude, latitude, twilightAltitude, jdMidnight, 6.04053f, 23.25468f);
    EXPECT_EQ(times.dusk.crossing, TwilightCrossing::kFound);
    EXPECT_EQ(times.dawn.crossing, TwilightCrossing::kFound);
}

// A search whose midpoints all lie on one side of the altitude, while the
// sun stands on the other side at one end of the window, closes in on an
// end all the same; the sun is not on one side throughout, so that is not
// a window without a crossing: time zone -6 at the default site, with the
// sun on the equator and the twilight at the horizon.
TEST_F(DefaultSite, ASunOnBothSidesIsNotAWindowWithout) {
    std::int16_t day = 22;
    const double jdMidnight = JulianDateValue(2000, 6, day, -6, 0, 0.0f);
    const TwilightTimes times = DuskAndDawnTimes(longitude, latitude, 0, jdMidnight, 6.04053f, 0.0f);
    EXPECT_NEAR(UnpackDmsValue(static_cast<double>(times.dusk.time)), 24.997803, 2e-6);
    EXPECT_EQ(times.dusk.crossing, TwilightCrossing::kFound);
    EXPECT_NEAR(UnpackDmsValue(static_cast<double>(times.dawn.time)), 0.002197, 2e-6);
    EXPECT_EQ(times.dawn.crossing, TwilightCrossing::kFound);
}

TEST(TwilightFieldText, CutToEightNotWrapped) {
    // A dusk after local midnight stays above 24: 24h 30m packs as 24.3.
    EXPECT_EQ(TwilightFieldText(PackDmsValue(24.5)), " 24.3");
    EXPECT_EQ(TwilightFieldText(22.35067f), " 22.3506");
    EXPECT_EQ(TwilightFieldText(0.0007910156f), " .000791");
}

TEST(DegToRad, UsesTheTwilightSearchFactor) {
    EXPECT_EQ(twilight::DegToRad(57.29577951), 1.0);
    EXPECT_EQ(twilight::DegToRad(0.0), 0.0);
    EXPECT_NE(twilight::DegToRad(180.0), 180.0 / 57.295779513086);
}

}  // namespace
}  // namespace orrivane
