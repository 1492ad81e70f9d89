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

TEST(OrrivaneCalc, WithoutOptionsPrintsTwentySevenFieldLines) {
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

// Row i of a mixed batch: dates typed and read from the clock (0), month
// and year roll-overs, precession and the epoch of the date, quoted
// locations, letters, and rows refused for a time zone beyond 16 bits, a
// number too large for a double, or a value more than the header has.
std::string MixedBatchRow(int i) {
    const std::string date = i % 11 == 0 ? "0" : "20" + std::to_string(10 + i % 15) + ".0" + std::to_string(i % 9 + 1) + std::to_string(10 + i % 19);
    const std::string zone = i % 97 == 5 ? "40000" : std::to_string(i % 25 - 12) + (i % 4 == 0 ? ".5" : "");
    const std::string ra = i % 89 == 7 ? "1e400" : std::to_string(i % 24) + "." + std::to_string(10 + i % 50);
    const std::string dec = i % 13 == 0 ? "north" : std::to_string(i % 179 - 89) + ".3";
    const std::string location = i % 5 == 0 ? "\"Site " + std::to_string(i) + ", ridge\"" : "";
    const std::string newEpoch = i % 3 == 0 ? "0" : "2000.0";
    std::string row = date + "," + std::to_string(i % 24) + ".5," + zone + "," + ra + "," + dec + "," + location + "," + newEpoch;
    if (i % 101 == 50) row += ",surplus";
    return row + "\r\n";
}

TEST(OrrivaneCalc, BatchOnFourThreadsWritesTheBytesOfOneThread) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orrivane-calc-jobs";
    std::filesystem::create_directories(folder);
    {
        std::ofstream csv(folder / "mixed.csv", std::ios::binary);
        csv << "date,time,zone,ra,dec,location,new-epoch\r\n";
        for (int i = 0; i < 12000; ++i) csv << MixedBatchRow(i);
    }
    const std::string common = "--batch mixed.csv --clock '03-05-2024 21:05:34' --jobs ";
    const Result one = RunCalc(common + "1", folder);
    const Result four = RunCalc(common + "4", folder);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(four.status, one.status);
    EXPECT_EQ(Lines(one.out).size(), 12001u);
    EXPECT_TRUE(four.out == one.out) << "the outputs differ";
    for (const char* refusal : {"40000 is outside", "is too large to compute with", "more values than the header"}) {
        EXPECT_NE(one.out.find(refusal), std::string::npos) << refusal;
    }
    std::filesystem::remove_all(folder);
}

TEST(OrrivaneCalc, JobsTakesAWholeNumberOfThreadsForABatch) {
    for (const char* jobs : {"0", "x", "-2", "1.5", "257"}) {
        EXPECT_EQ(RunCalc(std::string("--batch - --jobs ") + jobs + " < /dev/null").status, 2) << jobs;
    }
    EXPECT_EQ(RunCalc("--jobs 2 --fields").status, 2);
}

TEST(OrrivaneCalc, MissingBoundaryFileLeavesTheConstellationEmpty) {
    const Result r = RunCalc("--fields --boundaries /nonexistent/Constell.dat --date 2000.0621");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Lines(r.out)[19], "Text20=");
}

}  // namespace
