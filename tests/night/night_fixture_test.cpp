// The planner against reference tables made with astropy (same definitions,
// UT1 = UTC, no polar motion): events, places, illumination and BJD(TDB)
// for each site and night of fixtures/cases.csv.  Each night's largest
// differences stay within about three times the largest found over all
// nights, and the whole comparison counts its rows and prints the largest
// differences:
//   build-test/tests/night/night_tests --gtest_filter='NightAgainstAstropyOverall.*'

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "fixture_requests.hpp"
#include "night/plan_night.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {
namespace {

constexpr double kArcsecPerDeg = 3600.0;
constexpr double kSameInstantDays = 1e-6;
// Below this declination's distance from a pole, degrees, the hour angle is ill-defined.
constexpr double kNearPoleDecDeg = 89.0;
// The parallactic angle is compared between these altitudes, degrees.
constexpr double kParallacticLowestAltDeg = 5.0;
constexpr double kParallacticHighestAltDeg = 89.0;

using Row = FixtureRow;

NightRequest RequestFor(const std::string& name) {
    return RequestWithTargets(CaseRow(ReadFixtureTable("cases.csv"), name).value(), ReadFixtureTable("targets.csv"));
}

// Ties the event column of events.csv to the plan's fields through pointers to members. The size
// of this map is also the number of sun rows each case must have, so a new entry needs a row in
// every case.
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

// The target's place at an instant: at the observation instant or in the samples.
const TargetPlace* PlaceAt(const NightPlan& plan, std::size_t target, double jd) {
    // The observation instant need not fall on a sample step, so it is tried first. The pointer
    // returned points into the plan, which must outlive it; null means that neither source has
    // this instant.
    if (std::fabs(plan.targets[target].atTime.when.jd - jd) < kSameInstantDays)
        return &plan.targets[target].atTime.place;
    for (const NightSample& sample : plan.samples) {
        if (std::fabs(sample.when.jd - jd) < kSameInstantDays) return &sample.targets[target];
    }
    return nullptr;
}

// Null is a normal result for an instant outside the sampled hours, and callers must test for it.
// The pointer is into the plan.
const NightSample* SampleAt(const NightPlan& plan, double jd) {
    for (const NightSample& sample : plan.samples) {
        if (std::fabs(sample.when.jd - jd) < kSameInstantDays) return &sample;
    }
    return nullptr;
}

// Takes degrees and does not wrap, which suits altitudes and separations but not azimuths.
double ArcsecBetween(double a, double b) { return std::fabs(a - b) * kArcsecPerDeg; }

// An azimuth difference as an angle on the sky: wrapped, times cos(alt).
double AzimuthArcsecOnSky(double a, double b, double altDeg) {
    // Azimuths 359.9999 and 0.0001 differ by 0.0002 degrees here, not by 359.9998. The cosine then
    // shrinks the error towards the zenith, where a large change in azimuth is a small move on the
    // sky: at altitude 60 the 0.72 arcsec becomes 0.36.
    const double difference = std::remainder(a - b, 360.0);
    return std::fabs(difference) * std::cos(altDeg * std::numbers::pi / 180.0) * kArcsecPerDeg;
}

// What is compared, with its unit and the tolerance of every night: about
// three times the largest difference over all nights, and the number of
// rows all nights compare.
struct Quantity {
    const char* name;
    const char* unit;
    double tolerance;
    std::size_t rows;
};

enum QuantityIndex : std::size_t {
    kSunEvents,
    kMoonEvents,
    kTargetEvents,
    kTargetAltitude,
    kTargetApparentAltitude,
    kTargetAzimuth,
    kMoonSeparation,
    kHourAngle,
    kParallacticAngle,
    kBjdTdb,
    kSiderealTime,
    kSunAltitude,
    kMoonAltitude,
    kIllumination,
    kPhaseAngle,
    kQuantityCount,
};

constexpr std::array<Quantity, kQuantityCount> kQuantities{{
    {"sun events", "s", 1.3, 69},
    {"Moon rises and sets", "s", 1.2, 14},
    {"target rise, transit and set", "s", 2.3, 46},
    {"target altitude", "arcsec", 0.11, 63},
    {"target apparent altitude", "arcsec", 0.11, 63},
    {"target azimuth on the sky", "arcsec", 0.08, 63},
    {"Moon separation", "arcsec", 1.0, 63},
    {"hour angle", "s", 0.033, 60},
    {"parallactic angle", "deg", 0.00017, 37},
    {"BJD(TDB)", "s", 0.00012, 22},
    {"local sidereal time", "s", 0.02, 30},
    {"sun altitude", "arcsec", 0.11, 30},
    {"Moon altitude", "arcsec", 1.0, 30},
    {"illuminated fraction", "", 2e-6, 20},
    {"phase angle", "deg", 0.00025, 10},
}};
// Events compared by their state alone (the sun stays up, a target never
// sets), over all nights.
constexpr std::size_t kStateRows = 54;

// The largest difference of each quantity and the rows compared, and what
// did not compare at all: an event in another state, or a different number
// of events.
struct Differences {
    std::array<double, kQuantityCount> largest{};
    std::array<std::size_t, kQuantityCount> rows{};
    std::size_t stateRows = 0;
    std::vector<std::string> mismatches;

