#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs orrivane-calc with arguments (already quoted for the shell) in folder.
Result RunCalc(const std::string& arguments, const std::filesystem::path& folder = std::filesystem::temp_directory_path()) {
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() / ("orrivane-calc-stderr-" + std::to_string(getpid()));
    const std::string command =
        "cd '" + folder.string() + "' && '" ORRIVANE_CALC "' " + arguments + " 2>'" + errors.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    Result result{-1, {}, {}};
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = Contents(errors);
    std::filesystem::remove(errors);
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

// Output that cannot be written is a failure with a message, never a
// silent success.
TEST(OrrivaneCalc, OutputThatCannotBeWrittenFails) {
    for (const std::string arguments : {"--fields", "--json", "", "--help"}) {
        const std::string command = "'" ORRIVANE_CALC "' " + arguments + " >/dev/full 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << arguments;
    }
    const std::filesystem::path nights = std::filesystem::temp_directory_path() / "orrivane-full.csv";
    std::ofstream(nights) << "date\n2000.0621\n";
    const std::string command = "'" ORRIVANE_CALC "' --batch '" + nights.string() + "' 2>&1 >/dev/full";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    const std::string message(buffer.data(), fread(buffer.data(), 1, buffer.size(), pipe));
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_NE(message.find("the output cannot be written: No space left on device"), std::string::npos) << message;
    std::filesystem::remove(nights);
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

struct UsageCase {
    const char* arguments;
    const char* message;
};

// Files that cannot be read, instants that do not exist and texts of two
// lines are usage errors, each with a message that names what is wrong.
TEST(OrrivaneCalc, UnusableArgumentsAreUsageErrors) {
    const UsageCase cases[] = {
        {"--boundaries /nonexistent/Constell.dat",
         "--boundaries \"/nonexistent/Constell.dat\" cannot be read as a boundary table: the file does not exist"},
        {"--boundaries /tmp", "--boundaries \"/tmp\" cannot be read as a boundary table: it is a folder, not a file"},
        {"--boundaries /dev/zero", "cannot be read as a boundary table: it is not a regular file"},
        {"--boundaries '" ORRIVANE_CALC "'", "cannot be read as a boundary table: "},
        {"--boundaries /dev/null", "cannot be read as a boundary table: it is not a regular file"},
        {"--batch /tmp", "the batch file \"/tmp\" is a folder, not a file"},
        {"--batch /dev/zero", "the batch header is longer than 1048576 bytes"},
        {"--clock '02-30-2024 21:05:34'", "--clock takes a real date and time"},
        {"--clock '13-05-2024 21:05:34'", "--clock takes a real date and time"},
        {"--clock '03-05-2024 24:00:00'", "--clock takes a real date and time"},
        {"--clock '03-05-2024 21:60:00'", "--clock takes a real date and time"},
        {"--location \"$(printf 'x\\nText20=Ori')\" --fields", "--location takes one line of text, not \"x\\nText20=Ori\""},
        {"--set \"$(printf 'Text1=a\\rb')\"", "--set takes one line of text"},
    };
    for (const UsageCase& c : cases) {
        const Result r = RunCalc(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.arguments;
    }
}

// An unusable Constell.dat in the working folder is reported and passed
// over for the shipped copy.
TEST(OrrivaneCalc, FaultyBoundaryFileHereFallsBackOnTheShippedCopy) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orrivane-calc-empty-boundaries";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Constell.dat");
    const Result r = RunCalc("--fields --date 2000.0621", folder);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Lines(r.out)[19], "Text20=UMa");
    EXPECT_NE(r.err.find("the boundary file \"Constell.dat\" is passed over: the file is empty"), std::string::npos)
        << r.err;
    // Named, the same file is a usage error.
    const Result named = RunCalc("--fields --boundaries Constell.dat", folder);
    EXPECT_EQ(named.status, 2);
    EXPECT_NE(named.err.find("cannot be read as a boundary table: the file is empty"), std::string::npos) << named.err;
    std::filesystem::remove_all(folder);
}

// Refusals on stderr name the field typed and keep the value's sign.
TEST(OrrivaneCalc, RefusalsSayWhatWasTyped) {
    const UsageCase cases[] = {
        {"--date 2024.0305 --time 32767.59",
         "TIME (local) and TIME ZONE (PST=8): the hour 32767 plus the zone 8 is 32775, outside -32768 to 32767"},
        {"--longitude -1e308", "LONGITUDE (+ to W): -1E+308 is outside -32767 to 32767"},
    };
    for (const UsageCase& c : cases) {
        const Result r = RunCalc(c.arguments);
        EXPECT_EQ(r.status, 1) << c.arguments;
        EXPECT_EQ(r.err, std::string("orrivane-calc: ") + c.message + "\n") << c.arguments;
    }
}

}  // namespace
