/*
 * Checks what loading a location file yields: the sites in file order, or an exact refusal message
 * with an empty table. Most tests write a small file into a folder of their own through the
 * fixture, load it with LoadLocationFile and compare the outcome. That load changes the process's
 * current directory, so the fixture records it before each test and restores it afterwards; the
 * one loading test outside the fixture does so by hand. The tests after the fixture's cover row
 * lookup by number and the data file in ORRIVANE_DATA_DIR.
 */
#include "locations/location_file.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "numeric/read_limits.hpp"

namespace orrivane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "location.dat";
// The two lines that precede the first site. Being a plain pointer, it can be joined with + only
// to a std::string, which is why many cases wrap their literal in std::string.
constexpr const char* kHeadings = "Observing sites of the club\nName, W longitude, latitude, zone\n";

// Location files written into a folder of their own; the process's current
// directory, which every load changes, is put back afterwards.
class LocationFile : public ::testing::Test {
protected:
    void SetUp() override {
        startFolder_ = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id together keep tests that run at once in separate
        // processes out of each other's folders.
        folder_ = fs::temp_directory_path() /
                  (std::string("orrivane-locations-") + info->name() + "-" + std::to_string(getpid()));
        // Process ids are reused, so a run that ended before TearDown may have left a folder of
        // this name; its files must not reach this test.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // Steps out before the removal: a load may have made folder_ or a folder inside it the
        // current directory, and once that is deleted the next SetUp could no longer ask for the
        // current path.
        fs::current_path(startFolder_);
        fs::remove_all(folder_);
    }

    void Write(const std::string& contents, const std::string& fileName = kFileName) {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a load opens it. Binary mode keeps the line ends just as the case spells
        // them.
        std::ofstream(folder_ / fileName, std::ios::binary) << contents;
    }

    // Each call overwrites the same location.dat, so one test can run many contents in turn
    // without clearing the folder.
    LocationLoad Load(const std::string& contents) {
        Write(contents);
        return LoadLocationFile(folder_, kFileName);
    }

    // A file of n sites named "Site 1", "Site 2", ... with their row number
    // as time zone.
    LocationLoad LoadSites(int n) {
        std::string contents = kHeadings;
        for (int i = 1; i <= n; ++i)
            contents += "\"Site " + std::to_string(i) + "\",1.3,2.45," + std::to_string(i) + "\n";
        return Load(contents);
    }

    fs::path startFolder_;
    fs::path folder_;
};

// One file layout and the rows it must give; what labels the case in failure output, since all
// cases share one test.
struct SiteCase {
    const char* what;
    std::string contents;
    std::vector<Location> sites;
};

// A failed ASSERT returns from this helper only, so the caller's loop still runs the cases that
// follow.
void ExpectSites(const LocationLoad& load, const std::vector<Location>& sites, const std::string& what) {
    ASSERT_TRUE(load.loaded) << what << ": " << load.message;
    EXPECT_TRUE(load.message.empty()) << what;
    // Has to stop here when the counts differ, because the loop below indexes the loaded rows by
    // the expected count.
    ASSERT_EQ(load.table.rows.size(), sites.size()) << what;
    for (std::size_t i = 0; i < sites.size(); ++i) {
        EXPECT_EQ(load.table.rows[i].name, sites[i].name) << what << ", site " << i + 1;
        // Doubles are compared exactly on purpose: the text in the file must give the very double
        // that the compiler makes of the same literal.
        EXPECT_EQ(load.table.rows[i].longitude, sites[i].longitude) << what << ", site " << i + 1;
        EXPECT_EQ(load.table.rows[i].latitude, sites[i].latitude) << what << ", site " << i + 1;
        EXPECT_EQ(load.table.rows[i].zone, sites[i].zone) << what << ", site " << i + 1;
    }
}