    void Add(QuantityIndex quantity, double difference) {
        largest[quantity] = std::max(largest[quantity], std::fabs(difference));
        ++rows[quantity];
    }
    void Merge(const Differences& other) {
        for (std::size_t q = 0; q < kQuantityCount; ++q) {
            largest[q] = std::max(largest[q], other.largest[q]);
            rows[q] += other.rows[q];
        }
        stateRows += other.stateRows;
        mismatches.insert(mismatches.end(), other.mismatches.begin(), other.mismatches.end());
    }
};

// An event against the reference row: the same state, or an instant whose
// difference, seconds, is added to the quantity.
void CompareEvent(const NightEvent& event, const Row& reference, QuantityIndex quantity, const std::string& what,
                  Differences& d) {
    const std::string state = reference.at("state");
    if (!state.empty()) {
        if (EventStateName(event.state) != state) d.mismatches.push_back(what + " is not " + state);
        ++d.stateRows;
        return;
    }
    if (event.state != EventState::kInstant) {
        d.mismatches.push_back(what + " should be an instant");
        return;
    }
    d.Add(quantity, (event.when.jd - std::stod(reference.at("jd"))) * kSecondsPerDay);
}

// Instants against the reference's, in time order, seconds.
void CompareInstants(const std::vector<double>& found, const std::vector<double>& expected, QuantityIndex quantity,
                     const std::string& what, Differences& d) {
    if (found.size() != expected.size()) {
        d.mismatches.push_back(what + ": " + std::to_string(found.size()) + " instants instead of " +
                               std::to_string(expected.size()));
        return;
    }
    for (std::size_t i = 0; i < found.size(); ++i) d.Add(quantity, (found[i] - expected[i]) * kSecondsPerDay);
}

void CompareSunEvents(const NightPlan& plan, const std::vector<Row>& events, const std::string& name, Differences& d) {
    const std::vector<Row> rows = RowsOf(events, name, "sun");
    if (rows.size() != kSunEventNames.size()) d.mismatches.push_back(name + ": sun events missing from the tables");
    for (const Row& row : rows) {
        CompareEvent(plan.sun.*kSunEventNames.at(row.at("event")), row, kSunEvents, "sun " + row.at("event"), d);
    }
}

void CompareMoonEvents(const NightPlan& plan, const std::vector<Row>& events, const std::string& name, Differences& d) {
    std::vector<double> expectedRises, expectedSets;
    for (const Row& row : RowsOf(events, name, "moon")) {
        if (!row.at("state").empty()) {
            if (!plan.moon.events.empty() || EventStateName(plan.moon.state) != row.at("state")) {
                d.mismatches.push_back("the Moon is not " + row.at("state"));
            }
            ++d.stateRows;
            continue;
        }
        (row.at("event") == "rise" ? expectedRises : expectedSets).push_back(std::stod(row.at("jd")));
    }
    std::vector<double> rises, sets;
    for (const MoonEvent& event : plan.moon.events)
        (event.kind == MoonEventKind::kRise ? rises : sets).push_back(event.when.jd);
    CompareInstants(rises, expectedRises, kMoonEvents, "moonrises", d);
    CompareInstants(sets, expectedSets, kMoonEvents, "moonsets", d);
}

void CompareTargetEvents(const NightPlan& plan, const std::vector<Row>& events, const std::string& name,
                         Differences& d) {
    for (const TargetReport& target : plan.targets) {
        const std::map<std::string, const TargetEvent*> kinds{
            {"rise", &target.rise}, {"set", &target.set}, {"transit", &target.transit}};
        for (const auto& [kind, event] : kinds) {
            std::vector<double> expected;
            for (const Row& row : RowsOf(events, name, target.name)) {
                if (row.at("event") != kind) continue;
                if (row.at("state").empty()) {
                    expected.push_back(std::stod(row.at("jd")));
                } else {
                    if (EventStateName(event->event.state) != row.at("state")) {
                        d.mismatches.push_back(target.name + " " + kind + " is not " + row.at("state"));
                    }
                    ++d.stateRows;
                }
            }
            CompareInstants(AllInstants(*event), expected, kTargetEvents, target.name + " " + kind, d);
        }
    }
}

void ComparePlaces(const NightPlan& plan, const NightRequest& request, const std::vector<Row>& quantities,
                   const std::string& name, Differences& d) {
    for (std::size_t t = 0; t < plan.targets.size(); ++t) {
        const std::string& target = plan.targets[t].name;
        const std::map<double, std::map<std::string, double>> byInstant =
            QuantitiesByInstant(RowsOf(quantities, name, target));
        if (byInstant.empty()) d.mismatches.push_back(target + ": no places in the tables");
        const bool nearPole = std::fabs(std::stod(request.targets[t].dec)) > kNearPoleDecDeg;
        for (const auto& [jd, reference] : byInstant) {
            const TargetPlace* place = PlaceAt(plan, t, jd);
            if (place == nullptr) {
                d.mismatches.push_back(target + ": no place at " + std::to_string(jd));
                continue;
            }
            const double alt = reference.at("alt_deg");
            d.Add(kTargetAltitude, ArcsecBetween(place->altDeg, alt));
            d.Add(kTargetApparentAltitude, ArcsecBetween(place->apparentAltDeg, reference.at("apparent_alt_deg")));
            d.Add(kTargetAzimuth, AzimuthArcsecOnSky(place->azDeg, reference.at("az_deg"), alt));
            if (!nearPole) {
                d.Add(kHourAngle,
                      std::remainder(place->hourAngleHours - reference.at("hour_angle_hours"), 24.0) * 3600.0);
            }
            if (alt > kParallacticLowestAltDeg && alt < kParallacticHighestAltDeg) {
                d.Add(kParallacticAngle,
                      std::remainder(place->parallacticDeg - reference.at("parallactic_deg"), 360.0));
            }
            d.Add(kMoonSeparation, ArcsecBetween(place->moonSeparationDeg, reference.at("moon_separation_deg")));
            if (reference.contains("bjd_tdb")) {
                d.Add(kBjdTdb, (plan.targets[t].atTime.bjdTdb - reference.at("bjd_tdb")) * kSecondsPerDay);
            }
        }
    }
    for (const Row& row : RowsOf(quantities, name, "site")) {
        if (const NightSample* sample = SampleAt(plan, std::stod(row.at("jd")))) {
            d.Add(kSiderealTime, std::remainder(sample->lastHours - std::stod(row.at("value")), 24.0) * 3600.0);
        }
    }
}

// The sun's and the Moon's altitudes at the sampled instants (an instant
// outside the sampled hours is not compared), and the Moon's illumination.
void CompareSunAndMoon(const NightPlan& plan, const std::vector<Row>& quantities, const std::string& name,
                       Differences& d) {
    for (const Row& row : RowsOf(quantities, name, "sun")) {
        if (row.at("quantity") != "alt_deg") continue;
        if (const NightSample* sample = SampleAt(plan, std::stod(row.at("jd")))) {
            d.Add(kSunAltitude, ArcsecBetween(sample->sunAltDeg, std::stod(row.at("value"))));
        }
    }
    std::map<std::string, double> moon;
    for (const Row& row : RowsOf(quantities, name, "moon")) {
        if (row.at("quantity") == "alt_deg") {
            if (const NightSample* sample = SampleAt(plan, std::stod(row.at("jd")))) {
                d.Add(kMoonAltitude, ArcsecBetween(sample->moonAltDeg, std::stod(row.at("value"))));
            }
        } else {
            moon[row.at("quantity")] = std::stod(row.at("value"));
        }
    }
    d.Add(kIllumination, plan.moon.illuminationMidnight.fraction - moon.at("illumination_midnight"));
    d.Add(kIllumination, plan.moon.illuminationAtTime.fraction - moon.at("illumination_at_time"));
    d.Add(kPhaseAngle, plan.moon.illuminationMidnight.phaseAngleDeg - moon.at("phase_angle_midnight_deg"));
}

// One night of cases.csv planned and compared with the tables.
Differences MeasureNight(const std::string& name, const std::vector<Row>& events, const std::vector<Row>& quantities) {
    const NightRequest request = RequestFor(name);
    const NightPlan plan = PlanNight(request);
    Differences d;
    CompareSunEvents(plan, events, name, d);
    CompareMoonEvents(plan, events, name, d);
    CompareTargetEvents(plan, events, name, d);
    ComparePlaces(plan, request, quantities, name, d);
    CompareSunAndMoon(plan, quantities, name, d);
    for (std::string& mismatch : d.mismatches) mismatch = name + ": " + mismatch;
    return d;
}

class ReferenceTables : public testing::Test {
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
std::vector<Row>* ReferenceTables::events_ = nullptr;
std::vector<Row>* ReferenceTables::quantities_ = nullptr;

class NightAgainstAstropy : public ReferenceTables, public testing::WithParamInterface<std::string> {};

// Every event in the reference's state, and every difference within its
// tolerance.
TEST_P(NightAgainstAstropy, WithinTheTolerances) {
    const Differences d = MeasureNight(GetParam(), *events_, *quantities_);
    EXPECT_TRUE(d.mismatches.empty()) << d.mismatches.front();
    for (std::size_t q = 0; q < kQuantityCount; ++q) {
        EXPECT_LE(d.largest[q], kQuantities[q].tolerance) << kQuantities[q].name << " (" << kQuantities[q].unit << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Sites, NightAgainstAstropy, testing::ValuesIn(CaseNames("cases.csv")),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

using NightAgainstAstropyOverall = ReferenceTables;

// All nights together: the rows compared, so that a table that lost rows or
// a plan that stopped matching them cannot pass by comparing fewer, and the
// largest difference of each quantity, printed for the figures quoted.
TEST_F(NightAgainstAstropyOverall, RowsComparedAndLargestDifferences) {
    Differences all;
    for (const std::string& name : CaseNames("cases.csv")) all.Merge(MeasureNight(name, *events_, *quantities_));
    std::cout << "Largest differences from the reference tables over " << CaseNames("cases.csv").size() << " nights:\n";
    for (std::size_t q = 0; q < kQuantityCount; ++q) {
        std::cout << "  " << std::left << std::setw(32) << kQuantities[q].name << std::right << std::setw(12)
                  << std::setprecision(2) << all.largest[q] << " " << std::left << std::setw(7) << kQuantities[q].unit
                  << std::right << std::setw(5) << all.rows[q] << " rows\n";
        EXPECT_EQ(all.rows[q], kQuantities[q].rows) << kQuantities[q].name;
    }
    std::cout << "  events compared by their state: " << all.stateRows << "\n";
    EXPECT_EQ(all.stateRows, kStateRows);
}

}  // namespace
}  // namespace orrivane::night
