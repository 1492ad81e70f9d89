// The Moon's and the planets' places and appearance against reference
// tables made with astropy's built-in ephemeris (same definitions: UT1 =
// UTC, no refraction, topocentric), for each site, night and body of
// fixtures/body_cases.csv.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "clock/clock.hpp"
#include "fixture_requests.hpp"
#include "night/internal/angle_units.hpp"
#include "night/internal/body_appearance.hpp"
#include "night/internal/night_input.hpp"
#include "night/internal/night_scene.hpp"
#include "night/plan_night.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {
namespace {

using Row = FixtureRow;

// 180 / pi * 3600, so one arcsecond is about 4.85e-6 rad.
constexpr double kArcsecPerRad = 206264.80624709636;
constexpr double kArcsecPerDeg = 3600.0;
constexpr double kPlaceArcsec = 5.0;
constexpr double kElongationArcsec = 5.0;
constexpr double kIlluminationFraction = 0.002;
constexpr double kPhaseAngleDeg = 0.01;
constexpr double kDiameterArcsec = 0.1;
constexpr double kMagnitude = 0.05;
constexpr double kDistanceRelative = 1e-6;
// Widens the span the sky is built for by half a day on each side of the first and last reference
// instants.
constexpr double kSkyMarginDays = 0.5;
constexpr double kEventS = 10.0;
// Two minutes written in hours, about 0.033, because the report and the reference table both give
// hours.
constexpr double kMoonFreeHours = 2.0 / 60.0;
constexpr double kClosestDeg = 0.05;
// The ten-second step as a fraction of a day, about 0.000116, so it can be added directly to a
// Julian date.
constexpr double kScanDays = 10.0 / kSecondsPerDay;

// The angle on the sky (arcsec) between two places given by altitude and azimuth (deg).
double ArcsecApart(double alt1, double az1, double alt2, double az2) {
    // eraSeps takes the longitude-like angle before the latitude-like one, hence azimuth first.
    // The true separation is used because a plain azimuth difference overstates the error high in
    // the sky and jumps at north: at altitude 60, 10 arcsec of azimuth is only about 5 arcsec on
    // the sky.
    return eraSeps(az1 / kDegPerRad, alt1 / kDegPerRad, az2 / kDegPerRad, alt2 / kDegPerRad) * kArcsecPerRad;
}

// The largest difference of each quantity in a test, recorded as the
// test's properties (seen with --gtest_output=xml) for the accuracy notes.
class Largest {
public:
    // The difference, kept if it is the largest of its kind so far.
    double Note(const std::string& what, double difference) {
        // A new name starts at 0.0, so the first difference is kept by its size. A NaN difference
        // leaves the maximum as it was, but it is still returned and fails the caller's check.
        double& largest = largest_[what];
        largest = std::max(largest, std::fabs(difference));
        // Returned with its sign, so a call can stand inside an expectation and a failure shows
        // the direction of the error.
        return difference;
    }
    // Recording on destruction also covers a test that an ASSERT leaves early. The object must be
    // local to a test body, since the properties belong to the test that is running.
    ~Largest() {
        for (const auto& [what, value] : largest_) {
            std::ostringstream text;
            // The classic locale keeps the decimal point a point, whatever the global locale is.
            text.imbue(std::locale::classic());
            text << std::setprecision(3) << value;
            testing::Test::RecordProperty(what, text.str());
        }
    }

private:
    std::map<std::string, double> largest_;
};

// One row of the case table, resolved to what the night code works on, with its reference values.
// The map is ordered by Julian date, so its first and last keys bound the instants to be checked.
struct CaseUnderTest {
    Row row;
    Site site;
    Body body = Body::kMoon;
    // quantity by instant
    std::map<double, std::map<std::string, double>> reference;
};

CaseUnderTest Load(const std::string& name) {
    CaseUnderTest test;
    // A name that has no row makes value() throw, which fails the test here instead of letting it
    // go on with an empty case.
    test.row = CaseRow(ReadFixtureTable("body_cases.csv"), name).value();
    // The site goes through the same reading of request texts as a planned night, so its units and
    // signs are the program's own.
    test.site = ReadNightInput(RequestOfCase(test.row)).site;
    test.body = BodyNamed(test.row.at("body")).value();
    test.reference = QuantitiesByInstant(RowsOfCase(ReadFixtureTable("body_quantities.csv"), name));
    return test;
}

// The parameter is a case name from body_cases.csv; each test loads its own rows by it.
class BodyAgainstAstropy : public testing::TestWithParam<std::string> {};

TEST_P(BodyAgainstAstropy, PlaceAndAppearanceAtThreeInstants) {
    const CaseUnderTest test = Load(GetParam());
    // Must come before begin() and rbegin() are dereferenced, which an empty map would not allow.
    ASSERT_EQ(test.reference.size(), 3U);
    const double first = test.reference.begin()->first;
    const double last = test.reference.rbegin()->first;
    const NightSky sky = BuildNightSky(test.site, first - kSkyMarginDays, last + kSkyMarginDays);
    const BodyTrack track = TrackBody(sky, test.body);
    Largest largest;
    for (const auto& [jd, expected] : test.reference) {
        const eraASTROM frame = FrameAt(sky, jd);
        const CirsPlace place = BodyCirs(sky, track, frame, jd);
        double ri = 0.0, di = 0.0;
        // eraC2s may be declared with a non-const array but only reads it, so casting away const
        // changes nothing in place. It gives the direction's right ascension and declination in
        // radians, which ObserveCirs then turns into altitude and azimuth.
        eraC2s(const_cast<double*>(place.topocentric.data()), &ri, &di);
        const Observed observed = ObserveCirs(frame, ri, di);
        EXPECT_LT(largest.Note("place_arcsec", ArcsecApart(observed.altRad * kDegPerRad, observed.azRad * kDegPerRad,
                                                           expected.at("alt_deg"), expected.at("az_deg"))),
                  kPlaceArcsec)
            << "place at " << jd;

        const BodyAppearance look = AppearanceOf(sky, track, frame, jd);
        // Notes the difference and compares that same number with zero, so the recorded maximum
        // and the checked value cannot drift apart.
        const auto near = [&](const char* what, double found, double reference, double tolerance) {
            EXPECT_NEAR(largest.Note(what, found - reference), 0.0, tolerance) << what << " at " << jd;
        };
        near("illumination", look.illumination, expected.at("illumination"), kIlluminationFraction);
        near("phase_angle_deg", look.phaseAngleDeg, expected.at("phase_angle_deg"), kPhaseAngleDeg);
        near("diameter_arcsec", look.diameterArcsec, expected.at("diameter_arcsec"), kDiameterArcsec);
        // Both sides are turned from degrees into arcseconds to suit the tolerance: 5 arcsec is
        // about 0.0014 deg.
        near("elongation_arcsec", look.elongationDeg * kArcsecPerDeg, expected.at("elongation_deg") * kArcsecPerDeg,
             kElongationArcsec);
        // A ratio against 1 makes the tolerance relative, so one limit suits near and far bodies:
        // 1e-6 is about 0.4 km for the Moon and 150 km at 1 au.
        near("distance_relative", look.distanceAu / expected.at("distance_au"), 1.0, kDistanceRelative);
        near("magnitude", look.magnitude, expected.at("magnitude"), kMagnitude);
    }
}

TEST_P(BodyAgainstAstropy, RisesTransitsAndSetsWithinTenSeconds) {
    const Row row = Load(GetParam()).row;
    const NightPlan plan = PlanNight(BodyRequest(row));
    ASSERT_EQ(plan.targets.size(), 1U);
    const TargetReport& target = plan.targets.front();
    EXPECT_EQ(target.kind, row.at("body") == "Moon" ? TargetKind::kMoon : TargetKind::kPlanet);
    // The pointers refer into plan, which must outlive this map. The keys are the event names used
    // in body_events.csv.
    const std::map<std::string, const TargetEvent*> events{
        {"rise", &target.rise}, {"set", &target.set}, {"transit", &target.transit}};
    const std::vector<Row> table = ReadFixtureTable("body_events.csv");
    Largest largest;
    for (const auto& [kind, event] : events) {
        std::vector<double> expected;
        double transitAltitude = 0.0;
        for (const Row& reference : table) {
            if (reference.at("case") != GetParam() || reference.at("event") != kind) continue;
            // A row with a state describes the event by that state and adds no instant. With no
            // other row for the event, expected stays empty and the size check below demands that
            // none was found.
            if (!reference.at("state").empty()) {
                EXPECT_EQ(EventStateName(event->event.state), reference.at("state")) << kind;
                continue;
            }
            expected.push_back(std::stod(reference.at("jd")));
            if (kind == "transit") transitAltitude = std::stod(reference.at("altitude_deg"));
        }
        const std::vector<double> found = AllInstants(*event);
        // Stops before the loop indexes both lists. Instants are paired by position, so the table
        // rows must be in the order AllInstants gives.
        ASSERT_EQ(found.size(), expected.size()) << kind;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NEAR(largest.Note("event_s", (found[i] - expected[i]) * kSecondsPerDay), 0.0, kEventS)
                << kind << " " << i;
        if (kind == "transit" && !found.empty()) {
            EXPECT_NEAR(largest.Note("transit_altitude_arcsec", (event->altitudeDeg - transitAltitude) * kArcsecPerDeg),
                        0.0, kPlaceArcsec);
        }
    }
    ASSERT_TRUE(target.atTime.appearance.has_value());
}

// The case name becomes part of the test's name, so names in the table must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bodies, BodyAgainstAstropy, testing::ValuesIn(CaseNames("body_cases.csv")),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

// The Moon-free dark hours and the closest approach to the Moon against a
// reference sampled every minute.
TEST(MoonFreeDarkHours, AgainstMinuteSampling) {
    const std::vector<Row> cases = ReadFixtureTable("body_cases.csv");
    const std::vector<Row> targets = ReadFixtureTable("moon_free_cases.csv");
    const std::vector<Row> expected = ReadFixtureTable("moon_free.csv");
    // The two tables are joined by row number, not by a key, so a row added to one needs its
    // partner at the same place in the other.
    ASSERT_EQ(targets.size(), expected.size());
    Largest largest;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Row& target = targets[i];
        const std::optional<Row> caseRow = CaseRow(cases, target.at("case"));
        ASSERT_TRUE(caseRow.has_value());
        NightRequest request = RequestOfCase(*caseRow);
        request.targets.push_back(TargetOfRow(target));
        request.moonSeparationDeg = std::stod(target.at("separation_deg"));
        request.minAltitudeDeg = std::stod(target.at("min_altitude_deg"));
        const TargetReport report = PlanNight(request).targets.front();
        const std::string what = target.at("case") + " " + target.at("name") + " " + target.at("separation_deg");
        EXPECT_NEAR(largest.Note("moon_free_hours",
                                 report.moonFreeDarkHours - std::stod(expected[i].at("moon_free_dark_hours"))),
                    0.0, kMoonFreeHours)
            << what;
        const std::string closest = expected[i].at("min_moon_separation_dark_deg");
        // An empty cell means the reference has no closest approach in the dark; the report must
        // then hold no value either, and the dereference below relies on this check.
        ASSERT_EQ(report.minMoonSeparationDarkDeg.has_value(), !closest.empty()) << what;
        if (!closest.empty()) {
            EXPECT_NEAR(largest.Note("closest_deg", *report.minMoonSeparationDarkDeg - std::stod(closest)), 0.0,
                        kClosestDeg)
                << what;
        }
    }
}

