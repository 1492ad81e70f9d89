// The shape of a night's plan: its span, its samples, and what targets share.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <cstdio>
#include <string>

#include "night/instant_text.hpp"
#include "night/internal/body_places.hpp"
#include "night/plan_night.hpp"
#include "palomar_request.hpp"

namespace orrivane::night {
namespace {

TEST(PlanNight, EarlyMorningBelongsToTheEveningsNight) {
    const NightPlan plan = PlanNight(PalomarRequest("2024.0322", "3"));
    EXPECT_EQ(plan.night.date, (NightDate{2024, 3, 21}));
    EXPECT_EQ(LocalIsoText(plan.observation), "2024-03-22T03:00:00-08:00");
    EXPECT_EQ(plan.observation.offsetEastS, -8 * 3600);
    EXPECT_FALSE(plan.observationIsPresent);
    EXPECT_EQ(PlanNight(PalomarRequest("2024.0322", "12")).night.date, (NightDate{2024, 3, 22}));
}

// The span runs between two upper transits of the sun at the site: there
// the sun's altitude peaks, and its topocentric hour angle is 0.  Palomar's
// sun crosses the meridian at 11:54:22 and 11:54:04 on the clock of 120
// degrees west on 21 and 22 March 2024 (astropy's get_body, to the second).
TEST(PlanNight, TheNightRunsFromOneUpperTransitOfTheSunToTheNext) {
    const NightPlan plan = PlanNight(PalomarRequest("2024.0322", "3"));
    EXPECT_EQ(LocalIsoText(plan.night.from), "2024-03-21T11:54:22-08:00");
    EXPECT_EQ(LocalIsoText(plan.night.to), "2024-03-22T11:54:04-08:00");
    const Site palomar{116.0 + 51.0 / 60.0 + 54.0 / 3600.0, 33.0 + 21.0 / 60.0 + 23.0 / 3600.0, 0.0};
    for (const double jd : {plan.night.from.jd, plan.night.to.jd}) {
        const double peak = SunAltitudeDeg(palomar, jd);
        EXPECT_LT(SunAltitudeDeg(palomar, jd - 60.0 / 86400.0), peak);
        EXPECT_LT(SunAltitudeDeg(palomar, jd + 60.0 / 86400.0), peak);
    }
}

// Zones far from the site's solar time, or a day the zone skipped, once
// split the night at local noon: an "evening" sunset after the "morning"
// sunrise, an empty table.  Anchored on the site's own sun, every night
// has its sunset before its sunrise and holds the observation instant.
TEST(PlanNight, AZoneFarFromTheSitesSolarTimeNeverSplitsTheNight) {
    struct Case {
        const char* name;
        const char* longitude;
        const char* latitude;
        const char* tz;
        const char* date;
        const char* time;
        const char* nightOf;
    };
    const Case cases[] = {
        {"Mauna Kea on Madrid's clock", "155.2819", "19.4934", "Europe/Madrid", "2024.0305", "8", "2024-03-04"},
        {"Madrid on Honolulu's clock", "3.4213", "40.2458", "Pacific/Honolulu", "2024.0305", "14", "2024-03-05"},
        {"Apia on the day Samoa skipped", "171.45", "-13.5", "Pacific/Apia", "2011.1231", "1", "2011-12-29"},
        {"Apia the evening before", "171.45", "-13.5", "Pacific/Apia", "2011.1229", "22", "2011-12-29"},
        {"Palomar on its own clock", "116.5154", "33.2123", "America/Los_Angeles", "2024.0305", "22", "2024-03-05"},
    };
    for (const Case& c : cases) {
        NightRequest request = PalomarRequest(c.date, c.time);
        request.longitude = c.longitude;
        request.latitude = c.latitude;
        request.tzName = c.tz;
        const NightPlan plan = PlanNight(request);
        EXPECT_EQ(DateText(plan.night.date), c.nightOf) << c.name;
        ASSERT_EQ(plan.sun.sunset.state, EventState::kInstant) << c.name;
        ASSERT_EQ(plan.sun.sunrise.state, EventState::kInstant) << c.name;
        EXPECT_LT(plan.sun.sunset.when.jd, plan.sun.sunrise.when.jd) << c.name;
        EXPECT_EQ(plan.sun.astronomicalDawn.state, EventState::kInstant) << c.name;
        EXPECT_GE(plan.observation.jd, plan.night.from.jd) << c.name;
        EXPECT_LT(plan.observation.jd, plan.night.to.jd) << c.name;
        EXPECT_NEAR(plan.night.to.jd - plan.night.from.jd, 1.0, 60.0 / 86400.0) << c.name;
        EXPECT_FALSE(plan.samples.empty()) << c.name;
        EXPECT_GT(plan.night.midnight.jd, plan.sun.sunset.when.jd) << c.name;
        EXPECT_LT(plan.night.midnight.jd, plan.sun.sunrise.when.jd) << c.name;
    }
}

// The planner's warning compares the zone's standard time at the
// observation with the site's mean solar time; it names both inputs.
TEST(PlanNight, WarnsOfALongitudeAndZoneThatFightBySign) {
    const struct {
        const char* what;
        const char* longitude;
        const char* zone;  // hours west, unless tz is given
        const char* tz;
        const char* date;
        bool warned;
    } cases[] = {
        {"Berlin's zone typed as hours east", "-13.24", "1", nullptr, "2025.0325", true},
        {"Berlin's longitude typed as east", "13.24", "", "Europe/Berlin", "2025.0325", true},
        {"Berlin in summer, longitude typed as east", "13.24", "", "Europe/Berlin", "2025.0715", true},
        {"Berlin", "-13.24", "", "Europe/Berlin", "2025.0715", false},
        {"Madrid in summer", "3.4124", "", "Europe/Madrid", "2025.0715", false},
        {"Kashgar on China's time", "-75.59", "", "Asia/Shanghai", "2025.0115", false},
        {"Palomar", "116.5154", "8", nullptr, "2025.0115", false},
    };
    for (const auto& c : cases) {
        NightRequest request = PalomarRequest(c.date, "22");
        request.longitude = c.longitude;
        request.zone = c.zone;
        if (c.tz) request.tzName = c.tz;
        const NightPlan plan = PlanNight(request);
        std::string found;
        for (const std::string& warning : plan.warnings) {
            if (warning.find("the time zone") != std::string::npos) found = warning;
        }
        EXPECT_EQ(!found.empty(), c.warned) << c.what << ": " << found;
        if (!c.warned) continue;
        EXPECT_NE(found.find("the longitude "), std::string::npos) << found;
        EXPECT_NE(found.find("both count positive to the west"), std::string::npos) << found;
    }
}

TEST(PlanNight, SamplesRunFromAnHourBeforeSunsetToAnHourAfterSunriseOnWholeSteps) {
    NightRequest request = PalomarRequest("2024.0305", "22");
    request.stepMinutes = 15;
    const NightPlan plan = PlanNight(request);
    ASSERT_EQ(plan.sun.sunset.state, EventState::kInstant);
    ASSERT_FALSE(plan.samples.empty());
    const double step = 15.0 / 1440.0;
    EXPECT_GE(plan.samples.front().when.jd, plan.sun.sunset.when.jd - 1.0 / 24.0);
    EXPECT_LT(plan.samples.front().when.jd, plan.sun.sunset.when.jd - 1.0 / 24.0 + step);
    EXPECT_LE(plan.samples.back().when.jd, plan.sun.sunrise.when.jd + 1.0 / 24.0);
    EXPECT_GT(plan.samples.back().when.jd, plan.sun.sunrise.when.jd + 1.0 / 24.0 - step);
    for (const NightSample& sample : plan.samples) {
        const double steps = (sample.when.jd - plan.night.gridOrigin.jd) / step;
        EXPECT_NEAR(steps, std::round(steps), 1e-6);
        ASSERT_EQ(sample.targets.size(), 1u);
    }
    const LocalClock first = LocalClockOf(plan.samples.front().when);
    EXPECT_EQ(first.minute % 15, 0) << LocalIsoText(plan.samples.front().when);
    EXPECT_EQ(first.second, 0) << LocalIsoText(plan.samples.front().when);
}

TEST(PlanNight, DarkHoursAndBestAgreeWithTheSamples) {
    NightRequest request = PalomarRequest("2024.0305", "22");
    request.stepMinutes = 1;
    const NightPlan plan = PlanNight(request);
    const TargetReport& target = plan.targets[0];
    double sampledHours = 0.0;
    double highest = -90.0;
    for (const NightSample& sample : plan.samples) {
        if (sample.sunAltDeg >= plan.twilightAltitudeDeg) continue;
        highest = std::max(highest, sample.targets[0].altDeg);
        if (sample.targets[0].altDeg > plan.minAltitudeDeg) sampledHours += 1.0 / 60.0;
    }
    EXPECT_NEAR(target.darkHoursAboveLimit, sampledHours, 2.0 / 60.0);
    ASSERT_EQ(target.best.state, BestState::kInstant);
    EXPECT_GE(target.best.altitudeDeg, highest - 1e-6);
    EXPECT_LT(target.best.altitudeDeg, highest + 0.3);  // a minute's motion at most
    // The best time's air mass: near sec z of its altitude, a little less
    // for the refraction that lifts the target.
    ASSERT_TRUE(target.best.airmass.has_value());
    const double secant = 1.0 / std::sin(target.best.altitudeDeg * std::numbers::pi / 180.0);
    EXPECT_LT(*target.best.airmass, secant);
    EXPECT_GT(*target.best.airmass, secant - 0.005);
}

// A target that stays below the horizon while the sun is below the
// twilight altitude has no best time: at Cerro Tololo in late September,
// RA 12h34m and Dec +56 deg culminate near noon, 3.9 deg up, and the best
// the dark hours offered was once given as a time below the horizon.
TEST(PlanNight, ATargetBelowTheHorizonInDarknessHasNoBestTime) {
    NightRequest request = PalomarRequest("2024.0922", "22");
    request.longitude = "70.4412";
    request.latitude = "-30.1427";
    request.tzName = "America/Santiago";
    request.targets[0] = {"low", "12.34", "56", "2000"};
    const NightPlan plan = PlanNight(request);
    EXPECT_EQ(plan.targets[0].best.state, BestState::kNotAboveHorizonInDarkness);
    EXPECT_FALSE(plan.targets[0].best.airmass.has_value());
    EXPECT_EQ(plan.targets[0].darkHoursAboveLimit, 0.0);
    // Never above the limit in the dark: no Moon-free hours and no closest
    // approach to the Moon (null in the JSON), however close the Moon is.
    EXPECT_EQ(plan.targets[0].moonFreeDarkHours, 0.0);
    EXPECT_FALSE(plan.targets[0].minMoonSeparationDarkDeg.has_value());
}

// Packed H.MMSS text of decimal hours in [0, 24).
std::string PackedHours(double hours) {
    // Rounding can reach a full day: 23.99999 hours gives 86400 s, which wraps to 0.0000 instead
    // of 24.0000. 5.5 hours gives 5.3000.
    const long seconds = std::lround(hours * 3600.0) % 86400;
    char text[32];
    std::snprintf(text, sizeof text, "%ld.%02ld%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

TEST(PlanNight, TwoTransitsInTheSpanGiveTheOneNearerMidnight) {
    // A target of RA 0h finds where the sky stands; the target whose
    // transit comes three minutes after the span's start transits again
    // a minute before its end: the one nearer midnight is the event.
    NightRequest request = PalomarRequest("2024.0921", "22");
    request.targets[0] = {"probe", "0", "10", "2000"};
    const NightPlan probe = PlanNight(request);
    const double fromJd = probe.night.from.jd;
    const double sinceTransitDays = fromJd + 3.0 / 1440.0 - probe.targets[0].transit.event.when.jd;
    const double ra = std::fmod(sinceTransitDays * 24.0 * 1.0027379 + 48.0, 24.0);
    request.targets[0] = {"noon", PackedHours(ra), "10", "2000"};
    const NightPlan plan = PlanNight(request);
    const TargetEvent& transit = plan.targets[0].transit;
    ASSERT_EQ(transit.event.state, EventState::kInstant);
    ASSERT_EQ(transit.also.size(), 1u);
    const double first = std::min(transit.event.when.jd, transit.also[0].jd);
    EXPECT_NEAR((first - fromJd) * 1440.0, 3.0, 0.1);
    EXPECT_LT(std::fabs(transit.event.when.jd - plan.night.midnight.jd),
              std::fabs(transit.also[0].jd - plan.night.midnight.jd));
    EXPECT_NEAR(std::fabs(transit.also[0].jd - transit.event.when.jd), 1.0 / 1.0027379, 1e-4);
}

TEST(PlanNight, NoTwilightDarknessLeavesNoBestInstant) {
    NightRequest request = PalomarRequest("2024.0621", "23");
    request.latitude = "69";
    const NightPlan plan = PlanNight(request);
    EXPECT_EQ(plan.sun.astronomicalDusk.state, EventState::kAlwaysAbove);
    EXPECT_EQ(plan.targets[0].best.state, BestState::kNoDarkness);
    EXPECT_EQ(plan.targets[0].darkHoursAboveLimit, 0.0);
    // The sun never sets: the samples cover the whole span.
    const double stepDays = plan.stepMinutes / 1440.0;
    EXPECT_GE(plan.samples.front().when.jd, plan.night.from.jd);
    EXPECT_LT(plan.samples.front().when.jd, plan.night.from.jd + stepDays);
    EXPECT_LE(plan.samples.back().when.jd, plan.night.to.jd);
    EXPECT_GT(plan.samples.back().when.jd, plan.night.to.jd - stepDays);
}

TEST(PlanNight, AirMassOnlyAboveTheHorizon) {
    const NightPlan plan = PlanNight(PalomarRequest("2024.0305", "22"));
    for (const NightSample& sample : plan.samples) {
        const TargetPlace& place = sample.targets[0];
        EXPECT_EQ(place.airmass.has_value(), place.apparentAltDeg >= 0.0) << LocalIsoText(sample.when);
        if (place.airmass && place.apparentAltDeg > 80.0) {
            EXPECT_NEAR(*place.airmass, 1.0, 0.02);
        }
    }
}

// The warning says what is unknown and how large it may be: before the
// table, TT - UT; after it, the leap seconds still to come and UT1 - UTC.
TEST(PlanNight, YearsOutsideTheLeapSecondTableWarn) {
    struct Case {
        const char* date;
        const char* warning;
    };
    for (const Case& c : {
             Case{"2090.0305",
                  "ERFA's leap-second table does not vouch for 2090: TT - UTC is held at the table's last value, "
                  "which leap seconds added before they stop (by 2035) would change by a few seconds at most; "
                  "UT1 - UTC, taken as 0 here, is unknown and may grow to about a minute by 2100"},
             Case{"1950.0305",
                  "ERFA's leap-second table starts in 1960: for 1950 TT - UTC is taken as 32.184 s, which may "
                  "be off by up to about 35 s (most near 1900)"},
         }) {
        const NightPlan plan = PlanNight(PalomarRequest(c.date, "22"));
        ASSERT_EQ(plan.warnings.size(), 1u) << c.date;
        EXPECT_EQ(plan.warnings[0], c.warning);
    }
    EXPECT_TRUE(PlanNight(PalomarRequest("2024.0305", "22")).warnings.empty());
}

TEST(PlanNight, RecordsTheMeanPlaceEachTargetWasPlannedAt) {
    NightRequest request = PalomarRequest("2024.0305", "22");
    request.targets.push_back({"vega", "18.3656", "38.4701", "1950.5"});
    const NightPlan plan = PlanNight(request);
    ASSERT_EQ(plan.targets.size(), 2u);
    EXPECT_NEAR(plan.targets[0].place.raDeg, (5.0 + 35.0 / 60.0 + 17.0 / 3600.0) * 15.0, 1e-9);
    EXPECT_NEAR(plan.targets[0].place.decDeg, -(5.0 + 23.0 / 60.0 + 28.0 / 3600.0), 1e-9);
    EXPECT_EQ(plan.targets[0].place.epochYears, 2000.0);
    EXPECT_NEAR(plan.targets[1].place.raDeg, (18.0 + 36.0 / 60.0 + 56.0 / 3600.0) * 15.0, 1e-9);
    EXPECT_EQ(plan.targets[1].place.epochYears, 1950.5);
}

// The present instant is planned as it is: in the hour that the autumn
// change repeats it is no guess between two offsets, as a typed time is.
TEST(PlanNight, ThePresentInstantInTheRepeatedHourNeedsNoWarning) {
    constexpr std::time_t kSecondHalfPast2 = 1729992600;  // 2024-10-27 01:30 UTC, 02:30 at +01:00
    NightRequest request = PalomarRequest("0", "22");
    request.tzName = "Europe/Madrid";
    request.presentInstant = kSecondHalfPast2;
    const NightPlan present = PlanNight(request);
    EXPECT_TRUE(present.observationIsPresent);
    EXPECT_EQ(NearestUnixSecond(present.observation.jd), kSecondHalfPast2);
    EXPECT_EQ(LocalIsoText(present.observation), "2024-10-27T02:30:00+01:00");
    EXPECT_TRUE(present.warnings.empty());

    request.date = "2024.1027";
    request.time = "2.3";
    const NightPlan typed = PlanNight(request);
    EXPECT_FALSE(typed.observationIsPresent);
    EXPECT_EQ(LocalIsoText(typed.observation), "2024-10-27T02:30:00+02:00");
    ASSERT_EQ(typed.warnings.size(), 1u);
    EXPECT_NE(typed.warnings[0].find("occurs twice"), std::string::npos);
}

}  // namespace
}  // namespace orrivane::night