// Records are made of items, not lines: four items in a row form a site wherever the line ends
// fall, so a site may span lines or share one.
TEST_F(LocationFile, RecordsLoadHoweverTheyAreLaidOut) {
    const std::vector<Location> club = {
        {"Kestrel Ridge Astr. Observatory", 122.50514, 53.45289, 8.0},
        {"Hill site, north slope", 114.17, 51.03, 7.0},
    };
    const std::string kestrel = "\"Kestrel Ridge Astr. Observatory\",122.50514,53.45289,8";
    const std::string hill = "\"Hill site, north slope\",114.17,51.03,7";
    // Blank lines count for nothing between items, but a comma right before a line end leaves an
    // empty item that reads as 0. So "A",1,2, gives zone 0 and the next line still starts a new
    // site; were the line end skipped there, the next site's name would be taken for the zone. The
    // title starting with 0.5 loads because only a first line beginning with "0," marks the
    // boundary file.
    const SiteCase cases[] = {
        {"one record a line", kHeadings + kestrel + "\n" + hill + "\n", club},
        {"two records on one line", kHeadings + kestrel + "," + hill + "\n", club},
        {"a record over two lines",
         kHeadings + std::string("\"Kestrel Ridge Astr. Observatory\",122.50514\n53.45289,8\n") + hill + "\n", club},
        {"a record over four lines", kHeadings + kestrel + "\n\"Hill site, north slope\"\n114.17\n51.03\n7\n", club},
        {"CR LF line ends",
         "Observing sites of the club\r\nName, W longitude, latitude, zone\r\n" + kestrel + "\r\n" + hill + "\r\n",
         club},
        {"no line end after the last record", kHeadings + kestrel + "\n" + hill, club},
        {"blanks before items",
         kHeadings + std::string("  \"Kestrel Ridge Astr. Observatory\", 122.50514, 53.45289, 8\n") + hill + "\n",
         club},
        {"unquoted names",
         kHeadings + std::string("Kitt Peak,111.3548,31.573,7\nLa Silla, 70.4348,-29.1524,4\n"),
         {{"Kitt Peak", 111.3548, 31.573, 7.0}, {"La Silla", 70.4348, -29.1524, 4.0}}},
        {"a name with several commas",
         kHeadings + std::string("\"Mount Locke, Fort Davis, Texas\",104.0121,30.4017,6\n"),
         {{"Mount Locke, Fort Davis, Texas", 104.0121, 30.4017, 6.0}}},
        {"numbers that are no numbers read as 0",
         kHeadings + std::string("\"Nowhere\",west,north,-7.5\n"),
         {{"Nowhere", 0.0, 0.0, -7.5}}},
        {"a title that merely resembles the boundary file", "0.5,24,88,UMi\nheading\n" + hill + "\n", {club[1]}},
        {"a blank line after the last record", kHeadings + kestrel + "\n" + hill + "\n\n", club},
        {"four blank lines and lines of blanks after the last record",
         kHeadings + kestrel + "\n" + hill + "\n\n  \n\t\r\n\n", club},
        {"blank lines between two records", kHeadings + kestrel + "\n\n \n" + hill + "\n", club},
        {"a blank line inside a record over several lines",
         kHeadings + kestrel + "\n\"Hill site, north slope\"\n\n114.17\n51.03\n\n7\n", club},
        {"an empty time zone before the line end",
         kHeadings + std::string("\"A\",1,2,\n") + hill + "\n",
         {{"A", 1.0, 2.0, 0.0}, club[1]}},
        {"an empty latitude", kHeadings + hill + "\n\"A\",1,,3\n", {club[1], {"A", 1.0, 0.0, 3.0}}},
    };
    for (const auto& c : cases) ExpectSites(Load(c.contents), c.sites, c.what);
}

// The capacity is inclusive: 1000 sites load, while the 1001st refuses the whole file instead of
// being dropped from the end.
TEST_F(LocationFile, FullTableLoadsAndOneSiteMoreIsRefused) {
    const LocationLoad full = LoadSites(static_cast<int>(kLocationCapacity));
    ASSERT_TRUE(full.loaded) << full.message;
    ASSERT_EQ(full.table.rows.size(), kLocationCapacity);
    EXPECT_EQ(full.table.rows.back().name, "Site 1000");
    EXPECT_EQ(full.table.rows.back().zone, 1000.0);

    const LocationLoad over = LoadSites(static_cast<int>(kLocationCapacity) + 1);
    EXPECT_FALSE(over.loaded);
    EXPECT_EQ(over.message, "location.dat: the file holds more than 1000 sites.");
    EXPECT_TRUE(over.table.rows.empty());
}

