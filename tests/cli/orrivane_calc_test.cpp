#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

struct Result {
    int status;
    std::string out;
};

// Runs orrivane-calc with arguments (already quoted for the shell) in folder.
Result RunCalc(const std::string& arguments, const std::filesystem::path& folder = std::filesystem::temp_directory_path()) {
    const std::string command = "cd '" + folder.string() + "' && '" ORRIVANE_CALC "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    Result result{-1, {}};
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(OrrivaneCalc, FieldsPrintsTwentySevenLinesWithTheClockDate) {
    const Result r = RunCalc("--fields --clock '03-05-2024 21:05:34'");
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "Text1=Kestrel Ridge Astr. Observatory");
    EXPECT_EQ(lines[4], "Text5=2024.0305");
    EXPECT_EQ(lines[5], "Text6=21.0534");
    EXPECT_EQ(lines[19].rfind("Text20=", 0), 0u);
}

TEST(OrrivaneCalc, FieldsAloneRunsOnTheSystemClockAndPrintsTwentySevenLines) {
    EXPECT_EQ(Lines(RunCalc("--fields").out).size(), 27u);
}

TEST(OrrivaneCalc, FriendlyOptionsAndSetReachTheirFields) {
    const Result r = RunCalc("--fields --date 2000.0621 --time 22 --set 'Text27=-10' --dec=56.28 --ra 12.34");
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[24], "Text25= 22.3506");
    EXPECT_EQ(lines[25], "Text26= 1.49175");
    EXPECT_EQ(lines[19], "Text20=UMa");  // the shipped boundary table beside the tool
    EXPECT_EQ(lines[20], "Text21= 127.4151");
}

TEST(OrrivaneCalc, JsonCarriesTextsAndCaptions) {
    const Result r = RunCalc("--json --date 2000.0621 --time 22");
    EXPECT_EQ(r.status, 0);
    const auto report = nlohmann::json::parse(r.out);
    EXPECT_EQ(report["fields"]["Text25"], " 22.3506");
    EXPECT_EQ(report["fields"]["Text1"], "Kestrel Ridge Astr. Observatory");
    EXPECT_EQ(report["captions"]["Text4"], "TIME ZONE (PST=8)");
    EXPECT_EQ(report["fields"].size(), 27u);
}

TEST(OrrivaneCalc, TableShowsCaptionsAndUnits) {
    const Result r = RunCalc("--date 2000.0621 --time 22");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Local Time of Dusk                       22.3506  H.MS"), std::string::npos) << r.out;
}

TEST(OrrivaneCalc, ExitStatusTellsRefusalsAndUsageErrors) {
    EXPECT_EQ(RunCalc("--zone 40000").status, 1);
    EXPECT_EQ(RunCalc("--set Text99=1").status, 2);
    EXPECT_EQ(RunCalc("--clock yesterday").status, 2);
    EXPECT_EQ(RunCalc("--no-such-option").status, 2);
    EXPECT_EQ(RunCalc("--help").status, 0);
}

TEST(OrrivaneCalc, BatchWithOneBadRow) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orrivane-calc-batch";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "nights.csv") << "date,time,zone,ra\n2000.0621,22,8,12.34\n2000.0621,22,40000,12.34\n";
    const Result r = RunCalc("--batch nights.csv --clock '03-05-2024 21:05:34'", folder);
    EXPECT_EQ(r.status, 1);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Text1,Text2,", 0), 0u);
    EXPECT_NE(lines[1].find(" 22.3506"), std::string::npos);
    EXPECT_NE(lines[2].find("TIME ZONE (PST=8): 40000 is outside -32768 to 32767"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(OrrivaneCalc, MissingBoundaryFileLeavesTheConstellationEmpty) {
    const Result r = RunCalc("--fields --boundaries /nonexistent/Constell.dat --date 2000.0621");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Lines(r.out)[19], "Text20=");
}

}  // namespace
