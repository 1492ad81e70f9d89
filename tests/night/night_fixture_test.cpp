// The planner against reference tables made with astropy (same definitions,
// UT1 = UTC, no polar motion): events, places, illumination and BJD(TDB)
// for each site and night of fixtures/cases.csv.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "fixture_table.hpp"
#include "night/plan_night.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {
namespace {

constexpr double kArcsecPerDeg = 3600.0;
constexpr double kSunEventS = 5.0;
constexpr double kTargetEventS = 5.0;
constexpr double kMoonEventS = 20.0;
constexpr double kPlaceArcsec = 5.0;
constexpr double kIlluminationFraction = 0.002;
constexpr double kParallacticDeg = 0.01;
constexpr double kBjdS = 0.01;
constexpr double kHourAngleS = 0.5;
constexpr double kSiderealS = 0.05;
constexpr double kSameInstantDays = 1e-6;

using Row = FixtureRow;

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const Row& row : ReadFixtureTable("cases.csv")) names.push_back(row.at("case"));
    return names;
}

NightRequest RequestFor(const std::string& name) {
    NightRequest request;
    for (const Row& row : ReadFixtureTable("cases.csv")) {
        if (row.at("case") != name) continue;
        request.siteName = name;
        request.longitude = row.at("longitude");
        request.latitude = row.at("latitude");
        request.heightM = std::stod(row.at("height"));
        if (!row.at("tz").empty()) request.tzName = row.at("tz");
        request.zone = row.at("zone");
        request.date = row.at("date");
        request.time = row.at("time");
        request.twilight = row.at("twilight");
    }
    for (const Row& row : ReadFixtureTable("targets.csv")) {
        if (row.at("case") == name)
            request.targets.push_back({row.at("name"), row.at("ra"), row.at("dec"), row.at("epoch")});
    }
    return request;
}

// The reference rows of one case and body.
std::vector<Row> RowsOf(const std::vector<Row>& table, const std::string& name, const std::string& body) {
    std::vector<Row> rows;
    for (const Row& row : table) {
        if (row.at("case") == name && row.at("body") == body) rows.push_back(row);
    }
    return rows;
}

// Checks an event against the reference row: the same state, or an instant
// within `toleranceS`.
void ExpectEvent(const NightEvent& event, const Row& reference, double toleranceS, const std::string& what) {
    const std::string state = reference.at("state");
    if (!state.empty()) {
        EXPECT_EQ(EventStateName(event.state), state) << what;
        return;
    }
    ASSERT_EQ(event.state, EventState::kInstant) << what << " should be an instant";
    EXPECT_NEAR((event.when.jd - std::stod(reference.at("jd"))) * kSecondsPerDay, 0.0, toleranceS) << what;
}

const std::map<std::string, NightEvent SunEvents::*> kSunEventNames{
    {"sunset", &SunEvents::sunset},
    {"sunrise", &SunEvents::sunrise},
    {"civil_dusk", &SunEvents::civilDusk},
    {"civil_dawn", &SunEvents::civilDawn},
    {"nautical_dusk", &SunEvents::nauticalDusk},
    {"nautical_dawn", &SunEvents::nauticalDawn},
    {"astronomical_dusk", &SunEvents::astronomicalDusk},
    {"astronomical_dawn", &SunEvents::astronomicalDawn},
    {"twilight_dusk", &SunEvents::twilightDusk},
    {"twilight_dawn", &SunEvents::twilightDawn},
};

// Every instant of a target event, its main one and those under `also`, in time order.
std::vector<double> AllInstants(const TargetEvent& event) {
    std::vector<double> instants;
    if (event.event.state == EventState::kInstant) instants.push_back(event.event.when.jd);
    for (const NightInstant& other : event.also) instants.push_back(other.jd);
    std::sort(instants.begin(), instants.end());
    return instants;
}

// The target's place at an instant: at the observation instant or in the samples.
const TargetPlace* PlaceAt(const NightPlan& plan, std::size_t target, double jd) {
    if (std::fabs(plan.targets[target].atTime.when.jd - jd) < kSameInstantDays)
        return &plan.targets[target].atTime.place;
    for (const NightSample& sample : plan.samples) {
        if (std::fabs(sample.when.jd - jd) < kSameInstantDays) return &sample.targets[target];
    }
    return nullptr;
}

const NightSample* SampleAt(const NightPlan& plan, double jd) {
    for (const NightSample& sample : plan.samples) {
        if (std::fabs(sample.when.jd - jd) < kSameInstantDays) return &sample;
    }
    return nullptr;
}

