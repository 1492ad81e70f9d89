// The summary's columns of local times: on the night the clocks go back the
// local hour that shows twice carries its offset on both rows, and an
// offset with seconds widens the evening column instead of running on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "night/instant_text.hpp"
#include "night/night_summary.hpp"
#include "night/plan_night.hpp"
#include "numeric/fixed_point_text.hpp"
#include "palomar_request.hpp"

namespace orrivane::night {
namespace {

// The lines of the summary's hourly table, its header first.
std::vector<std::string> HourlyLines(const NightRequest& request) {
    std::ostringstream out;
    WriteNightSummary(out, NightPlanner(request));
    std::istringstream in(out.str());
    std::vector<std::string> lines;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (inTable) lines.push_back(line);
        inTable = inTable || line == "Hourly";
    }
    return lines;
}

TEST(NightSummary, HourlyTableGivesTheOffsetOfARepeatedLocalHour) {
    NightRequest request = PalomarRequest("2024.1026", "22");
    request.longitude = "3.42";  // Madrid
    request.latitude = "40.25";
    request.tzName = "Europe/Madrid";
    const std::vector<std::string> lines = HourlyLines(request);
    ASSERT_GT(lines.size(), 10u);
    const std::size_t sunEnd = lines[0].find("sun") + 3;
    std::vector<std::string> hours;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        hours.push_back(lines[i].substr(0, lines[i].find("  ", 2)));
        // the sun's altitude ends under its header on every row
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(lines[i][sunEnd - 1])) && lines[i][sunEnd] == ' ')
            << lines[i];
    }
    EXPECT_NE(std::find(hours.begin(), hours.end(), "  2024-10-27 01:00"), hours.end());
    const auto first = std::find(hours.begin(), hours.end(), "  2024-10-27 02:00+02:00");
    ASSERT_NE(first, hours.end());
    EXPECT_EQ(*(first + 1), "  2024-10-27 02:00+01:00");
    EXPECT_EQ(std::count_if(hours.begin(), hours.end(), [](const std::string& h) { return h.size() > 18; }), 2);

    // A night without a repeated hour keeps its hours bare.
    request.date = "2024.1025";
    for (const std::string& line : HourlyLines(request)) EXPECT_EQ(line.find('+'), std::string::npos) << line;
}

TEST(NightSummary, AnOffsetWithSecondsKeepsTheSunColumnsApart) {
    NightRequest request = PalomarRequest("1960.0715", "18.1251");
    request.longitude = "10.48";  // Monrovia, on -00:44:30 until 1972
    request.latitude = "6.18";
    request.tzName = "Africa/Monrovia";
    std::ostringstream out;
    WriteNightSummary(out, NightPlanner(request));
    const std::string text = out.str();
    EXPECT_NE(text.find("observation at 1960-07-15 18:12:51-00:44:30\n"), std::string::npos) << text;
    const std::size_t sunset = text.find("\n  set / rise (-0.8333)  1960-07-15 ");
    ASSERT_NE(sunset, std::string::npos) << text;
    EXPECT_EQ(text.substr(sunset + 44, 15), "-00:44:30   196") << text;
}

// The table of targets stands before their details, one line each, in order
// of best time whatever the request's order, names whole however long,
// and a target with no best time (never above the horizon in darkness)
// last.
TEST(NightSummary, TargetsTableIsSortedByBestTimeBeforeTheDetails) {
    NightRequest request = PalomarRequest("2024.0118", "22");
    const std::string longName = "M81 Bode's Galaxy in Ursa Major, a long name that stays whole";
    request.targets = {{"Never up", "12", "-80", "2000"},
                       {longName, "9.5533", "69.0355", "2000"},
                       {"M42", "5.3517", "-5.2328", "2000"},
                       {"M31", "0.4244", "41.1609", "2000"}};
    const NightPlan plan = PlanNight(request);
    std::ostringstream out;
    WriteNightSummary(out, NightPlanner(request));
    const std::string summary = out.str();
    const std::size_t table = summary.find("\nTargets by best time\n");
    ASSERT_NE(table, std::string::npos) << summary;
    EXPECT_LT(table, summary.find("\nTarget M42\n"));
    EXPECT_LT(table, summary.find("\nTarget Never up\n"));
    std::istringstream in(summary.substr(table + 1));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line) && !line.empty();) lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].substr(0, 6), "  name");
    const std::vector<std::string> order{"  M31 ", "  M42 ", "  " + longName + " ", "  Never up "};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(lines[i + 2].substr(0, order[i].size()), order[i]) << lines[i + 2];
    }
    // The best time ends each line; the M42 line holds its transit, its
    // altitude, its dark hours and its Moon-free hours as the details give
    // them.
    EXPECT_EQ(lines[5].substr(lines[5].size() - 4), "none");
    const TargetReport& m42 = plan.targets[2];
    EXPECT_NE(lines[3].find(LocalMinuteText(m42.transit.event.when)), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find(" " + FixedPointText(m42.transit.altitudeDeg, 1) + " "), std::string::npos);
    EXPECT_NE(lines[3].find(" " + FixedPointText(m42.darkHoursAboveLimit, 2) + " "), std::string::npos);
    EXPECT_NE(lines[3].find(" " + FixedPointText(m42.moonFreeDarkHours, 2) + " "), std::string::npos);
    EXPECT_EQ(lines[3].substr(lines[3].size() - 16), LocalMinuteText(m42.best.when));
}

}  // namespace
}  // namespace orrivane::night
