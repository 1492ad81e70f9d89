// The events table's rows: instants as the local clock, each state in
// words, the user's twilight in its place among the three twilights, the
// Moon's events in time order, and the target's rows.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>

#include "app/night_window/night_event_rows.hpp"
#include "night/plan_night.hpp"

namespace orrivane {
namespace {

using night::EventState;

// The event at a local time "2024-03-05T17:55:10-08:00", as the planner
// gives it: the UTC Julian Date and the offset.
night::NightEvent At(const char* local) {
    using namespace std::chrono;
    // Fields start at zero with a plus sign, so parts of the text that sscanf doesn't reach count
    // as zero.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, oh = 0, om = 0;
    char sign = '+';
    std::sscanf(local, "%d-%d-%dT%d:%d:%d%c%d:%d", &y, &mo, &d, &h, &mi, &s, &sign, &oh, &om);
    // The sign applies to hours and minutes together: "-08:00" gives -28800 s, and "-03:30" would
    // give -12600 s rather than -9000 s.
    const int offsetS = (sign == '-' ? -1 : 1) * (oh * 3600 + om * 60);
    const sys_seconds clock = sys_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s);
    // Taking the offset away turns the local reading into UTC: 17:55:10 at -08:00 becomes 01:55:10
    // on the next day.
    const double unix = static_cast<double>(clock.time_since_epoch().count() - offsetS);
    // 2440587.5 is the Julian Date of 1970-01-01 00:00 UTC. At this size a double resolves about
    // 40 microseconds, so a whole second can come out slightly under or over itself, and
    // "17:55:10" is expected back all the same.
    return {EventState::kInstant, {2440587.5 + unix / 86400.0, offsetS}};
}
// An event with no time: its instant is left value-initialised, so the rows must go by the state
// and not format it.
night::NightEvent In(EventState state) { return {state, {}}; }

// Looks values up by row name. The map loses the order of the rows, and a repeated name would keep
// the last value, so order and repeats are checked through EventNames.
std::map<std::string, std::string> RowsByEvent(const night::NightPlan& plan) {
    std::map<std::string, std::string> rows;
    for (const EventRow& row : NightEventRows(plan, 0)) rows[row.event] = row.value;
    return rows;
}

// Keeps the rows in the order given, repeats included.
std::vector<std::string> EventNames(const night::NightPlan& plan) {
    std::vector<std::string> names;
    for (const EventRow& row : NightEventRows(plan, 0)) names.push_back(row.event);
    return names;
}

// An ordinary night: every event an instant, the user's twilight at -15.
night::NightPlan OrdinaryNight() {
    night::NightPlan plan;
    // -15 lies between -12 and -18, so the user's dusk belongs after the nautical one and the
    // user's dawn before it. The altitude also appears in the row's name.
    plan.twilightAltitudeDeg = -15.0;
    plan.minAltitudeDeg = 30.0;
    plan.sun.sunset = At("2024-03-05T17:55:10-08:00");
    plan.sun.civilDusk = At("2024-03-05T18:21:00-08:00");
    plan.sun.nauticalDusk = At("2024-03-05T18:51:00-08:00");
    plan.sun.twilightDusk = At("2024-03-05T19:06:00-08:00");
    plan.sun.astronomicalDusk = At("2024-03-05T19:21:00-08:00");
    plan.sun.astronomicalDawn = At("2024-03-06T05:01:00-08:00");
    plan.sun.twilightDawn = At("2024-03-06T05:16:00-08:00");
    plan.sun.nauticalDawn = At("2024-03-06T05:31:00-08:00");
    plan.sun.civilDawn = At("2024-03-06T06:01:00-08:00");
    plan.sun.sunrise = At("2024-03-06T06:27:45-08:00");
    // The Moon sets before it rises here, so a fixed rise-then-set order would fail the test.
    plan.moon.events = {{night::MoonEventKind::kSet, At("2024-03-05T21:10:00-08:00").when},
                        {night::MoonEventKind::kRise, At("2024-03-06T09:40:00-08:00").when}};
    plan.moon.illuminationMidnight.fraction = 0.434;
    night::TargetReport target;
    target.rise.event = At("2024-03-05T16:00:00-08:00");
    target.transit.event = At("2024-03-05T23:30:05-08:00");
    // 72.46 tells rounding from cutting: the row must read 72.5°, not 72.4°.
    target.transit.altitudeDeg = 72.46;
    target.set.event = At("2024-03-06T07:00:00-08:00");
    // The same instant and altitude as the transit, so both rows must show the same text.
    target.best =
        night::BestInstant{night::BestState::kInstant, At("2024-03-05T23:30:05-08:00").when, 72.46, std::nullopt};
    target.darkHoursAboveLimit = 6.04;
    plan.targets.push_back(target);
    return plan;
}

TEST(NightEventRows, ListTheNightInTimeOrderWithTheUsersTwilightInItsPlace) {
    // The whole list is compared, so a missing, extra or moved row fails, as does a changed name.
    EXPECT_EQ(EventNames(OrdinaryNight()),
              (std::vector<std::string>{"Sunset", "Civil dusk (−6°)", "Nautical dusk (−12°)", "Twilight dusk (−15°)",
                                        "Astronomical dusk (−18°)", "Astronomical dawn (−18°)", "Twilight dawn (−15°)",
                                        "Nautical dawn (−12°)", "Civil dawn (−6°)", "Sunrise", "Moonset", "Moonrise",
                                        "Moon illuminated", "Target rise", "Transit", "Target set", "Best",
                                        "Dark hours above 30°", "Moon-free (Moon down)"}));
    const auto rows = RowsByEvent(OrdinaryNight());
    EXPECT_EQ(rows.at("Sunset"), "17:55:10");
    EXPECT_EQ(rows.at("Sunrise"), "06:27:45");
    EXPECT_EQ(rows.at("Moonset"), "21:10:00");
    EXPECT_EQ(rows.at("Moon illuminated"), "43% at midnight");
    EXPECT_EQ(rows.at("Transit"), "23:30:05, 72.5°");
    EXPECT_EQ(rows.at("Best"), "23:30:05, 72.5°");
    EXPECT_EQ(rows.at("Dark hours above 30°"), "6.0 h");
}

TEST(NightEventRows, ReadEachStateInWordsNeverAsATime) {
    // Each case changes one part of an ordinary night through a captureless lambda, then checks
    // one row.
    struct Case {
        const char* name;
        void (*change)(night::NightPlan&);
        const char* event;
        const char* value;
    };
    // One state reads differently by event: kAlwaysAbove is "sun never sets" for sunset, "sun
    // stays above −18°" for astronomical dusk and "circumpolar" for a target's rise. With no
    // darkness, the best row takes its −15° from the plan's own twilight altitude.
    const Case cases[] = {
        {"midnight sun", [](night::NightPlan& p) { p.sun.sunset = In(EventState::kAlwaysAbove); }, "Sunset",
         "sun never sets"},
        {"polar night", [](night::NightPlan& p) { p.sun.sunrise = In(EventState::kAlwaysBelow); }, "Sunrise",
         "sun never rises"},
        {"white night", [](night::NightPlan& p) { p.sun.astronomicalDusk = In(EventState::kAlwaysAbove); },
         "Astronomical dusk (−18°)", "sun stays above −18°"},
        {"deep polar night", [](night::NightPlan& p) { p.sun.civilDawn = In(EventState::kAlwaysBelow); },
         "Civil dawn (−6°)", "sun stays below −6°"},
        {"one-way crossing", [](night::NightPlan& p) { p.sun.nauticalDawn = In(EventState::kNoCrossing); },
         "Nautical dawn (−12°)", "not in this night"},
        {"circumpolar", [](night::NightPlan& p) { p.targets[0].rise.event = In(EventState::kAlwaysAbove); },
         "Target rise", "circumpolar"},
        {"never rises", [](night::NightPlan& p) { p.targets[0].set.event = In(EventState::kAlwaysBelow); },
         "Target set", "never rises"},
        {"no upper transit", [](night::NightPlan& p) { p.targets[0].transit.event = In(EventState::kNoCrossing); },
         "Transit", "not in this night"},
        {"no darkness", [](night::NightPlan& p) { p.targets[0].best = {}; }, "Best", "sun stays above −15°"},
        {"below the horizon in darkness",
         [](night::NightPlan& p) {
             p.targets[0].best = {night::BestState::kNotAboveHorizonInDarkness, {}, 0.0, std::nullopt};
         },
         "Best", "below the horizon in darkness"},
        {"Moon up",
         [](night::NightPlan& p) {
             // The ordinary night has a moonset and a moonrise, so these go before the state is
             // set. The result is then looked up under "Moon", not under either event.
             p.moon.events.clear();
             p.moon.state = EventState::kAlwaysAbove;
         },
         "Moon", "up all night"},
        {"Moon down",
         [](night::NightPlan& p) {
             p.moon.events.clear();
             p.moon.state = EventState::kAlwaysBelow;
         },
         "Moon", "down all night"},
    };
    for (const Case& c : cases) {
        // A fresh plan for each case keeps one change from leaking into the next.
        night::NightPlan plan = OrdinaryNight();
        c.change(plan);
        const auto rows = RowsByEvent(plan);
        // Stops with the case's name if the row is absent; at() would otherwise throw without
        // saying which case failed.
        ASSERT_TRUE(rows.count(c.event)) << c.name;
        EXPECT_EQ(rows.at(c.event), c.value) << c.name;
    }
}

// On the night the clocks go back, the clock times from 01:00 to 02:00
// show twice, at -07:00 and then at -08:00 (zdump -v America/Los_Angeles:
// 2024-11-03 09:00 UTC): a time of theirs carries its offset, and every
// other time stays bare.  A target of 3h50m transits in the first pass of
// the hour, one of 4h in the second.
TEST(NightEventRows, ATimeTheClockShowsTwiceCarriesItsOffset) {
    struct Case {
        const char* ra;
        const char* rise;
        const char* transit;
        const char* set;
    };
    // Right ascension is packed, so "3.5" is 3h50m, ten minutes before "4". The transits are
    // 08:52:40 and 09:02:38 UTC, about ten minutes apart, yet the later one shows the earlier
    // clock time, 01:02:38 against 01:52:40. Without offsets they would seem reversed.
    const Case cases[] = {
        {"3.5", "18:53:31", "01:52:40-07:00, 76.0°", "07:51:49"},
        {"4", "19:03:31", "01:02:38-08:00, 76.0°", "08:01:46"},
    };
    for (const Case& c : cases) {
        night::NightRequest request;
        request.longitude = "118.2437";
        request.latitude = "34.0522";
        // A named zone is needed here, since a fixed offset has no hour that shows twice.
        request.tzName = "America/Los_Angeles";
        // The evening of 2 November, so that the night runs across the change early on the 3rd.
        request.date = "2024.1102";
        request.time = "22";
        request.twilight = "-18";
        request.targets.push_back({"target", c.ra, "20", "2000"});
        // These rows come from the planner itself, not from a plan filled in by hand as in the
        // tests above.
        const auto rows = RowsByEvent(night::PlanNight(request));
        EXPECT_EQ(rows.at("Target rise"), c.rise) << c.ra;
        EXPECT_EQ(rows.at("Transit"), c.transit) << c.ra;
        // The transit is the target's highest point and falls in darkness, so the best instant
        // coincides with it, offset included.
        EXPECT_EQ(rows.at("Best"), c.transit) << c.ra;
        EXPECT_EQ(rows.at("Target set"), c.set) << c.ra;
        // Sun and Moon don't depend on the target, so both cases expect the same four times.
        // Sunset is at -07:00 and sunrise at -08:00, but each clock time occurs once that night
        // and stays bare.
        EXPECT_EQ(rows.at("Sunset"), "17:59:09") << c.ra;
        EXPECT_EQ(rows.at("Sunrise"), "06:15:44") << c.ra;
        EXPECT_EQ(rows.at("Moonset"), "18:32:08") << c.ra;
        EXPECT_EQ(rows.at("Moonrise"), "08:27:54") << c.ra;
    }
}

}  // namespace
}  // namespace orrivane
