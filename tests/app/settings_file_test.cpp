/*
 * Checks how five text settings travel to disk and back: SaveSettings turns a Settings into bytes,
 * and ReadSettings turns bytes into an optional Settings. The fixture gives each test a fresh
 * folder; most tests then put bytes there by Write or by a save, and judge the outcome by the raw
 * Contents or field by field through ExpectSettings. The earlier tests settle the format, the
 * later ones the behaviour with failed writes, links and special files. Tests that change
 * process-wide state, the current folder or the file size limit, put it back before their final
 * checks.
 */
#include "app/settings_file.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace orrivane {
namespace {

namespace fs = std::filesystem;

// The fields as the main window shows them before anything is typed.
const Settings kDefaults = {"Kestrel Ridge Astr. Observatory", "122.50514", "53.45289", "8", "-10"};
// The same five items as kDefaults, in field order, each in double quotes and ended by CR LF. It
// serves both as the expected output of a save and as the old file that a failed save must leave
// intact.
constexpr const char* kDefaultBytes =
    "\"Kestrel Ridge Astr. Observatory\"\r\n\"122.50514\"\r\n\"53.45289\"\r\n\"8\"\r\n\"-10\"\r\n";

// Uses EXPECT rather than ASSERT, so one run reports each field that differs; what tells which
// input of a loop was being read.
void ExpectSettings(const Settings& actual, const Settings& expected, const std::string& what = {}) {
    EXPECT_EQ(actual.location, expected.location) << what;
    EXPECT_EQ(actual.longitude, expected.longitude) << what;
    EXPECT_EQ(actual.latitude, expected.latitude) << what;
    EXPECT_EQ(actual.zone, expected.zone) << what;
    EXPECT_EQ(actual.twilight, expected.twilight) << what;
}

// A settings file in a folder of its own for each test.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests apart even when several test processes run
        // at once.
        folder_ = fs::temp_directory_path() /
                  (std::string("orrivane-settings-") + info->name() + "-" + std::to_string(getpid()));
        // Clears what an earlier run with the same process id may have left; a folder that does
        // not exist is no error here.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / kSettingsFileName;
    }
    void TearDown() override {
        // UnwritableFolderKeepsTheOldSettings takes away write permission, and without it the
        // folder's entries could not be removed.
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
    }

    // Binary mode keeps CR LF exactly as given. The temporary stream is closed at the end of the
    // statement, so the bytes are in the file before a test reads it.
    void Write(const std::string& contents) { std::ofstream(file_, std::ios::binary) << contents; }

    std::string Contents() const {
        std::ifstream in(file_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(SettingsFile, MissingOrShortFileGivesNothing) {
    EXPECT_FALSE(ReadSettings(file_).has_value()) << "missing";

    // Four items are as bad as none, whether parted by line ends or commas: the result is empty,
    // not a Settings with a blank twilight.
    const char* shortFiles[] = {
        "",
        "\"Kestrel Ridge Astr. Observatory\"\r\n\"122.50514\"\r\n\"53.45289\"\r\n\"8\"\r\n",
        "\"Kestrel Ridge Astr. Observatory\",\"122.50514\",\"53.45289\",\"8\"",
        // Cut inside the last item: the quote is never closed.
        "\"Kestrel Ridge Astr. Observatory\"\r\n\"122.50514\"\r\n\"53.45289\"\r\n\"8\"\r\n\"-1",
    };
    for (const char* contents : shortFiles) {
        Write(contents);
        EXPECT_FALSE(ReadSettings(file_).has_value()) << '"' << contents << '"';
    }
}

TEST_F(SettingsFile, DefaultFieldsAreWrittenQuotedWithCrLf) {
    SaveSettings(file_, kDefaults);
    EXPECT_EQ(Contents(), kDefaultBytes);
}

TEST_F(SettingsFile, ItemsReadHoweverTheyAreLaidOut) {
    // The same five values with CR LF, with bare LF, with commas on one line, without quotes
    // (blanks before 53.45289 are dropped), and after a UTF-8 byte order mark.
    const char* layouts[] = {
        kDefaultBytes,
        "\"Kestrel Ridge Astr. Observatory\"\n\"122.50514\"\n\"53.45289\"\n\"8\"\n\"-10\"\n",
        "\"Kestrel Ridge Astr. Observatory\",\"122.50514\",\"53.45289\",\"8\",\"-10\"",
        "Kestrel Ridge Astr. Observatory\r\n122.50514\r\n  53.45289\r\n8\r\n-10\r\n",
        "\xEF\xBB\xBF\"Kestrel Ridge Astr. Observatory\"\r\n\"122.50514\"\r\n\"53.45289\"\r\n\"8\"\r\n\"-10\"\r\n",
    };
    for (const char* contents : layouts) {
        Write(contents);
        const auto read = ReadSettings(file_);
        // ASSERT leaves the test here, since dereferencing an empty optional below would be
        // undefined.
        ASSERT_TRUE(read.has_value()) << contents;
        ExpectSettings(*read, kDefaults, contents);
    }
}

TEST_F(SettingsFile, FirstFourItemsStayTextEvenWhenTheyAreNumbers) {
    Write("Hill site\r\n114.1700\r\n+51.03\r\n7.0\r\n\"-12.50\"\r\n");
    const auto read = ReadSettings(file_);
    ASSERT_TRUE(read.has_value());
    ExpectSettings(*read, {"Hill site", "114.1700", "+51.03", "7.0", "-12.50"});
}

// item is the raw fifth item as it stands in the file, quotes included; text is the twilight
// expected from it.
struct TwilightCase {
    const char* item;
    const char* text;
};

// An unquoted item that is a number as a whole is rewritten: -1.2D1, with D as exponent letter, is
// -1.2 times 10, so "-12". Quotes keep "-12.50" as typed, and so does text that is not wholly a
// number, such as "-12 deg". 1e999 is beyond a double's range and stays text too.
TEST_F(SettingsFile, UnquotedNumericTwilightBecomesItsPlainNumberText) {
    const TwilightCase cases[] = {
        {"-12.50", "-12.5"}, {"\"-12.50\"", "-12.50"},
        {"-18", "-18"},      {"-6.0  ", "-6"},
        {"-1.2D1", "-12"},   {".5", "0.5"},
        {"+0", "0"},         {"-0.00001", "-1E-05"},
        {"civil", "civil"},  {"-12 deg", "-12 deg"},
        {"1e999", "1e999"},  {"\"\"", ""},
    };
    for (const auto& c : cases) {
        Write(std::string("\"Hill site\"\r\n\"114.17\"\r\n\"51.03\"\r\n\"7\"\r\n") + c.item + "\r\n");
        const auto read = ReadSettings(file_);
        ASSERT_TRUE(read.has_value()) << c.item;
        EXPECT_EQ(read->twilight, c.text) << c.item;
    }
}

TEST_F(SettingsFile, SavedSettingsReadBack) {
    // The comma and the leading blank survive because saved items are quoted.
    const Settings typed = {"Hill site, north slope", " 114.17", "-51.03", "7.5", "-18"};
    SaveSettings(file_, typed);
    const auto read = ReadSettings(file_);
    ASSERT_TRUE(read.has_value());
    ExpectSettings(*read, typed);
}

// The change is one-way: reading gives back the apostrophes, not the quotes that were typed.
TEST_F(SettingsFile, DoubleQuotesInATextAreWrittenAsApostrophes) {
    SaveSettings(file_, {"The \"Big\" Eye", "122.50514", "53.45289", "8", "\"-10\""});
    EXPECT_EQ(Contents(), "\"The 'Big' Eye\"\r\n\"122.50514\"\r\n\"53.45289\"\r\n\"8\"\r\n\"'-10'\"\r\n");
    const auto read = ReadSettings(file_);
    ASSERT_TRUE(read.has_value());
    ExpectSettings(*read, {"The 'Big' Eye", "122.50514", "53.45289", "8", "'-10'"});
}

TEST_F(SettingsFile, SavingReplacesTheWholeOldFile) {
    // The old file is longer than the new one, so overwriting without truncating would leave a
    // tail behind.
    Write(std::string(kDefaultBytes) + "\"an older, longer file\"\r\n");
    SaveSettings(file_, {"A", "1", "2", "3", "-6"});
    EXPECT_EQ(Contents(), "\"A\"\r\n\"1\"\r\n\"2\"\r\n\"3\"\r\n\"-6\"\r\n");
    // One entry in the folder means that the save left no temporary file beside the settings.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, BareNameIsWrittenIntoTheCurrentFolder) {
    const fs::path startFolder = fs::current_path();
    fs::current_path(folder_);
    // A bare name has an empty parent path, which must still work as the current folder.
    SaveSettings(kSettingsFileName, kDefaults);
    fs::current_path(startFolder);
    EXPECT_EQ(Contents(), kDefaultBytes);
}

TEST_F(SettingsFile, FailureWhileWritingKeepsTheOldSettings) {
    Write(kDefaultBytes);
    // Files may grow to 16 bytes only, so the new settings fail part way, as
    // on a full disk; the signal the limit raises is ignored meanwhile.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Lowering just the soft limit lets the process raise it again afterwards. The first new line
    // alone takes 26 bytes, so the write cannot fit in 16.
    small.rlim_cur = 16;
    // The signal's default action would end the process; ignored, the write returns an error that
    // SaveSettings can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        SaveSettings(file_, {"Hill site, north slope", "114.17", "51.03", "7", "-18"});
    } catch (const std::runtime_error& e) {
        threw = true;
        EXPECT_NE(std::string(e.what()).find(file_.string()), std::string::npos) << e.what();
    }
    // The limit goes back before the signal's handling, so no write can meet the small limit with
    // the default action in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(Contents(), kDefaultBytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, UnwritableFolderKeepsTheOldSettings) {
    Write(kDefaultBytes);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    // Root, for one, is not held back by permission bits, so the save would succeed and prove
    // nothing.
    if (access(folder_.c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this user may write into a read-only folder";
    }
    EXPECT_THROW(SaveSettings(file_, {"A", "1", "2", "3", "-6"}), std::runtime_error);
    EXPECT_EQ(Contents(), kDefaultBytes);
}

// A device or a FIFO in the settings file's place is not read: start-up
// neither hangs nor fills the memory, and keeps the defaults.
TEST_F(SettingsFile, DevicesAndFifosGiveNothing) {
    fs::create_symlink("/dev/zero", file_);
    EXPECT_FALSE(ReadSettings(file_).has_value());
    // Removes the link itself, not the device; mkfifo fails if the name is still taken.
    fs::remove(file_);
    ASSERT_EQ(mkfifo(file_.c_str(), 0600), 0);
    EXPECT_FALSE(ReadSettings(file_).has_value());
}

// A settings file that is the user's own link stays a link: the file it
// leads to takes the new settings, written beside it and renamed over it.
TEST_F(SettingsFile, OwnLinkIsKeptAndItsFileReplaced) {
    // A subfolder of its own lets the count at the end show that no temporary file stays beside
    // the target.
    const fs::path elsewhere = folder_ / "dotfiles";
    fs::create_directory(elsewhere);
    const fs::path target = elsewhere / "orrivane.ini";
    std::ofstream(target, std::ios::binary) << kDefaultBytes;
    fs::create_symlink(target, file_);

    const Settings typed = {"Hill site", "114.17", "51.03", "7", "-18"};
    SaveSettings(file_, typed);
    EXPECT_TRUE(fs::is_symlink(file_));
    // Reads the target directly, so the new settings are shown to have reached that file and not
    // just the link's name.
    const auto read = ReadSettings(target);
    ASSERT_TRUE(read.has_value());
    ExpectSettings(*read, typed, "the link's file");
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

// A link owned by someone else is not followed: a file takes its place.
TEST_F(SettingsFile, LinkOfAnotherUserIsReplacedByAFile) {
    const fs::path target = folder_ / "theirs.ini";
    std::ofstream(target, std::ios::binary) << kDefaultBytes;
    fs::create_symlink(target, file_);
    constexpr uid_t kNobody = 65534;
    // lchown changes the owner of the link, not of the file it leads to; giving it away normally
    // needs privileges, hence the skip.
    if (lchown(file_.c_str(), kNobody, kNobody) != 0) GTEST_SKIP() << "this user cannot give a link away";

    SaveSettings(file_, {"A", "1", "2", "3", "-6"});
    EXPECT_FALSE(fs::is_symlink(file_));
    EXPECT_EQ(ReadSettings(file_)->location, "A");
    std::ifstream theirs(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(theirs), std::istreambuf_iterator<char>()), kDefaultBytes);
}

// A save does not create the missing parent folder.
TEST_F(SettingsFile, MissingFolderThrows) {
    EXPECT_THROW(SaveSettings(folder_ / "gone" / kSettingsFileName, kDefaults), std::runtime_error);
}

}  // namespace
}  // namespace orrivane