TEST_F(LocationFile, BoundaryFileIsRefused) {
    const LocationLoad made = Load("0,24.0000,88.0000,UMi\n8.0000,14.5000,86.5000,UMi\n0,24,-90,Oct\n");
    EXPECT_FALSE(made.loaded);
    EXPECT_EQ(made.message, "This is the constellation file.  Please load the location file.");
    EXPECT_TRUE(made.table.rows.empty());

    // This load enters the data folder, and TearDown leaves it again. The literal above and the
    // constant here must stand for the same refusal, so a change of wording has to be made in both
    // places.
    const LocationLoad shipped = LoadLocationFile(ORRIVANE_DATA_DIR, "Constell.dat");
    EXPECT_FALSE(shipped.loaded);
    EXPECT_EQ(shipped.message, kBoundaryFileRefusal);
}

struct RefusalCase {
    const char* what;
    const char* contents;
    const char* message;
};

// Pins the exact wording as well as the choice of message, so a changed text in the loader needs
// the same change here.
TEST_F(LocationFile, FaultyFilesAreRefusedWithTheirNameAndFault) {
    const char* tooFewLines = "location.dat: the file has fewer than three lines (a title, a heading and the sites).";
    const char* noSite = "location.dat: no complete site follows the two heading lines.";
    const RefusalCase cases[] = {
        {"empty file", "", tooFewLines},
        {"title only", "Observing sites\n", tooFewLines},
        {"title and heading", "Observing sites\nName, W longitude, latitude, zone\n", tooFewLines},
        {"title and heading without line end", "Observing sites\nName, W longitude, latitude, zone", tooFewLines},
        {"a blank third line", "Observing sites\nheading\n\n", noSite},
        {"a first record cut short", "Observing sites\nheading\n\"Kitt Peak\",111.3548,31.573\n", noSite},
        {"a third record cut short", "Observing sites\nheading\n\"A\",1,2,3\n\"B\",1,2,3\n\"C\",1,2\n",
         "location.dat: site 3 is cut short by the end of the file (name, longitude, latitude, zone)."},
        {"a site cut short after a blank line", "Observing sites\nheading\n\"A\",1,2,3\n\n\"B\",1\n\n",
         "location.dat: site 2 is cut short by the end of the file (name, longitude, latitude, zone)."},
        {"a longitude too large for a double", "Observing sites\nheading\n\"A\",1,2,3\n\"Typo site\",1e999,49.1,8\n",
         "location.dat: site 2 \"Typo site\": the longitude \"1e999\" is too large to compute with."},
        {"a time zone too large for a double", "Observing sites\nheading\n\"A\",1,2,-1e400\n",
         "location.dat: site 1 \"A\": the time zone \"-1e400\" is too large to compute with."},
    };
    for (const auto& c : cases) {
        const LocationLoad load = Load(c.contents);
        EXPECT_FALSE(load.loaded) << c.what;
        EXPECT_EQ(load.message, c.message) << c.what;
        // Sites read before the fault are not kept: in the case with a cut third record, the
        // complete "A" and "B" are gone too.
        EXPECT_TRUE(load.table.rows.empty()) << c.what;
    }
}

TEST_F(LocationFile, MissingFileAndFolderAreRefused) {
    const LocationLoad noFile = LoadLocationFile(folder_, "sites.dat");
    EXPECT_FALSE(noFile.loaded);
    EXPECT_EQ(noFile.message, "sites.dat: the file does not exist.");

    fs::create_directory(folder_ / "sites");
    const LocationLoad aFolder = LoadLocationFile(folder_, "sites");
    EXPECT_FALSE(aFolder.loaded);
    EXPECT_EQ(aFolder.message, "sites: it is a folder, not a file.");

    // When the folder itself is absent, the message still begins with the file name but blames the
    // folder, so a user can tell a wrong folder from a wrong file.
    const fs::path gone = folder_ / "gone";
    const LocationLoad noFolder = LoadLocationFile(gone, kFileName);
    EXPECT_FALSE(noFolder.loaded);
    EXPECT_EQ(noFolder.message, "location.dat: the folder \"" + gone.string() + "\" cannot be entered.");
}

