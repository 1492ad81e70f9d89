// The calendar of nights: each of its nights is the night that PlanNight
// plans for an instant inside it, to the bit; polar days and nights are
// rows with states; a date the zone skipped names no night.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "night/instant_text.hpp"
#include "night/night_calendar.hpp"
#include "night/plan_night.hpp"
#include "palomar_request.hpp"

namespace orrivane::night {
namespace {

// Packed YYYY.MMDD and H.MMSS of an instant's local clock.
NightRequest TypedAt(NightRequest request, const NightInstant& instant) {
    const LocalClock clock = LocalClockOf(instant);
    char date[32], time[32];
    std::snprintf(date, sizeof date, "%04d.%02d%02d", clock.date.year, clock.date.month, clock.date.day);
    std::snprintf(time, sizeof time, "%d.%02d%02d", clock.hour, clock.minute, clock.second);
    request.date = date;
    request.time = time;
    return request;
}

void ExpectSameEvent(const NightEvent& calendar, const NightEvent& night, const std::string& what) {
    EXPECT_EQ(calendar.state, night.state) << what;
    EXPECT_EQ(calendar.when.jd, night.when.jd) << what;
    EXPECT_EQ(calendar.when.offsetEastS, night.when.offsetEastS) << what;
}

void ExpectSameTargetEvent(const TargetEvent& calendar, const TargetEvent& night, const std::string& what) {
    ExpectSameEvent(calendar.event, night.event, what);
    EXPECT_EQ(calendar.altitudeDeg, night.altitudeDeg) << what;
    ASSERT_EQ(calendar.also.size(), night.also.size()) << what;
    for (std::size_t i = 0; i < night.also.size(); ++i) EXPECT_EQ(calendar.also[i].jd, night.also[i].jd) << what;
}

// Every event of the calendar's night is the night's, planned at the span's middle.
void ExpectSameNight(const CalendarNight& calendar, const NightPlan& night) {
    const std::string date = DateText(calendar.plan.night.date);
    EXPECT_EQ(calendar.plan.night.date, night.night.date) << date;
    EXPECT_EQ(calendar.plan.night.from.jd, night.night.from.jd) << date;
    EXPECT_EQ(calendar.plan.night.to.jd, night.night.to.jd) << date;
    const SunEvents& a = calendar.plan.sun;
    const SunEvents& b = night.sun;
    ExpectSameEvent(a.sunset, b.sunset, date + " sunset");
    ExpectSameEvent(a.sunrise, b.sunrise, date + " sunrise");
    ExpectSameEvent(a.civilDusk, b.civilDusk, date + " civil dusk");
    ExpectSameEvent(a.civilDawn, b.civilDawn, date + " civil dawn");
    ExpectSameEvent(a.nauticalDusk, b.nauticalDusk, date + " nautical dusk");
    ExpectSameEvent(a.nauticalDawn, b.nauticalDawn, date + " nautical dawn");
    ExpectSameEvent(a.astronomicalDusk, b.astronomicalDusk, date + " astronomical dusk");
    ExpectSameEvent(a.astronomicalDawn, b.astronomicalDawn, date + " astronomical dawn");
    ExpectSameEvent(a.twilightDusk, b.twilightDusk, date + " twilight dusk");
    ExpectSameEvent(a.twilightDawn, b.twilightDawn, date + " twilight dawn");
    EXPECT_EQ(calendar.plan.moon.state, night.moon.state) << date;
    ASSERT_EQ(calendar.plan.moon.events.size(), night.moon.events.size()) << date;
    for (std::size_t i = 0; i < night.moon.events.size(); ++i) {
        EXPECT_EQ(calendar.plan.moon.events[i].kind, night.moon.events[i].kind) << date;
        EXPECT_EQ(calendar.plan.moon.events[i].when.jd, night.moon.events[i].when.jd) << date;
    }
    EXPECT_EQ(calendar.plan.moon.illuminationAtTime.fraction, night.moon.illuminationAtTime.fraction) << date;
    ASSERT_EQ(calendar.plan.targets.size(), night.targets.size()) << date;
    for (std::size_t t = 0; t < night.targets.size(); ++t) {
        const TargetReport& x = calendar.plan.targets[t];
        const TargetReport& y = night.targets[t];
        ExpectSameTargetEvent(x.rise, y.rise, date + " rise");
        ExpectSameTargetEvent(x.transit, y.transit, date + " transit");
        ExpectSameTargetEvent(x.set, y.set, date + " set");
        EXPECT_EQ(x.darkHoursAboveLimit, y.darkHoursAboveLimit) << date;
        EXPECT_EQ(x.moonFreeDarkHours, y.moonFreeDarkHours) << date;
        EXPECT_EQ(x.minMoonSeparationDarkDeg, y.minMoonSeparationDarkDeg) << date;
        EXPECT_EQ(x.best.state, y.best.state) << date;
        EXPECT_EQ(x.best.when.jd, y.best.when.jd) << date;
        EXPECT_EQ(x.best.altitudeDeg, y.best.altitudeDeg) << date;
    }
}

struct YearCase {
    const char* name;
    const char* longitude;
    const char* latitude;
    const char* tz;
    int year;
};

// A site of the case, with a target that culminates high, one that grazes
// the horizon and a planet, their Moon-free hours counting a Moon 25
// degrees away.
NightRequest RequestOf(const YearCase& c) {
    NightRequest request = PalomarRequest();
    request.longitude = c.longitude;
    request.latitude = c.latitude;
    request.tzName = c.tz;
    request.stepMinutes = 120.0;  // the samples are no part of the comparison
    request.targets.push_back({"low", "18.3656", "-45", "2000"});
    request.targets.push_back({"Jupiter", "", "", "2000"});
    request.moonSeparationDeg = 25.0;
    return request;
}

// A year of nights at each site: every night planned again by PlanNight at
// its middle has the calendar's events to the bit, and the nights abut.
TEST(NightCalendar, AYearOfNightsIsTheNightsThatNightPlans) {
    const YearCase cases[] = {
        {"Palomar on Los Angeles time, with daylight saving", "116.5154", "33.2123", "America/Los_Angeles", 2024},
        {"latitude 69 in Tromso's zone: midnight sun and polar night", "-18.5718", "69.3858", "Europe/Oslo", 2024},
        {"Kashgar on Beijing time, three hours from its solar time", "-75.5923", "39.2812", "Asia/Shanghai", 2023},
        {"Apia through the day Samoa skipped", "171.45", "-13.5", "Pacific/Apia", 2011},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.name);
        const NightRequest request = RequestOf(c);
        const NightCalendar calendar(request, {c.year, 1, 1}, {c.year, 12, 31});
        const std::vector<CalendarNight> nights = AllNights(calendar);
        ASSERT_GE(nights.size(), 364u);
        for (std::size_t i = 0; i < nights.size(); ++i) {
            if (i > 0) {
                EXPECT_EQ(nights[i].plan.night.from.jd, nights[i - 1].plan.night.to.jd);
            }
            EXPECT_TRUE(nights[i].plan.samples.empty());
            ExpectSameNight(nights[i], PlanNight(TypedAt(request, nights[i].plan.observation)));
        }
    }
}

// At latitude 69 the sun stays up in June and down in December: those
// nights are rows with states, not gaps, and their dark hours say so.
TEST(NightCalendar, PolarDaysAndNightsAreRowsWithStates) {
    const YearCase tromso{"", "-18.5718", "69.3858", "Europe/Oslo", 2024};
    const NightCalendar summer(RequestOf(tromso), {2024, 6, 20}, {2024, 6, 22});
    const std::vector<CalendarNight> june = AllNights(summer);
    ASSERT_EQ(june.size(), 3u);
    for (const CalendarNight& night : june) {
        EXPECT_EQ(night.plan.sun.sunset.state, EventState::kAlwaysAbove);
        EXPECT_EQ(night.darkHours, 0.0);
        EXPECT_EQ(night.plan.targets[0].best.state, BestState::kNoDarkness);
    }
    const NightCalendar winter(RequestOf(tromso), {2024, 12, 20}, {2024, 12, 22});
    const std::vector<CalendarNight> december = AllNights(winter);
    ASSERT_EQ(december.size(), 3u);
    for (const CalendarNight& night : december) {
        EXPECT_EQ(night.plan.sun.sunrise.state, EventState::kAlwaysBelow);
        EXPECT_EQ(night.plan.sun.astronomicalDusk.state, EventState::kInstant);
        EXPECT_GT(night.darkHours, 12.0);
    }
}

// The night's Moon-free dark hours are its dark hours with the Moon below
// the horizon; a target's Moon-free spans add up to its Moon-free hours.
TEST(NightCalendar, MoonFreeHoursAndSpansAgree) {
    const YearCase palomar{"", "116.5154", "33.2123", "America/Los_Angeles", 2024};
    const NightCalendar calendar(RequestOf(palomar), {2024, 3, 1}, {2024, 3, 31});
    for (const CalendarNight& night : AllNights(calendar)) {
        const std::string date = DateText(night.plan.night.date);
        EXPECT_LE(night.moonFreeDarkHours, night.darkHours + 1e-12) << date;
        if (night.plan.moon.state == EventState::kAlwaysBelow && night.plan.moon.events.empty()) {
            EXPECT_EQ(night.moonFreeDarkHours, night.darkHours) << date;
        }
        ASSERT_EQ(night.moonFree.size(), night.plan.targets.size());
        for (std::size_t t = 0; t < night.moonFree.size(); ++t) {
            double hours = 0.0;
            for (const TimeSpan& span : night.moonFree[t]) hours += (span.to.jd - span.from.jd) * 24.0;
            EXPECT_NEAR(hours, night.plan.targets[t].moonFreeDarkHours, 1e-9) << date << " " << t;
        }
    }
}

// Samoa's clocks went from 29 to 31 December 2011: the night across the
// skipped date is named by the evening it had, and no night is lost.
TEST(NightCalendar, ADateTheZoneSkippedNamesNoNight) {
    const YearCase apia{"", "171.45", "-13.5", "Pacific/Apia", 2011};
    const NightCalendar calendar(RequestOf(apia), {2011, 12, 28}, {2012, 1, 1});
    EXPECT_EQ(calendar.DateCount(), 5);
    std::vector<std::string> dates;
    for (const CalendarNight& night : AllNights(calendar)) dates.push_back(DateText(night.plan.night.date));
    EXPECT_EQ(dates, (std::vector<std::string>{"2011-12-28", "2011-12-29", "2011-12-31", "2012-01-01"}));
}

// Dates planned in pieces, as worker threads plan them, are the nights of
// the whole range.
TEST(NightCalendar, PiecesOfTheRangeAreTheNightsOfTheWhole) {
    const NightCalendar calendar(PalomarRequest(), {2024, 3, 1}, {2024, 3, 20});
    const std::vector<CalendarNight> whole = AllNights(calendar);
    std::vector<CalendarNight> pieces;
    for (int first = 0; first < calendar.DateCount(); first += 7) {
        calendar.PlanDates(first, std::min(7, calendar.DateCount() - first),
                           [&](CalendarNight&& night) { pieces.push_back(std::move(night)); });
    }
    ASSERT_EQ(pieces.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) ExpectSameNight(pieces[i], whole[i].plan);
}

TEST(NightCalendar, RefusesRangesItCannotPlan) {
    struct Case {
        NightDate first, last;
        const char* reason;
    };
    const Case cases[] = {
        {{2024, 3, 5}, {2024, 3, 4}, "the last date 2024-03-04 comes before the first 2024-03-05"},
        {{2000, 1, 1}, {2010, 1, 8}, "the range holds 3661 evening dates; a calendar takes at most 3660"},
        {{1899, 12, 31}, {1900, 1, 2}, "the year 1899 is outside 1900 to 2100"},
        {{2024, 2, 30}, {2024, 3, 2}, "2024-02-30 is not a date"},
    };
    for (const Case& c : cases) {
        try {
            const NightCalendar calendar(PalomarRequest(), c.first, c.last);
            ADD_FAILURE() << c.reason;
        } catch (const NightInputError& e) {
            EXPECT_EQ(e.input(), NightInputKind::kDate);
            EXPECT_STREQ(e.reason(), c.reason);
        }
    }
    EXPECT_EQ(NightCalendar(PalomarRequest(), {2000, 1, 1}, {2010, 1, 7}).DateCount(), kMostCalendarDates);
    NightRequest badLatitude = PalomarRequest();
    badLatitude.latitude = "91";
    EXPECT_THROW(NightCalendar(badLatitude, {2024, 3, 1}, {2024, 3, 2}), NightInputError);
}

}  // namespace
}  // namespace orrivane::night
