// Reading a night request: refusals that name the input, the clock and the
// present instant, zones and the night a local time belongs to.
#include <gtest/gtest.h>

#include <functional>

#include "night/instant_text.hpp"
#include "night/internal/night_input.hpp"
#include "night/plan_night.hpp"
#include "palomar_request.hpp"
#include "support/machine_zone.hpp"
#include "support/test_clock.hpp"

namespace orrivane::night {
namespace {

// Palomar's request with the present instant kTestClockInstant.
NightRequest PalomarNow(const std::string& date = "2024.0305", const std::string& time = "22") {
    NightRequest request = PalomarRequest(date, time);
    request.presentInstant = kTestClockInstant;
    return request;
}

// The local text of an instant in a zone, with the offset in force then.
std::string LocalIn(const SiteZone& zone, double jd) {
    return LocalIsoText({jd, OffsetEastAt(zone, NearestUnixSecond(jd))});
}

std::string Utc(double jd) { return UtcIsoText({jd, 0}); }

struct BadInput {
    const char* what;
    std::function<void(NightRequest&)> change;
    NightInputKind input;
};

TEST(ReadNightInput, RefusalsNameTheInput) {
    using Kind = NightInputKind;
    const BadInput cases[] = {
        {"latitude beyond 90", [](NightRequest& r) { r.latitude = "90.01"; }, Kind::kLatitude},
        {"latitude beyond -90", [](NightRequest& r) { r.latitude = "-91"; }, Kind::kLatitude},
        {"unknown zone", [](NightRequest& r) { r.tzName = "Mars/Olympus_Mons"; }, Kind::kTz},
        {"step under a minute", [](NightRequest& r) { r.stepMinutes = 0.5; }, Kind::kStep},
        {"step over two hours", [](NightRequest& r) { r.stepMinutes = 121; }, Kind::kStep},
        {"year before 1900", [](NightRequest& r) { r.date = "1899.1231"; }, Kind::kDate},
        {"year after 2100", [](NightRequest& r) { r.date = "2101.0101"; }, Kind::kDate},
        {"February 30", [](NightRequest& r) { r.date = "2024.023"; }, Kind::kDate},
        {"hour 24", [](NightRequest& r) { r.time = "24.0001"; }, Kind::kTime},
        {"reading of February 30", [](NightRequest& r) { r.localReading = ClockReading{2024, 2, 30, 22, 0, 0}; },
         Kind::kDate},
        {"reading of minute 60", [](NightRequest& r) { r.localReading = ClockReading{2024, 3, 5, 22, 60, 0}; },
         Kind::kDate},
        {"reading after 2100", [](NightRequest& r) { r.localReading = ClockReading{2101, 1, 1, 0, 0, 0}; },
         Kind::kDate},
        {"spring gap",
         [](NightRequest& r) {
             r.tzName = "Europe/Madrid";
             r.date = "2024.0331";
             r.time = "2.3";
         },
         Kind::kTime},
        {"bad clock",
         [](NightRequest& r) {
             r.date = "0";
             r.clock = "2024-03-05 21:05:34";
         },
         Kind::kClock},
        {"clock on February 30",
         [](NightRequest& r) {
             r.date = "0";
             r.clock = "02-30-2024 21:05:34";
         },
         Kind::kClock},
        {"clock year out of range",
         [](NightRequest& r) {
             r.date = "0";
             r.clock = "03-05-2150 21:05:34";
         },
         Kind::kClock},
        {"declination beyond 90", [](NightRequest& r) { r.targets[0].dec = "91"; }, Kind::kDec},
        {"right ascension 24h", [](NightRequest& r) { r.targets[0].ra = "24"; }, Kind::kRa},
        {"row of a targets file",
         [](NightRequest& r) {
             r.targetsFromFile = true;
             r.targets[0].dec = "-95";
         },
         Kind::kTargets},
        {"more targets than a night takes", [](NightRequest& r) { r.targets.resize(kMaxTargets + 1, r.targets[0]); },
         Kind::kTargets},
        {"height", [](NightRequest& r) { r.heightM = 20000; }, Kind::kHeight},
        {"altitude limit", [](NightRequest& r) { r.minAltitudeDeg = 91; }, Kind::kMinAltitude},
        {"zone beyond 15 h", [](NightRequest& r) { r.zone = "16"; }, Kind::kZone},
        {"zone number beyond 15 h", [](NightRequest& r) { r.zoneHoursWest = -15.5; }, Kind::kZone},
        {"present instant after 2100",
         [](NightRequest& r) {
             r.date = "0";
             r.presentInstant = 4134067200;  // 2101-01-02 0h UTC
         },
         Kind::kDate},
        {"packed value too large", [](NightRequest& r) { r.longitude = "1e9"; }, Kind::kLongitude},
        // texts that are not wholly a number, nor sexagesimal parts, are never read as 0 or cut short
        {"latitude letter in front", [](NightRequest& r) { r.latitude = "N53"; }, Kind::kLatitude},
        {"blank latitude", [](NightRequest& r) { r.latitude = ""; }, Kind::kLatitude},
        {"longitude east with a sign", [](NightRequest& r) { r.longitude = "-13.14E"; }, Kind::kLongitude},
        {"right ascension with a tail", [](NightRequest& r) { r.targets[0].ra = "5.3517abc"; }, Kind::kRa},
        {"declination nan", [](NightRequest& r) { r.targets[0].dec = "nan"; }, Kind::kDec},
        {"declination inf", [](NightRequest& r) { r.targets[0].dec = "inf"; }, Kind::kDec},
        {"declination minutes of 60", [](NightRequest& r) { r.targets[0].dec = "-5:60:00"; }, Kind::kDec},
        {"epoch with a tail", [](NightRequest& r) { r.targets[0].epoch = "2000x"; }, Kind::kEpoch},
        {"twilight of letters", [](NightRequest& r) { r.twilight = "abc"; }, Kind::kTwilight},
        {"zone of letters", [](NightRequest& r) { r.zone = "PST"; }, Kind::kZone},
        {"time of letters", [](NightRequest& r) { r.time = "abc"; }, Kind::kTime},
        {"date of letters", [](NightRequest& r) { r.date = "abc"; }, Kind::kDate},
        {"date with a tail", [](NightRequest& r) { r.date = "2024.0305x"; }, Kind::kDate},
        {"row of a targets file of letters",
         [](NightRequest& r) {
             r.targetsFromFile = true;
             r.targets[0].ra = "M42";
         },
         Kind::kTargets},
    };
    for (const BadInput& c : cases) {
        NightRequest request = PalomarNow();
        c.change(request);
        try {
            ReadNightInput(request);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const NightInputError& e) {
            EXPECT_EQ(e.input(), c.input) << c.what << ": " << e.what();
            // The reason alone: each edge names the input in its own words.
            EXPECT_EQ(std::string(e.reason()).find("--"), std::string::npos) << e.reason();
        }
    }
}

TEST(ReadNightInput, AZoneChosenAsANumberReplacesTheZoneText) {
    NightRequest request = PalomarNow();
    request.zone = "not read";
    request.zoneHoursWest = -5.5;
    const NightInput input = ReadNightInput(request);
    EXPECT_EQ(ZoneName(input.zone), "UTC+05:30");
    EXPECT_EQ(Utc(input.observationJd), "2024-03-05T16:30:00Z");
}

TEST(ReadNightInput, AutumnOverlapTakesTheEarlierOffset) {
    NightRequest request = PalomarNow();
    request.tzName = "Europe/Madrid";
    request.date = "2024.1027";
    request.time = "2.3";
    // 02:30 occurs first at +02:00 (00:30 UTC), then at +01:00.
    const NightInput input = ReadNightInput(request);
    EXPECT_EQ(Utc(input.observationJd), "2024-10-27T00:30:00Z");
    EXPECT_EQ(LocalIn(input.zone, input.observationJd), "2024-10-27T02:30:00+02:00");
    EXPECT_EQ(input.observationFit, LocalTimeFit::kLater);
}

// A local date and time handed in as numbers is the instant planned, in
// place of the date, time and clock texts, a date of 0 included.
TEST(ReadNightInput, ALocalReadingReplacesTheDateAndTimeTexts) {
    NightRequest request = PalomarNow("0", "not read");
    request.clock = "not read";
    request.tzName = "Europe/Madrid";
    request.localReading = ClockReading{2024, 10, 27, 2, 30, 0};
    const NightInput input = ReadNightInput(request);
    EXPECT_EQ(Utc(input.observationJd), "2024-10-27T00:30:00Z");  // the earlier 02:30, as typed
    EXPECT_FALSE(input.observationIsPresent);
}

TEST(ReadNightInput, DateZeroTakesTheFixedClockAsSiteLocalTime) {
    const MachineZone machine("Asia/Tokyo");  // the machine's zone plays no part
    NightRequest request = PalomarNow("0");
    request.clock = "03-05-2024 21:05:34";
    const NightInput input = ReadNightInput(request);
    EXPECT_EQ(Utc(input.observationJd), "2024-03-06T05:05:34Z");
    EXPECT_FALSE(input.observationIsPresent);
}

// Without a fixed clock a date of 0 plans the present instant, whatever the
// zone of the machine, and reads its local date and time in the site's zone.
TEST(ReadNightInput, DateZeroPlansThePresentInstantInTheSitesZone) {
    const struct {
        const char* machineZone;
        std::function<void(NightRequest&)> site;
        const char* local;  // the observation at the site
    } cases[] = {
        {"UTC", [](NightRequest&) {}, "2024-03-05T13:05:34-08:00"},
        {"Asia/Tokyo", [](NightRequest& r) { r.tzName = "America/Phoenix"; }, "2024-03-05T14:05:34-07:00"},
        {"America/New_York", [](NightRequest& r) { r.zone = "-5.5"; }, "2024-03-06T02:35:34+05:30"},
    };
    for (const auto& c : cases) {
        const MachineZone machine(c.machineZone);
        NightRequest request = PalomarNow("0");
        c.site(request);
        const NightInput input = ReadNightInput(request);
        EXPECT_EQ(Utc(input.observationJd), "2024-03-05T21:05:34Z") << c.machineZone;
        EXPECT_EQ(LocalIn(input.zone, input.observationJd), c.local) << c.machineZone;
        EXPECT_TRUE(input.observationIsPresent) << c.machineZone;
    }
}

// A typed time is kept on the present date at the site, which here is a
// day ahead of the machine's and of UTC.
TEST(ReadNightInput, DateZeroKeepsATypedTimeOnTheSitesPresentDate) {
    const MachineZone machine("America/New_York");  // the machine reads 2024-03-05 16:05:34
    NightRequest request = PalomarNow("0", "22");
    request.zone = "-10";
    request.timeTyped = true;
    const NightInput input = ReadNightInput(request);
    EXPECT_EQ(LocalIn(input.zone, input.observationJd), "2024-03-06T22:00:00+10:00");
}

TEST(ReadNightInput, FieldTextsAreReadAsPacked) {
    NightRequest request = PalomarNow();
    request.zone = "-5.5";  // not rounded
    const NightInput input = ReadNightInput(request);
    EXPECT_NEAR(input.site.longitudeWestDeg, 116.0 + 51.0 / 60.0 + 54.0 / 3600.0, 1e-9);
    EXPECT_NEAR(input.site.latitudeDeg, 33.0 + 21.0 / 60.0 + 23.0 / 3600.0, 1e-9);
    EXPECT_EQ(ZoneName(input.zone), "UTC+05:30");
    EXPECT_EQ(Utc(input.observationJd), "2024-03-05T16:30:00Z");
    EXPECT_NEAR(input.targets[0].place.raDeg, (5.0 + 35.0 / 60.0 + 17.0 / 3600.0) * 15.0, 1e-9);
    EXPECT_NEAR(input.targets[0].place.decDeg, -(5.0 + 23.0 / 60.0 + 28.0 / 3600.0), 1e-9);
    EXPECT_EQ(input.targets[0].place.epochYears, 2000.0);
}

// Sexagesimal texts give the same site, instant and target as their packed forms.
TEST(ReadNightInput, SexagesimalTextsReadAsTheirPackedForms) {
    const NightRequest packed = PalomarNow("2024.0305", "22.3015");
    NightRequest typed = packed;
    typed.longitude = "116\u00B051\u203254\u2033W";
    typed.latitude = "33 21 23 N";
    typed.time = "22:30:15";
    typed.targets[0].ra = "05:35:17";
    typed.targets[0].dec = "-5d23m28s";
    const NightInput a = ReadNightInput(packed);
    const NightInput b = ReadNightInput(typed);
    EXPECT_NEAR(b.site.longitudeWestDeg, a.site.longitudeWestDeg, 1e-12);
    EXPECT_NEAR(b.site.latitudeDeg, a.site.latitudeDeg, 1e-12);
    EXPECT_EQ(b.observationJd, a.observationJd);
    EXPECT_NEAR(b.targets[0].place.raDeg, a.targets[0].place.raDeg, 1e-12);
    EXPECT_NEAR(b.targets[0].place.decDeg, a.targets[0].place.decDeg, 1e-12);
}

// A blank date reads the clock as a date of 0 does.
TEST(ReadNightInput, BlankDateReadsTheClock) {
    for (const char* date : {"", "  ", "0", "0.0"}) {
        NightRequest request = PalomarNow(date);
        request.clock = "03-05-2024 21:05:34";
        EXPECT_EQ(Utc(ReadNightInput(request).observationJd), "2024-03-06T05:05:34Z") << '"' << date << '"';
    }
}

TEST(ZoneTexts, NamesAndOffsetsInForce) {
    EXPECT_EQ(ZoneName(FixedZone(8)), "UTC-08:00");
    EXPECT_EQ(ZoneName(FixedZone(-9.5)), "UTC+09:30");
    EXPECT_EQ(ZoneName(FixedZone(0)), "UTC+00:00");
    EXPECT_EQ(ZoneName(FixedZone(44.5 / 60.0)), "UTC-00:44:30");  // Liberia's offset until 1972
    const SiteZone madrid = NamedZone("Europe/Madrid");
    EXPECT_EQ(ZoneName(madrid), "Europe/Madrid");
    // The same wall-clock evening either side of the spring change.
    EXPECT_EQ(LocalIn(madrid, JulianDateOfUnix(1711832400.0)), "2024-03-30T22:00:00+01:00");
    EXPECT_EQ(LocalIn(madrid, JulianDateOfUnix(1711918800.0)), "2024-03-31T23:00:00+02:00");
}

}  // namespace
}  // namespace orrivane::night