// Nothing that is not a regular file is read, so a device or a FIFO can
// neither hang the window nor fill its memory; a line beyond 1 MiB is refused.
TEST_F(LocationFile, DevicesFifosAndEndlessLinesAreRefused) {
    // The type has to be judged through the link: /dev/zero never ends and holds no line end, so a
    // read of it would not stop by itself.
    fs::create_symlink("/dev/zero", folder_ / "zero.dat");
    EXPECT_EQ(LoadLocationFile(folder_, "zero.dat").message,
              "zero.dat: it is not a regular file (a device, a FIFO or a socket).");
    // An ordinary open of a FIFO for reading waits until something opens it for writing, and
    // nothing does here, so a loader that opened it first would hang the test.
    ASSERT_EQ(mkfifo((folder_ / "fifo.dat").c_str(), 0600), 0);
    EXPECT_EQ(LoadLocationFile(folder_, "fifo.dat").message,
              "fifo.dat: it is not a regular file (a device, a FIFO or a socket).");

    // The name is one byte over the limit, 1048577 bytes. The whole file stays far below the
    // 4194304 bytes allowed, so it is the length of the item that is refused, not the size of the
    // file.
    const LocationLoad longName =
        Load(kHeadings + std::string("\"") + std::string(kLongestLine + 1, 'x') + "\",1,2,3\n");
    EXPECT_FALSE(longName.loaded);
    EXPECT_EQ(longName.message, "location.dat: a line or an item is longer than 1048576 bytes.");

    // 5 << 20 is 5 * 1048576 = 5242880 bytes. Every line is empty, so the limit on a line cannot
    // be what refuses it; only the total size can.
    Write(std::string(5 << 20, '\n'));
    EXPECT_EQ(LoadLocationFile(folder_, kFileName).message,
              "location.dat: it is larger than any such file (5242880 bytes, at most 4194304).");
}

TEST_F(LocationFile, LaterLoadReplacesTheTableOnlyWhenItLoads) {
    // The window keeps one table and swaps in a new one only on success.
    LocationTable current;
    const LocationLoad five = LoadSites(5);
    ASSERT_TRUE(five.loaded);
    current = five.table;

    // The refused result is a separate object and is never assigned to current, which is how the
    // five sites outlive it. A caller has to test loaded before it replaces its table.
    const LocationLoad refused = Load("0,24,88,UMi\n");
    ASSERT_FALSE(refused.loaded);
    ASSERT_EQ(current.rows.size(), 5u);

    const LocationLoad three = LoadSites(3);
    ASSERT_TRUE(three.loaded);
    current = three.table;
    ASSERT_EQ(current.rows.size(), 3u);
    EXPECT_EQ(current.rows[2].name, "Site 3");
    // Row 4 held a site in the table of five. After the swap it lies past the end and gives the
    // empty site, so nothing of the old table shows through.
    EXPECT_EQ(LocationRow(current, 4).name, "");
}

TEST_F(LocationFile, ChosenFolderBecomesTheCurrentDirectory) {
    const fs::path other = folder_ / "other";
    fs::create_directory(other);
    std::ofstream(other / kFileName, std::ios::binary) << kHeadings << "\"A\",1,2,3\n";

    const LocationLoad load = LoadLocationFile(other, kFileName);
    ASSERT_TRUE(load.loaded) << load.message;
    // equivalent compares the folders themselves, not their spelling, which may differ when the
    // temporary folder is reached through a symbolic link.
    EXPECT_TRUE(fs::equivalent(fs::current_path(), other));

    // The folder stays the current one even when the file there is refused.
    Write("0,24,88,UMi\n");
    const LocationLoad refused = LoadLocationFile(folder_, kFileName);
    EXPECT_FALSE(refused.loaded);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder_));

    // The file name is taken relative to the chosen folder.
    const LocationLoad relative = LoadLocationFile(other, kFileName);
    EXPECT_TRUE(relative.loaded) << relative.message;
}

// The command line reads a location file by a path and must not move the
// working folder, or its other relative paths would break.
TEST_F(LocationFile, ReadingByPathLeavesTheCurrentDirectory) {
    const fs::path other = folder_ / "other";
    fs::create_directory(other);
    std::ofstream(other / kFileName, std::ios::binary) << kHeadings << "\"A\",1,2,3\n";
    // Gives the relative paths below their starting point, and makes the later checks meaningful:
    // a read that entered the file's folder would leave the process in other.
    fs::current_path(folder_);

    const LocationLoad load = ReadLocationFile("other/location.dat");
    ASSERT_TRUE(load.loaded) << load.message;
    EXPECT_EQ(load.table.rows.front().name, "A");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder_));

    // The same refusals as the window's load, named by the path as given.
    std::ofstream(other / "Constell.dat", std::ios::binary) << "0,24,88,UMi\n";
    EXPECT_EQ(ReadLocationFile("other/Constell.dat").message, kBoundaryFileRefusal);
    EXPECT_EQ(ReadLocationFile("other/none.dat").message, "other/none.dat: the file does not exist.");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), folder_));
}

