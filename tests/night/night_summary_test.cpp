// The summary's columns of local times: on the night the clocks go back the
// local hour that shows twice carries its offset on both rows, and an
// offset with seconds widens the evening column instead of running on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "night/night_summary.hpp"
#include "night/plan_night.hpp"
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

}  // namespace
}  // namespace orrivane::night
