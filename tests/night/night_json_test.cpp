// The night's JSON written as a stream, held byte for byte to the same
// plan built as one nlohmann document and dumped; the CSV written from the
// planner held to the CSV of the collected night.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "first_difference.hpp"
#include "fixture_requests.hpp"
#include "night/night_csv.hpp"
#include "night/night_json.hpp"
#include "night/plan_night.hpp"
#include "night_json_document.hpp"
#include "palomar_request.hpp"

namespace orrivane::night {
namespace {

struct NamedRequest {
    std::string name;
    NightRequest request;
};

// Each reference case with its targets: fixed and named zones, both
// hemispheres, the midnight sun, the polar night and a night with no
// target of its own; and each body case with its Moon or planet.
std::vector<NamedRequest> FixtureRequests() {
    std::vector<NamedRequest> requests;
    const std::vector<FixtureRow> targets = ReadFixtureTable("targets.csv");
    for (const FixtureRow& row : ReadFixtureTable("cases.csv")) {
        requests.push_back({row.at("case"), RequestWithTargets(row, targets)});
    }
    for (const FixtureRow& row : ReadFixtureTable("body_cases.csv")) {
        requests.push_back({row.at("case"), BodyRequest(row)});
    }
    return requests;
}

// Palomar with the texts a JSON writer must escape or mend, and with warnings.
std::vector<NamedRequest> EdgeRequests() {
    NightRequest names = PalomarRequest();
    names.siteName = "Palomar \"48-inch\" \\ dome\t1";
    names.targets = {{"caf\xe9", "5.3517", "-5.2328", "2000"},       // Latin-1, not UTF-8
                     {"trunc\xe2\x82", "12", "45", "2000"},          // a cut sequence
                     {"ok\xe2\x82\xac \xce\xa9", "1", "1", "2000"},  // UTF-8 kept
                     {"ctl\x01\x1f\x7f", "18", "-30", "2000"},
                     {"", "23.59", "89.5", "1950"}};
    NightRequest oldYear = PalomarRequest("1950.0101");
    NightRequest twiceLocal = PalomarRequest("2024.1103", "1.30");
    twiceLocal.zone.clear();
    twiceLocal.tzName = "America/Los_Angeles";
    NightRequest noTargets = PalomarRequest();
    noTargets.targets.clear();
    noTargets.stepMinutes = 120.0;
    // A thousand targets over the sky Palomar sees, on a grid of whole
    // minutes of RA and Dec, some never rising and some never setting.
    NightRequest thousand = PalomarRequest();
    thousand.targets.clear();
    for (int i = 0; i < 1000; ++i) {
        const int raMinutes = i * 37 % 1440;
        const int decMinutes = i * 8311 % 8340 - 3000;  // -50 to +89 degrees
        const int decWhole = std::abs(decMinutes) / 60;
        const std::string decSign = decMinutes < 0 ? "-" : "";
        const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
        thousand.targets.push_back({"t" + std::to_string(i), std::to_string(raMinutes / 60) + "." + two(raMinutes % 60),
                                    decSign + std::to_string(decWhole) + "." + two(std::abs(decMinutes) % 60), "2000"});
    }
    return {{"names", names},
            {"old year", oldYear},
            {"local time twice", twiceLocal},
            {"no targets", noTargets},
            {"a thousand targets", thousand}};
}

TEST(NightJsonStream, IsTheDocumentWritersOutputByteForByte) {
    std::vector<NamedRequest> requests = FixtureRequests();
    ASSERT_FALSE(requests.empty());
    for (NamedRequest& edge : EdgeRequests()) requests.push_back(std::move(edge));
    for (const NamedRequest& c : requests) {
        const NightPlanner planner(c.request);
        std::ostringstream streamed, document;
        WriteNightJson(streamed, planner);
        WriteNightJsonDocument(document, CollectNight(planner, EveryTarget(planner)));
        EXPECT_EQ(FirstDifference(streamed.str(), document.str()), "") << c.name;
    }
}

TEST(NightCsvStream, IsTheCollectedNightsCsv) {
    for (const NamedRequest& c : EdgeRequests()) {
        const NightPlanner planner(c.request);
        std::ostringstream streamed, collected;
        WriteNightCsv(streamed, planner);
        WriteNightCsv(collected, CollectNight(planner, EveryTarget(planner)));
        EXPECT_EQ(FirstDifference(streamed.str(), collected.str()), "") << c.name;
    }
}

}  // namespace
}  // namespace orrivane::night
