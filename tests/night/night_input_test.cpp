// Reading a night request: refusals that name the field, the clock, zones
// and the night a local time belongs to.
#include <gtest/gtest.h>

#include <functional>

#include "night/night_input.hpp"
#include "night/plan_night.hpp"
#include "palomar_request.hpp"
#include "support/machine_zone.hpp"

namespace orrivane::night {
namespace {

// 2024-03-05 21:05:34 UTC, the present instant for a date of 0 without a fixed clock.
constexpr std::time_t kNow = 1709672734;

struct BadInput {
    const char* what;
    std::function<void(NightRequest&)> change;
    const char* field;
};

TEST(ReadNightInput, RefusalsNameTheField) {
    const BadInput cases[] = {
        {"latitude beyond 90", [](NightRequest& r) { r.latitude = "90.01"; }, "latitude"},
        {"latitude beyond -90", [](NightRequest& r) { r.latitude = "-91"; }, "latitude"},
        {"unknown zone", [](NightRequest& r) { r.tzName = "Mars/Olympus_Mons"; }, "tz"},
        {"step under a minute", [](NightRequest& r) { r.stepMinutes = 0.5; }, "step"},
        {"step over two hours", [](NightRequest& r) { r.stepMinutes = 121; }, "step"},
        {"year before 1900", [](NightRequest& r) { r.date = "1899.1231"; }, "date"},
        {"year after 2100", [](NightRequest& r) { r.date = "2101.0101"; }, "date"},
        {"February 30", [](NightRequest& r) { r.date = "2024.023"; }, "date"},
        {"hour 24", [](NightRequest& r) { r.time = "24.0001"; }, "time"},
        {"spring gap",
         [](NightRequest& r) {
             r.tzName = "Europe/Madrid";
             r.date = "2024.0331";
             r.time = "2.3";
         },
         "time"},
        {"bad clock",
         [](NightRequest& r) {
             r.date = "0";
             r.clock = "2024-03-05 21:05:34";
         },
         "clock"},
        {"clock on February 30",
         [](NightRequest& r) {
             r.date = "0";
             r.clock = "02-30-2024 21:05:34";
         },
         "clock"},
        {"clock year out of range",
         [](NightRequest& r) {
             r.date = "0";
             r.clock = "03-05-2150 21:05:34";
         },
         "clock"},
        {"declination beyond 90", [](NightRequest& r) { r.targets[0].dec = "91"; }, "dec"},
        {"right ascension 24h", [](NightRequest& r) { r.targets[0].ra = "24"; }, "ra"},
        {"row of a targets file",
         [](NightRequest& r) {
             r.targetsFromFile = true;
             r.targets[0].dec = "-95";
         },
         "targets"},
        {"height", [](NightRequest& r) { r.heightM = 20000; }, "height"},
        {"altitude limit", [](NightRequest& r) { r.minAltitudeDeg = 91; }, "min-altitude"},
        {"zone beyond 15 h", [](NightRequest& r) { r.zone = "16"; }, "zone"},
        {"packed value too large", [](NightRequest& r) { r.longitude = "1e9"; }, "longitude"},
    };
    for (const BadInput& c : cases) {
        NightRequest request = PalomarRequest();
        c.change(request);
        try {
            ReadNightInput(request, kNow);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const NightInputError& e) {
            EXPECT_EQ(e.field(), c.field) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("--" + std::string(c.field)), std::string::npos) << e.what();
        }
    }
}

TEST(ReadNightInput, AutumnOverlapTakesTheEarlierOffset) {
    NightRequest request = PalomarRequest();
    request.tzName = "Europe/Madrid";
    request.date = "2024.1027";
    request.time = "2.3";
    // 02:30 occurs first at +02:00 (00:30 UTC), then at +01:00.
    const NightInput input = ReadNightInput(request, kNow);
    EXPECT_EQ(UtcText(input.observationJd), "2024-10-27T00:30:00Z");
    EXPECT_EQ(LocalText(input.zone, input.observationJd), "2024-10-27T02:30:00+02:00");
}

TEST(ReadNightInput, DateZeroTakesTheFixedClockAsSiteLocalTime) {
    NightRequest request = PalomarRequest();
    request.date = "0";
    request.clock = "03-05-2024 21:05:34";
    EXPECT_EQ(UtcText(ReadNightInput(request, kNow).observationJd), "2024-03-06T05:05:34Z");
}

// Without a fixed clock a date of 0 takes the machine's clock as it reads,
// its date and time of day in the machine's own zone, as the site's local
// time; the machine's zone never moves it into the site's zone.
TEST(ReadNightInput, DateZeroTakesTheMachinesClockReadingAsSiteLocalTime) {
    const struct {
        const char* machineZone;
        std::function<void(NightRequest&)> site;
        const char* utc;  // the observation instant
    } cases[] = {
        // the machine reads 2024-03-05 21:05:34; the site is 8 h west
        {"UTC", [](NightRequest&) {}, "2024-03-06T05:05:34Z"},
        // the machine reads 2024-03-06 06:05:34 (+09:00); the site keeps Pacific standard time
        {"Asia/Tokyo", [](NightRequest& r) { r.tzName = "America/Los_Angeles"; }, "2024-03-06T14:05:34Z"},
        // the machine reads 2024-03-05 16:05:34 (-05:00); the site is 5.5 h east
        {"America/New_York", [](NightRequest& r) { r.zone = "-5.5"; }, "2024-03-05T10:35:34Z"},
    };
    for (const auto& c : cases) {
        const MachineZone machine(c.machineZone);
        NightRequest request = PalomarRequest();
        request.date = "0";
        c.site(request);
        EXPECT_EQ(UtcText(ReadNightInput(request, kNow).observationJd), c.utc) << c.machineZone;
    }
}

TEST(ReadNightInput, DateZeroKeepsATypedTimeOnTheMachinesDate) {
    const MachineZone machine("Asia/Tokyo");  // the machine reads 2024-03-06 06:05:34
    NightRequest request = PalomarRequest("0", "22");
    request.timeTyped = true;
    const NightInput input = ReadNightInput(request, kNow);
    EXPECT_EQ(LocalText(input.zone, input.observationJd), "2024-03-06T22:00:00-08:00");
}

TEST(ReadNightInput, FieldTextsAreReadAsPacked) {
    NightRequest request = PalomarRequest();
    request.zone = "-5.5";  // not rounded
    const NightInput input = ReadNightInput(request, kNow);
    EXPECT_NEAR(input.site.longitudeWestDeg, 116.0 + 51.0 / 60.0 + 54.0 / 3600.0, 1e-9);
    EXPECT_NEAR(input.site.latitudeDeg, 33.0 + 21.0 / 60.0 + 23.0 / 3600.0, 1e-9);
    EXPECT_EQ(ZoneName(input.zone), "UTC+05:30");
    EXPECT_EQ(UtcText(input.observationJd), "2024-03-05T16:30:00Z");
}

TEST(ZoneTexts, NamesAndOffsetsInForce) {
    EXPECT_EQ(ZoneName(FixedZone(8)), "UTC-08:00");
    EXPECT_EQ(ZoneName(FixedZone(-9.5)), "UTC+09:30");
    EXPECT_EQ(ZoneName(FixedZone(0)), "UTC+00:00");
    EXPECT_EQ(ZoneName(FixedZone(44.5 / 60.0)), "UTC-00:44:30");  // Liberia's offset until 1972
    const SiteZone madrid = NamedZone("Europe/Madrid");
    EXPECT_EQ(ZoneName(madrid), "Europe/Madrid");
    // The same wall-clock evening either side of the spring change.
    EXPECT_EQ(LocalText(madrid, JdOfUnix(1711832400.0)), "2024-03-30T22:00:00+01:00");
    EXPECT_EQ(LocalText(madrid, JdOfUnix(1711918800.0)), "2024-03-31T23:00:00+02:00");
    EXPECT_EQ(UtcText(JdOfUnix(1711832400.4)), "2024-03-30T21:00:00Z");
}

}  // namespace
}  // namespace orrivane::night