// Row numbers start at 1, so row 1 is rows[0] and row 2 is rows[1].
TEST(LocationRow, RowZeroAndRowsPastTheCountAreTheEmptySite) {
    LocationTable table;
    table.rows = {{"Palomar Observatory", 116.5154, 33.2123, 8.0}, {"Kitt Peak", 111.3548, 31.573, 7.0}};
    EXPECT_EQ(LocationRow(table, 1).name, "Palomar Observatory");
    EXPECT_EQ(LocationRow(table, 2).name, "Kitt Peak");
    // With two sites, 3 is the first number past the end. The negative row matters too, as it
    // would turn into a huge index if converted to an unsigned type unchecked.
    for (int row : {0, -1, 3}) {
        const Location& site = LocationRow(table, row);
        EXPECT_EQ(site.name, "") << row;
        EXPECT_EQ(site.longitude, 0.0) << row;
        EXPECT_EQ(site.latitude, 0.0) << row;
        EXPECT_EQ(site.zone, 0.0) << row;
    }
}

// True when a packed D.MMSS value holds whole minutes and seconds below 60.
bool IsPackedDms(double packed) {
    // The sign is dropped first because % keeps it: -0.75 would give -75 minutes, which passes a
    // test for less than 60.
    const double magnitude = std::abs(packed);
    const double scaled = magnitude * 10000.0;  // DDDMMSS
    const long long digits = std::llround(scaled);
    // 116.5154 becomes 1165154, with 51 minutes and 54 seconds, and passes; 12.6 becomes 126000,
    // with 60 minutes, and fails. The tolerance absorbs rounding in the product, yet a digit too
    // many is still caught: 1.23456 scales to 12345.6, which is 0.4 from a whole number.
    return std::abs(scaled - static_cast<double>(digits)) < 1e-6 && digits / 100 % 100 < 60 && digits % 100 < 60;
}

TEST(ShippedLocationFile, LoadsRealObservatories) {
    const fs::path startFolder = fs::current_path();
    const LocationLoad load = LoadLocationFile(ORRIVANE_DATA_DIR, kFileName);
    // Restored before the first assertion, since a failed ASSERT returns at once and would leave
    // later tests in the data folder.
    fs::current_path(startFolder);
    ASSERT_TRUE(load.loaded) << load.message;
    ASSERT_EQ(load.table.rows.size(), 10u);

    const Location& first = load.table.rows.front();
    EXPECT_EQ(first.name, "Dominion Astrophysical Observatory");
    EXPECT_EQ(first.longitude, 123.2502);
    EXPECT_EQ(first.latitude, 48.311);
    EXPECT_EQ(first.zone, 8.0);
    const Location& last = load.table.rows.back();
    EXPECT_EQ(last.name, "Siding Spring Observatory");
    EXPECT_LT(last.longitude, 0.0);  // east of Greenwich
    EXPECT_LT(last.latitude, 0.0);
    // The zone follows the sign of the longitude: 8 for the first site, west of Greenwich, and -10
    // for this one, east of it.
    EXPECT_EQ(last.zone, -10.0);

    for (const Location& site : load.table.rows) {
        EXPECT_TRUE(IsPackedDms(site.longitude)) << site.name;
        EXPECT_TRUE(IsPackedDms(site.latitude)) << site.name;
        // The limits work on packed values without unpacking, because the whole part is the
        // degrees: 180 degrees is 180.0, and one second more is already 180.0001.
        EXPECT_LE(std::abs(site.longitude), 180.0) << site.name;
        EXPECT_LE(std::abs(site.latitude), 90.0) << site.name;
        EXPECT_LE(std::abs(site.zone), 12.0) << site.name;
    }
}

}  // namespace
}  // namespace orrivane