double ArcsecBetween(double a, double b) { return std::fabs(a - b) * kArcsecPerDeg; }

// An azimuth difference as an angle on the sky: wrapped, times cos(alt).
double AzimuthArcsecOnSky(double a, double b, double altDeg) {
    const double difference = std::remainder(a - b, 360.0);
    return std::fabs(difference) * std::cos(altDeg * std::numbers::pi / 180.0) * kArcsecPerDeg;
}

class NightAgainstAstropy : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        events_ = new std::vector<Row>(ReadFixtureTable("events.csv"));
        quantities_ = new std::vector<Row>(ReadFixtureTable("quantities.csv"));
    }
    static void TearDownTestSuite() {
        delete events_;
        delete quantities_;
    }
    static std::vector<Row>* events_;
    static std::vector<Row>* quantities_;
};
std::vector<Row>* NightAgainstAstropy::events_ = nullptr;
std::vector<Row>* NightAgainstAstropy::quantities_ = nullptr;

TEST_P(NightAgainstAstropy, SunEventsWithinFiveSeconds) {
    const NightPlan plan = PlanNight(RequestFor(GetParam()));
    const std::vector<Row> rows = RowsOf(*events_, GetParam(), "sun");
    ASSERT_EQ(rows.size(), kSunEventNames.size());
    for (const Row& row : rows)
        ExpectEvent(plan.sun.*kSunEventNames.at(row.at("event")), row, kSunEventS, row.at("event"));
}

TEST_P(NightAgainstAstropy, MoonRisesAndSetsWithinTwentySeconds) {
    const NightPlan plan = PlanNight(RequestFor(GetParam()));
    std::vector<double> expectedRises, expectedSets;
    for (const Row& row : RowsOf(*events_, GetParam(), "moon")) {
        if (!row.at("state").empty()) {
            EXPECT_TRUE(plan.moon.events.empty());
            EXPECT_EQ(EventStateName(plan.moon.state), row.at("state"));
            continue;
        }
        (row.at("event") == "rise" ? expectedRises : expectedSets).push_back(std::stod(row.at("jd")));
    }
    std::vector<double> rises, sets;
    for (const MoonEvent& event : plan.moon.events)
        (event.kind == MoonEventKind::kRise ? rises : sets).push_back(event.when.jd);
    ASSERT_EQ(rises.size(), expectedRises.size());
    ASSERT_EQ(sets.size(), expectedSets.size());
    for (std::size_t i = 0; i < rises.size(); ++i)
        EXPECT_NEAR((rises[i] - expectedRises[i]) * kSecondsPerDay, 0.0, kMoonEventS) << "rise " << i;
    for (std::size_t i = 0; i < sets.size(); ++i)
        EXPECT_NEAR((sets[i] - expectedSets[i]) * kSecondsPerDay, 0.0, kMoonEventS) << "set " << i;
}

TEST_P(NightAgainstAstropy, TargetRiseTransitAndSetWithinFiveSeconds) {
    const NightRequest request = RequestFor(GetParam());
    const NightPlan plan = PlanNight(request);
    for (std::size_t t = 0; t < plan.targets.size(); ++t) {
        const TargetReport& target = plan.targets[t];
        const std::map<std::string, const TargetEvent*> events{
            {"rise", &target.rise}, {"set", &target.set}, {"transit", &target.transit}};
        for (const auto& [kind, event] : events) {
            std::vector<double> expected;
            for (const Row& row : RowsOf(*events_, GetParam(), target.name)) {
                if (row.at("event") != kind) continue;
                if (row.at("state").empty()) {
                    expected.push_back(std::stod(row.at("jd")));
                } else {
                    EXPECT_EQ(EventStateName(event->event.state), row.at("state")) << target.name << " " << kind;
                }
            }
            const std::vector<double> found = AllInstants(*event);
            ASSERT_EQ(found.size(), expected.size()) << target.name << " " << kind;
            for (std::size_t i = 0; i < found.size(); ++i) {
                EXPECT_NEAR((found[i] - expected[i]) * kSecondsPerDay, 0.0, kTargetEventS)
                    << target.name << " " << kind << " " << i;
            }
        }
    }
}

