// orrivane-calc nights, parsed and run in the process: the table, the CSV
// and JSON rows, the month lines, the same output on any number of
// threads, and usage errors that name the option.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "subcommand_run.hpp"
#include "support/scratch_folder.hpp"
#include "support/text_lines.hpp"

namespace orrivane {
namespace {

// Palomar on Los Angeles time, twilight -18, with `more` after it.
std::vector<std::string> Palomar(const std::vector<std::string>& more) {
    std::vector<std::string> arguments{"--longitude",         "116.5154",   "--latitude", "33.2123", "--tz",
                                       "America/Los_Angeles", "--twilight", "-18"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// A targets file of M42 and M13, in a folder of this test process's own.
std::filesystem::path TwoTargets() {
    static const ScratchFolder folder("nights-two-targets");
    const std::filesystem::path path = folder.path() / "two_targets.csv";
    std::ofstream(path, std::ios::binary) << "name,ra,dec,epoch\nM42,5.3517,-5.2328,2000\nM13,16.4141,36.2737,2000\n";
    return path;
}

// The night lines of the table: those that start with an evening date.
std::vector<std::string> NightLines(const std::string& table) {
    std::vector<std::string> nights;
    for (const std::string& line : Lines(table)) {
        if (line.size() > 10 && line[4] == '-' && line[7] == '-' && line[0] == '2') nights.push_back(line);
    }
    return nights;
}

// The table has a line per night and one per target under it; the clocks'
// spring change is a step of an hour in the sunset column, no gap.
TEST(NightsCommand, TableHasALinePerNightAndTargetAcrossTheClockChange) {
    const CommandResult r = RunNights(
        Palomar({"--from", "2024.0308", "--to", "2024.0311", "--ra", "5.3517", "--dec", "-5.2328", "--name", "M42"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> nights = NightLines(r.out);
    ASSERT_EQ(nights.size(), 4u) << r.out;
    EXPECT_EQ(nights[0].substr(0, 10), "2024-03-08");
    EXPECT_EQ(nights[3].substr(0, 10), "2024-03-11");
    EXPECT_EQ(nights[1].substr(12, 5), "17:51");  // the evening before the change
    EXPECT_EQ(nights[2].substr(12, 5), "18:51");  // Pacific daylight time
    EXPECT_EQ(Lines(r.out)[0].substr(0, 34), "Nights of 2024-03-08 to 2024-03-11") << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 5 + 4 * 2) << r.out;
    EXPECT_NE(r.out.find("\n  M42           transit "), std::string::npos) << r.out;
}

// A target's name is written escaped, as the night's summary writes it: a
// control character shows as its code, under each night and in the month
// lines, and reaches no terminal raw.
TEST(NightsCommand, TableEscapesControlCharactersInTargetNames) {
    static const ScratchFolder folder("nights-control-name");
    const std::filesystem::path path = folder.path() / "control_name.csv";
    std::ofstream(path, std::ios::binary) << "name,ra,dec,epoch\nM42\x1B[31m,5.3517,-5.2328,2000\n";
    const CommandResult r = RunNights(Palomar({"--from", "2024.0330", "--to", "2024.0401", "--targets", path.string(),
                                               "--summary", "month", "--min-hours", "2"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.find('\x1B'), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n  M42\\x1B[31m   transit "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nMonth 2024-03 M42\\x1B[31m: "), std::string::npos) << r.out;
}

// One CSV row per night and target; the sun's events as local ISO times,
// or states where the sun does not set.
TEST(NightsCommand, CsvHasARowPerNightAndTargetWithStates) {
    const CommandResult r =
        RunNights({"--latitude", "69.3858", "--longitude", "-18.5718", "--tz", "Europe/Oslo", "--from", "2024.0620",
                   "--to", "2024.0622", "--targets", TwoTargets().string(), "--csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u + 3 * 2);
    EXPECT_EQ(lines[0],
              "date,sunset,astronomical_dusk,astronomical_dawn,sunrise,dark_hours,moon_free_dark_hours,"
              "moon_illumination,moon_events,moon_state,target,transit,transit_alt_deg,dark_hours_above_limit,"
              "moon_free_dark_hours_above_limit,best,best_alt_deg");
    EXPECT_EQ(lines[1].substr(0, 63), "2024-06-20,always_above,always_above,always_above,always_above,");
    EXPECT_NE(lines[1].find(",M42,"), std::string::npos);
    EXPECT_NE(lines[2].find(",M13,"), std::string::npos);
    EXPECT_EQ(lines[5].substr(0, 10), "2024-06-22");
}

// The JSON's nights carry the same event objects as night's JSON for the
// same night.
TEST(NightsCommand, JsonNightsHaveTheEventsOfNight) {
    const CommandResult r = RunNights(Palomar({"--from", "2024.0305", "--to", "2024.0306", "--ra", "5.3517", "--dec",
                                               "-5.2328", "--height", "1712", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto document = nlohmann::json::parse(r.out);
    EXPECT_EQ(document["site"]["time_zone"], "America/Los_Angeles");
    EXPECT_EQ(document["settings"]["first"], "2024-03-05");
    EXPECT_EQ(document["settings"]["twilight_altitude_deg"], -18.0);
    ASSERT_EQ(document["nights"].size(), 2u);
    const auto& first = document["nights"][0];
    EXPECT_EQ(first["date"], "2024-03-05");
    for (const char* key : {"date", "sun", "moon", "dark_hours", "targets"}) EXPECT_TRUE(first.contains(key)) << key;
    EXPECT_TRUE(first["moon"]["illumination"].is_number());

    const CommandResult night = RunNight(Palomar(
        {"--date", "2024.0306", "--time", "0", "--ra", "5.3517", "--dec", "-5.2328", "--height", "1712", "--json"}));
    ASSERT_EQ(night.status, 0) << night.err;
    const auto plan = nlohmann::json::parse(night.out);
    EXPECT_EQ(first["sun"], plan["sun"]);
    EXPECT_EQ(first["moon"]["events"], plan["moon"]["events"]);
    const auto& target = first["targets"][0];
    EXPECT_EQ(target["transit"], plan["targets"][0]["transit"]);
    EXPECT_EQ(target["best"], plan["targets"][0]["best"]);
    EXPECT_EQ(target["dark_hours_above_limit"], plan["targets"][0]["dark_hours_above_limit"]);
    EXPECT_EQ(target["moon_free_dark_hours"], plan["targets"][0]["moon_free_dark_hours"]);
}

// The document is written as nlohmann lays it out with the head's objects,
// each night and each month line on a line of its own: parsed and laid out
// again it is the same text, numbers and all; the counts are whole numbers.
TEST(NightsCommand, JsonIsOneNightALineInNlohmannsLayout) {
    const CommandResult r = RunNights(Palomar({"--from", "2024.0329", "--to", "2024.0402", "--targets",
                                               TwoTargets().string(), "--summary", "month", "--json"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto document = nlohmann::ordered_json::parse(r.out);
    ASSERT_EQ(document.at("nights").size(), 5u);
    ASSERT_EQ(document.at("months").size(), 2u);
    std::string expected = "{";
    const char* separator = "\n  ";
    for (const auto& member : document.items()) {
        expected += separator + ("\"" + member.key() + "\": ");
        separator = ",\n  ";
        const auto& value = member.value();
        if (!value.is_array()) {
            expected += value.dump();
            continue;
        }
        for (std::size_t i = 0; i < value.size(); ++i) expected += (i == 0 ? "[\n    " : ",\n    ") + value[i].dump();
        expected += "\n  ]";
    }
    expected += "\n}\n";
    EXPECT_EQ(r.out, expected);
    for (const auto& month : document.at("months")) {
        EXPECT_TRUE(month.at("nights").is_number_integer()) << month;
        for (const auto& target : month.at("targets"))
            EXPECT_TRUE(target.at("good_nights").is_number_integer()) << month;
    }
}

// A month line per local month and target: the nights with enough
// Moon-free dark hours above the limit, and the best night.
TEST(NightsCommand, SummaryMonthCountsTheNightsOfEachLocalMonth) {
    const std::vector<std::string> range{
        "--from",    "2024.0329", "--to",        "2024.0402", "--targets", TwoTargets().string(),
        "--summary", "month",     "--min-hours", "2"};
    std::vector<std::string> jsonRange = range;
    jsonRange.push_back("--json");
    const CommandResult json = RunNights(Palomar(jsonRange));
    ASSERT_EQ(json.status, 0) << json.err;
    const auto document = nlohmann::json::parse(json.out);
    const auto& months = document["months"];
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0]["month"], "2024-03");
    EXPECT_EQ(months[0]["nights"], 3);
    EXPECT_EQ(months[1]["month"], "2024-04");
    EXPECT_EQ(months[1]["nights"], 2);
    const auto& nights = document["nights"];
    for (std::size_t t = 0; t < 2; ++t) {
        int good = 0;
        double best = 0.0;
        std::string bestDate;
        for (std::size_t n = 0; n < 3; ++n) {
            const double hours = nights[n]["targets"][t]["moon_free_dark_hours"];
            if (hours >= 2.0) ++good;
            if (hours > best) best = hours, bestDate = nights[n]["date"];
        }
        EXPECT_EQ(months[0]["targets"][t]["good_nights"], good) << t;
        EXPECT_EQ(months[0]["targets"][t]["best"]["date"], bestDate) << t;
    }

    std::vector<std::string> csvRange = range;
    csvRange.push_back("--csv");
    const std::vector<std::string> rows = Lines(RunNights(Palomar(csvRange)).out);
    ASSERT_EQ(rows.size(), 1u + 2 * 2);
    EXPECT_EQ(rows[0], "month,target,nights,good_nights,best_date,best_hours");
    EXPECT_EQ(rows[1].substr(0, 14), "2024-03,M42,3,");
    EXPECT_EQ(rows[4].substr(0, 14), "2024-04,M13,2,");

    const CommandResult table = RunNights(Palomar(range));
    EXPECT_NE(table.out.find("Month 2024-03 M42: "), std::string::npos) << table.out;
    EXPECT_LT(table.out.find("Month 2024-03 M13: "), table.out.find("2024-04-01  ")) << table.out;
}

// Targets by name, as night takes them: a planet the planner moves and an
// object of the catalogue, each a line under every night.
TEST(NightsCommand, ObjectsByNameAreTargets) {
    const CommandResult r =
        RunNights(Palomar({"--from", "2024.0305", "--to", "2024.0306", "--object", "Mars", "--object", "Vega"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(NightLines(r.out).size(), 2u);
    std::size_t mars = 0, vega = 0;
    for (const std::string& line : Lines(r.out)) {
        if (line.rfind("  Mars ", 0) == 0) ++mars;
        if (line.rfind("  Vega ", 0) == 0) ++vega;
    }
    EXPECT_EQ(mars, 2u) << r.out;
    EXPECT_EQ(vega, 2u) << r.out;
}

// Planned on several threads, the output is the same, night by night.
TEST(NightsCommand, ThreadsGiveTheSameOutputInNightOrder) {
    const std::vector<std::string> range{"--from",    "2024.0101",           "--to", "2024.0220",
                                         "--targets", TwoTargets().string(), "--csv"};
    std::vector<std::string> one = Palomar(range), four = Palomar(range);
    one.insert(one.end(), {"--jobs", "1"});
    four.insert(four.end(), {"--jobs", "4"});
    const CommandResult a = RunNights(one);
    const CommandResult b = RunNights(four);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(Lines(a.out).size(), 1u + 51 * 2);
    EXPECT_EQ(a.out, b.out);
}

TEST(NightsCommand, BadInputIsAUsageErrorNamingTheOption) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases{
        {{"--ra", "5"}, "--from: give one of --from (with --to), --month or --year"},
        {{"--month", "2024.03", "--year", "2024"}, "--from: give one of --from (with --to), --month or --year"},
        {{"--month", "2024.13"}, "--month: takes YYYY.MM, not \"2024.13\""},
        {{"--year", "24"}, "--year: takes YYYY, not \"24\""},
        {{"--from", "2024.0230"}, "--from: takes a date YYYY.MMDD, not \"2024.0230\""},
        {{"--from", "2024.0305", "--to", "2024.0301"},
         "--from: the last date 2024-03-01 comes before the first 2024-03-05"},
        {{"--from", "2000.0101", "--to", "2010.0108"},
         "--from: the range holds 3661 evening dates; a calendar takes at most 3660"},
        {{"--year", "2101"}, "--year: the year 2101 is outside 1900 to 2100"},
        {{"--month", "2024.03", "--height", "20000"}, "--height: the height must lie between -500 and 10000 metres"},
    };
    for (const Case& c : cases) {
        const CommandResult r = RunNights(Palomar(c.arguments));
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find("orrivane-calc nights: " + c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.message;
    }
    EXPECT_THROW(RunNights(Palomar({"--month", "2024.03", "--min-hours", "2"})), CLI::ParseError);
    EXPECT_THROW(RunNights(Palomar({"--month", "2024.03", "--summary", "week"})), CLI::ParseError);
    EXPECT_THROW(RunNights(Palomar({"--month", "2024.03", "--date", "2024.0305"})), CLI::ParseError);
}

}  // namespace
}  // namespace orrivane
