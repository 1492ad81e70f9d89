// orrivane-calc's single run and batch, parsed and run in the process: the
// reports, the notes, refusals and usage errors, and a batch file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/tool_run.hpp"
#include "command_result.hpp"
#include "support/scratch_folder.hpp"
#include "support/text_lines.hpp"

namespace orrivane {
namespace {

// Parses the arguments as the tool does, then runs the calculation with
// the shipped data files beside a program in the data folder.
CommandResult RunCalculation(std::vector<std::string> arguments) {
    CLI::App app{"test", "orrivane-calc"};
    CalculationOptions options;
    AddCalculationOptions(app, options);
    arguments.push_back("--clock");
    arguments.push_back("03-05-2024 21:05:34");
    std::reverse(arguments.begin(), arguments.end());
    app.parse(arguments);
    std::ostringstream out, err;
    CommandResult result;
    result.status = RunCalculationCommand(options, ORRIVANE_DATA_DIR, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

TEST(RunCalculationCommand, FieldsOfOneRun) {
    const CommandResult r = RunCalculation({"--fields", "--date", "2000.0621", "--time", "22"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[4], "Text5=2000.0621");
    EXPECT_EQ(lines[19], "Text20=UMa");
    EXPECT_EQ(lines[24], "Text25= 22.3506");
    EXPECT_EQ(r.err, "");
}

// The JSON report carries the fields with the names file's constellation
// names, and the notes: an input read in part, and searches that found no
// crossing in their windows, one closed on its end and one on its start.
TEST(RunCalculationCommand, JsonWithTheNotes) {
    const CommandResult r = RunCalculation({"--json", "--site", "palomar", "--date", "2000.0621", "--time", "22",
                                            "--ra", "12h30m", "--latitude", "70", "--twilight", "-10"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["fields"]["Text1"]["text"], "Palomar Observatory");
    EXPECT_EQ(report["fields"]["Text20"]["name"], "Ursa Major");
    const auto& notes = report["notes"];
    ASSERT_EQ(notes.size(), 3u) << notes;
    EXPECT_EQ(notes[0]["field"], "Text7");
    EXPECT_EQ(notes[0]["text"], "RIGHT ASCENSION \"12h30m\" was read as 12 (\"h30m\" ignored)");
    EXPECT_EQ(notes[1]["field"], "Text25");
    EXPECT_EQ(
        notes[1]["text"],
        "the sun stays above -10° from 16h to 1h local: no dusk in the window (the time shown is the window's end)");
}

// A refused run is status 1 with the run's message; bad options are usage
// errors, status 2, each with a message and no report.
TEST(RunCalculationCommand, RefusalsAndUsageErrors) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* message;
    } cases[] = {
        {{"--zone", "40000"}, 1, "orrivane-calc: TIME ZONE (PST=8): 40000 is outside -32768 to 32767"},
        {{"--set", "Text28=x"}, 2, "orrivane-calc: --set takes TextN=TEXT with N from 1 to 27, not \"Text28=x\""},
        {{"--ra", "1\n2"}, 2, "orrivane-calc: --ra takes one line of text, not \"1\\n2\""},
        {{"--site", "Nowhere"}, 2, "no site"},
        {{"--boundaries", "/nonexistent/Constell.dat"}, 2, "--boundaries \"/nonexistent/Constell.dat\" cannot be read"},
        {{"--batch", "/nonexistent/nights.csv"}, 2, "cannot open the batch file \"/nonexistent/nights.csv\""},
    };
    for (const auto& c : cases) {
        const CommandResult r = RunCalculation(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments[0];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "") << c.arguments[0];
    }
}

// A batch writes a row for each of the file's rows, a refused one with its
// message, and ends with status 1; the sites come from the named file.
TEST(RunCalculationCommand, BatchFileWithASiteAndARefusedRow) {
    const ScratchFolder folder("tool-run-batch");
    std::ofstream(folder.path() / "sites.dat") << "Club sites\nName, W longitude, latitude, zone\n"
                                                  "\"Hill Top\",105.3,40.1,7\n";
    std::ofstream(folder.path() / "nights.csv") << "site,date,time,zone\nHill,2000.0621,22,\n,2000.0621,22,40000\n";
    for (const char* jobs : {"1", "2"}) {
        const CommandResult r = RunCalculation({"--batch", (folder.path() / "nights.csv").string(), "--locations",
                                                (folder.path() / "sites.dat").string(), "--jobs", jobs});
        EXPECT_EQ(r.status, 1) << jobs;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 3u) << jobs;
        EXPECT_EQ(lines[1].rfind("Hill Top,", 0), 0u) << lines[1];
        EXPECT_NE(lines[2].find("40000 is outside -32768 to 32767"), std::string::npos) << lines[2];
        EXPECT_EQ(r.err, "orrivane-calc: 1 row(s) refused; see the error column\n");
    }
}

TEST(RunCalculationCommand, ListsTheSitesOfTheShippedSample) {
    const CommandResult r = RunCalculation({"--list-sites", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out);
    ASSERT_TRUE(report.contains("sites"));
    EXPECT_FALSE(report["sites"].empty());
}

}  // namespace
}  // namespace orrivane