TEST_P(NightAgainstAstropy, PlacesAndSiderealTime) {
    const NightRequest request = RequestFor(GetParam());
    const NightPlan plan = PlanNight(request);
    for (std::size_t t = 0; t < plan.targets.size(); ++t) {
        const std::string& name = plan.targets[t].name;
        std::map<double, std::map<std::string, double>> byInstant;
        for (const Row& row : RowsOf(*quantities_, GetParam(), name)) {
            byInstant[std::stod(row.at("jd"))][row.at("quantity")] = std::stod(row.at("value"));
        }
        ASSERT_FALSE(byInstant.empty()) << name;
        for (const auto& [jd, reference] : byInstant) {
            const TargetPlace* place = PlaceAt(plan, t, jd);
            ASSERT_NE(place, nullptr) << name << " at " << jd;
            const double alt = reference.at("alt_deg");
            EXPECT_LT(ArcsecBetween(place->altDeg, alt), kPlaceArcsec) << name << " alt at " << jd;
            EXPECT_LT(ArcsecBetween(place->apparentAltDeg, reference.at("apparent_alt_deg")), kPlaceArcsec)
                << name << " apparent alt at " << jd;
            EXPECT_LT(AzimuthArcsecOnSky(place->azDeg, reference.at("az_deg"), alt), kPlaceArcsec)
                << name << " az at " << jd;
            const bool nearPole = std::fabs(std::stod(request.targets[t].dec)) > 89.0;  // hour angle ill-defined
            if (!nearPole) {
                EXPECT_NEAR(std::remainder(place->hourAngleHours - reference.at("hour_angle_hours"), 24.0) * 3600.0,
                            0.0, kHourAngleS)
                    << name << " hour angle at " << jd;
            }
            if (alt > 5.0 && alt < 89.0) {
                EXPECT_NEAR(std::remainder(place->parallacticDeg - reference.at("parallactic_deg"), 360.0), 0.0,
                            kParallacticDeg)
                    << name << " parallactic angle at " << jd;
            }
            EXPECT_LT(ArcsecBetween(place->moonSeparationDeg, reference.at("moon_separation_deg")), kPlaceArcsec)
                << name << " Moon separation at " << jd;
            if (reference.contains("bjd_tdb")) {
                EXPECT_NEAR((plan.targets[t].atTime.bjdTdb - reference.at("bjd_tdb")) * kSecondsPerDay, 0.0, kBjdS)
                    << name;
            }
        }
    }
    for (const Row& row : RowsOf(*quantities_, GetParam(), "site")) {
        const double jd = std::stod(row.at("jd"));
        if (const NightSample* sample = SampleAt(plan, jd)) {
            EXPECT_NEAR(std::remainder(sample->lastHours - std::stod(row.at("value")), 24.0) * 3600.0, 0.0, kSiderealS)
                << "sidereal time at " << jd;
        }
    }
}

TEST_P(NightAgainstAstropy, SunAndMoonAltitudesInTheSamples) {
    const NightPlan plan = PlanNight(RequestFor(GetParam()));
    for (const auto& [body, tolerance] : {std::pair{"sun", kPlaceArcsec}, std::pair{"moon", kPlaceArcsec}}) {
        for (const Row& row : RowsOf(*quantities_, GetParam(), body)) {
            if (row.at("quantity") != "alt_deg") continue;
            const NightSample* sample = SampleAt(plan, std::stod(row.at("jd")));
            if (!sample) continue;  // the instant lies outside the sampled hours
            const double alt = std::string(body) == "sun" ? sample->sunAltDeg : sample->moonAltDeg;
            EXPECT_LT(ArcsecBetween(alt, std::stod(row.at("value"))), tolerance) << body << " at " << row.at("jd");
        }
    }
}

TEST_P(NightAgainstAstropy, MoonIllumination) {
    const NightPlan plan = PlanNight(RequestFor(GetParam()));
    std::map<std::string, double> reference;
    for (const Row& row : RowsOf(*quantities_, GetParam(), "moon"))
        reference[row.at("quantity")] = std::stod(row.at("value"));
    EXPECT_NEAR(plan.moon.illuminationMidnight.fraction, reference.at("illumination_midnight"), kIlluminationFraction);
    EXPECT_NEAR(plan.moon.illuminationAtTime.fraction, reference.at("illumination_at_time"), kIlluminationFraction);
    EXPECT_NEAR(plan.moon.illuminationMidnight.phaseAngleDeg, reference.at("phase_angle_midnight_deg"), 0.2);
}

INSTANTIATE_TEST_SUITE_P(Sites, NightAgainstAstropy, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace orrivane::night