// The instants (UTC JD) where a body's topocentric altitude crosses its
// rise and set level, from a look every 10 seconds, each halfway between
// the two looks that bracket it.
std::vector<double> ScannedCrossings(const NightSky& sky, const BodyTrack& track, double levelDeg, double fromJd,
                                     double toJd) {
    // The frame is rebuilt for each instant because altitude changes with the Earth's rotation. A
    // body exactly at the level counts as not above.
    const auto above = [&](double jd) {
        const eraASTROM frame = FrameAt(sky, jd);
        return AltitudeDeg(frame, BodyCirs(sky, track, frame, jd).topocentric) > levelDeg;
    };
    std::vector<double> scanned;
    bool wasAbove = above(fromJd);
    for (double jd = fromJd + kScanDays; jd <= toJd; jd += kScanDays) {
        const bool isAbove = above(jd);
        // A change of side puts the crossing in the last step. Its midpoint is at most 5 s from
        // the true instant, which leaves half of the 10 s tolerance for the reported time.
        if (isAbove != wasAbove) scanned.push_back(jd - kScanDays / 2.0);
        wasAbove = isAbove;
    }
    return scanned;
}

// A grazing Moon, and Mercury low beside the sun, at latitude 69: over a
// year of nights, every crossing of the horizon that an altitude scan every
// 10 seconds finds is reported as a rise or a set within 10 s, and nothing
// else is.
TEST(GrazingBodies, EveryCrossingOfAYearAtLatitude69) {
    NightRequest request;
    // Packed D.MMSS with east negative: -18.5719 is 18 deg 57' 19" east, and the latitude below is
    // 69 deg 38' 57" north.
    request.longitude = "-18.5719";
    request.latitude = "69.3857";
    request.tzName = "Europe/Oslo";
    request.time = "22";
    request.twilight = "-12";
    // Each body is paired with the altitude at which its rise and set are counted; the scan must
    // use the same level as the plan or its times shift. The order here is also the order of the
    // targets, so index t means the same body in both lists.
    const std::pair<Body, double> bodies[] = {{Body::kMoon, kSunriseAltitudeDeg},
                                              {Body::kMercury, kStarRiseAltitudeDeg}};
    for (const auto& [body, level] : bodies) request.targets.push_back({std::string(BodyName(body)), "", "", ""});
    int moonGrazes = 0;
    int nights = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int dayOfMonth = 1; dayOfMonth <= DaysInMonth(2024, month); ++dayOfMonth, ++nights) {
            // Month and day are padded to two digits, so 5 March becomes 2024.0305.
            request.date = "2024." + std::string(month < 10 ? "0" : "") + std::to_string(month) +
                           (dayOfMonth < 10 ? "0" : "") + std::to_string(dayOfMonth);
            const NightPlan plan = PlanNight(request);
            // Built over the plan's own night, so the scan and the report cover the same span.
            const NightSky sky = BuildNightSky(ReadNightInput(request).site, plan.night.from.jd, plan.night.to.jd);
            for (std::size_t t = 0; t < std::size(bodies); ++t) {
                const TargetReport& target = plan.targets[t];
                std::vector<double> reported = AllInstants(target.rise);
                const std::vector<double> sets = AllInstants(target.set);
                reported.insert(reported.end(), sets.begin(), sets.end());
                // The scan does not tell rises from sets, so both are merged and put in time order
                // before they are paired by index.
                std::sort(reported.begin(), reported.end());
                const std::vector<double> scanned = ScannedCrossings(
                    sky, TrackBody(sky, bodies[t].first), bodies[t].second, plan.night.from.jd, plan.night.to.jd);
                const std::string what = request.date + " " + target.name;
                ASSERT_EQ(reported.size(), scanned.size()) << what;
                for (std::size_t i = 0; i < reported.size(); ++i)
                    EXPECT_NEAR((reported[i] - scanned[i]) * kSecondsPerDay, 0.0, kEventS) << what << " " << i;
            }
            // The Moon report finds the same crossings as the Moon as a target.
            const std::size_t moonCrossings =
                AllInstants(plan.targets[0].rise).size() + AllInstants(plan.targets[0].set).size();
            EXPECT_EQ(plan.moon.events.size(), moonCrossings) << request.date;
            // One rise and one set make two crossings, so a third means that one of them happened
            // twice that night.
            if (moonCrossings > 2) ++moonGrazes;
        }
    }
    // 2024 is a leap year; the count shows that no date was skipped.
    EXPECT_EQ(nights, 366);
    EXPECT_GT(moonGrazes, 0);  // the year holds nights with more than one moonrise or moonset
}

TEST(BodyNames, EveryBodyInAnyCaseAndNothingElse) {
    const std::map<std::string, Body> named{{"Moon", Body::kMoon},       {"MERCURY", Body::kMercury},
                                            {"venus", Body::kVenus},     {"Mars", Body::kMars},
                                            {"jUpItEr", Body::kJupiter}, {"Saturn", Body::kSaturn},
                                            {"uranus", Body::kUranus},   {"Neptune", Body::kNeptune}};
    for (const auto& [name, body] : named) EXPECT_EQ(BodyNamed(name), body) << name;
    // Near misses: a trailing blank, a shortened name and a name with a character added must not
    // match, so the whole text has to fit.
    for (const char* other : {"", "Sun", "Earth", "Pluto", "Moon ", "Mars2", "Mar", "sirius"})
        EXPECT_FALSE(BodyNamed(other).has_value()) << other;
}

}  // namespace
}  // namespace orrivane::night
