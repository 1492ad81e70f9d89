/*
 * Checks the constellation boundary table in two halves: loading it from a file and looking
 * positions up in it. A load gives either a table with its rows or no rows and a fault text, and
 * the file tests compare that text word for word. The lookup tests use the shipped table or small
 * handmade ones, and rest on rows ordered from north to south. A position belongs to the first
 * row, in that order, whose lower declination and right ascension span admit it.
 */
#include "coords/boundary_table.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <span>
#include <string>

#include "numeric/legacy_constants.hpp"

namespace orrivane {
namespace {

namespace fs = std::filesystem;

// The lookup gives this text both for coordinates out of range and for positions that no row
// holds.
constexpr const char* kInvalid = "[invalid coords]";

const fs::path kShippedFile = fs::path(ORRIVANE_DATA_DIR) / kBoundaryFileName;

// A file that must not load: what it is, its bytes (NULs included) and the
// fault the load gives.
struct FaultyFileCase {
    const char* what;
    std::string contents;
    std::string fault;
};

// A boundary file written into a folder of its own for each test.
class BoundaryFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests that run at the same time out of each
        // other's folders.
        folder_ = fs::temp_directory_path() /
                  (std::string("orrivane-boundary-") + info->name() + "-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const std::string& contents) {
        const fs::path file = folder_ / kBoundaryFileName;
        // Binary mode keeps line ends and control bytes as given. The unnamed stream closes at the
        // end of this statement, so the file is complete before a caller loads it; a second call
        // replaces the first contents.
        std::ofstream(file, std::ios::binary) << contents;
        return file;
    }

    // Each file, written and loaded, is refused with its fault and leaves no rows.
    void ExpectRefused(std::span<const FaultyFileCase> cases) {
        for (const auto& c : cases) {
            const BoundaryTable table = LoadBoundaryTable(Write(c.contents));
            EXPECT_FALSE(table.loaded) << c.what;
            EXPECT_TRUE(table.rows.empty()) << c.what;
            EXPECT_EQ(table.fault, c.fault) << c.what;
        }
    }

    // A file of n records, each a full circle south to the pole.
    fs::path WriteRecords(std::size_t n) {
        std::string contents;
        for (std::size_t i = 0; i < n; ++i) contents += "0,24,-90,Oct\n";
        return Write(contents);
    }

    fs::path folder_;
};

TEST(ShippedBoundaryFile, LoadsAllRowsInOrderFromTheNorthPole) {
    const BoundaryTable table = LoadBoundaryTable(kShippedFile);
    ASSERT_TRUE(table.loaded);
    ASSERT_EQ(table.rows.size(), 357u);

    const BoundaryRow& first = table.rows.front();
    EXPECT_EQ(first.raLow, 0.0);
    EXPECT_EQ(first.raHigh, 24.0);
    EXPECT_EQ(first.decLow, 88.0);
    EXPECT_EQ(first.abbreviation, "UMi");
    const BoundaryRow& last = table.rows.back();
    EXPECT_EQ(last.raLow, 0.0);
    EXPECT_EQ(last.raHigh, 24.0);
    EXPECT_EQ(last.decLow, -90.0);
    EXPECT_EQ(last.abbreviation, "Oct");

    // The lookup needs the rows ordered by lower declination, north to south.
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        // Equal values are allowed, because rows side by side in right ascension can share a lower
        // declination.
        EXPECT_LE(table.rows[i].decLow, table.rows[i - 1].decLow) << "row " << i + 1;
    }
}

TEST(ShippedBoundaryFile, BeginsWithTheMarkOfTheBoundaryFile) {
    std::ifstream in(kShippedFile, std::ios::binary);
    // The string needs its two characters before the read, which writes into them. If the file
    // cannot be read they stay NUL and the comparison fails.
    std::string start(2, '\0');
    in.read(start.data(), 2);
    EXPECT_EQ(start, "0,");
}

TEST_F(BoundaryFile, FullTableLoads) {
    // The capacity itself still fits. One record more refuses the whole file, as the next test
    // shows, instead of keeping the first records.
    const BoundaryTable table = LoadBoundaryTable(WriteRecords(kBoundaryTableCapacity));
    EXPECT_TRUE(table.loaded);
    EXPECT_EQ(table.rows.size(), kBoundaryTableCapacity);
}

TEST_F(BoundaryFile, OneRecordTooManyDoesNotLoadAtAll) {
    const BoundaryTable table = LoadBoundaryTable(WriteRecords(kBoundaryTableCapacity + 1));
    EXPECT_FALSE(table.loaded);
    EXPECT_TRUE(table.rows.empty());
}

TEST_F(BoundaryFile, MissingFileDoesNotLoad) {
    const BoundaryTable table = LoadBoundaryTable(folder_ / kBoundaryFileName);
    EXPECT_FALSE(table.loaded);
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(table.fault, "the file does not exist");
}

// Only a regular file is read, so a device, a FIFO or a link to one can
// neither hang the reader nor fill the memory; nor is a file far larger than
// the table.
TEST_F(BoundaryFile, DevicesFifosFoldersAndHugeFilesDoNotLoad) {
    const fs::path zero = folder_ / "zero.dat";
    // The link is judged by what it points to: /dev/zero never ends, so reading up to its end
    // would not finish.
    fs::create_symlink("/dev/zero", zero);
    const fs::path fifo = folder_ / "fifo.dat";
    // Nothing opens this FIFO for writing, so an ordinary blocking open for reading would wait
    // here without end.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = folder_ / "huge.dat";
    // 2^20 + 1 = 1048577 bytes, one more than the limit named in the fault.
    std::ofstream(huge, std::ios::binary) << std::string((std::size_t{1} << 20) + 1, '0');

    const struct {
        fs::path file;
        const char* fault;
    } cases[] = {
        {zero, "it is not a regular file (a device, a FIFO or a socket)"},
        {fifo, "it is not a regular file (a device, a FIFO or a socket)"},
        {folder_, "it is a folder, not a file"},
        {huge, "it is larger than any such file (1048577 bytes, at most 1048576)"},
    };
    for (const auto& c : cases) {
        const BoundaryTable table = LoadBoundaryTable(c.file);
        EXPECT_FALSE(table.loaded) << c.file;
        EXPECT_EQ(table.fault, c.fault) << c.file;
    }
}

// Contents held as a C string end at the first NUL, so files with NUL bytes need FaultyFileCase
// instead.
struct FileCase {
    const char* what;
    const char* contents;
};

TEST_F(BoundaryFile, FilesEndingInsideARecordDoNotLoad) {
    // A record is four items, and a line end closes an item just as a comma does. In "8,14.5,86.5"
    // and a line end, three items are there and the fourth is missing, so record 2 is cut short. A
    // blank line after two full records supplies one empty item, which opens record 3.
    const FaultyFileCase cases[] = {
        {"empty file", "", "the file is empty"},
        {"only a line end", "\n", "record 1 is cut short by the end of the file (a blank line counts as a record)"},
        {"record cut short", "0,24,88,UMi\n8,14.5,86.5\n",
         "record 2 is cut short by the end of the file (a blank line counts as a record)"},
        {"record cut short after a comma", "0,24,88,UMi\n8,14.5,86.5,",
         "record 2 is cut short by the end of the file (a blank line counts as a record)"},
        {"trailing blank line", "0,24,88,UMi\n0,24,-90,Oct\n\n",
         "record 3 is cut short by the end of the file (a blank line counts as a record)"},
        {"trailing blank line, CR LF", "0,24,88,UMi\r\n0,24,-90,Oct\r\n\r\n",
         "record 3 is cut short by the end of the file (a blank line counts as a record)"},
    };
    ExpectRefused(cases);
}

// Binary bytes, or records that name no constellation, are not a boundary
// table, however well their separators happen to fall.
TEST_F(BoundaryFile, FilesThatAreNotTextOrNameNoConstellationDoNotLoad) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL, where a plain literal turned into a string would
    // stop. Bytes count from 1: ten characters stand before the 0x07 in the quoted abbreviation,
    // so the fault names byte 11. Bytes above 0x7F are no control bytes; such a file is refused
    // for its constellation name, shown escaped as \xFF.
    const FaultyFileCase cases[] = {
        {"the bytes 0x00 to 0x08 as items", "\x00,\x01,\x02,\x03\n\x04,\x05,\x06,\x07\n\x08,1,2,Ori\n"s,
         "it is not a text file (byte 1 is the control byte 0x00)"},
        {"a control byte in a quoted abbreviation", "0,24,88,\"U\x07Mi\"\n"s,
         "it is not a text file (byte 11 is the control byte 0x07)"},
        {"a NUL after a closing quote", "0,24,88,\"UMi\"\x00\n"s,
         "it is not a text file (byte 14 is the control byte 0x00)"},
        {"an escape byte after the last record", "0,24,-90,Oct\n\x1B"s,
         "it is not a text file (byte 14 is the control byte 0x1B)"},
        {"DEL", "0,24,-90,Oct\x7F\n"s, "it is not a text file (byte 13 is the control byte 0x7F)"},
        {"a form feed between records", "0,24,88,UMi\n\f0,24,-90,Oct\n"s,
         "it is not a text file (byte 13 is the control byte 0x0C)"},
        {"high bytes as items", "\xF3\x9A,\xE1,,\xFF\n"s,
         "record 1 names its constellation \"\\xFF\", which is not an abbreviation of letters"},
        {"no abbreviation", "0,24,88,\n"s,
         "record 1 names its constellation \"\", which is not an abbreviation of letters"},
        {"a digit in the abbreviation", "0,24,88,UMi\n0,24,-90,Oc1\n"s,
         "record 2 names its constellation \"Oc1\", which is not an abbreviation of letters"},
        {"a blank in the abbreviation", "0,24,88,\"U Mi\"\n"s,
         "record 1 names its constellation \"U Mi\", which is not an abbreviation of letters"},
    };
    ExpectRefused(cases);
}

// Random bytes of any length up to several kilobytes never load as a table.
TEST_F(BoundaryFile, RandomBytesDoNotLoad) {
    // The fixed seed gives the same files on each run with the same standard library, so a
    // reported file number can be looked into again.
    std::mt19937 random(20240305);
    // The distribution draws int because the standard does not allow it for character types; the
    // values are narrowed to char when stored.
    std::uniform_int_distribution<int> byte(0, 255);
    for (int file = 0; file < 500; ++file) {
        std::string contents(std::uniform_int_distribution<std::size_t>(1, 4096)(random), '\0');
        for (char& c : contents) c = static_cast<char>(byte(random));
        EXPECT_FALSE(LoadBoundaryTable(Write(contents)).loaded) << "file " << file;
    }
}

TEST_F(BoundaryFile, RecordsLoadWhateverTheirLineEndsAndQuotes) {
    // These spellings must all give the same two rows. The last one shows that a line end is not
    // needed between records: after four items the next record begins.
    const FileCase cases[] = {
        {"LF", "0,24,88,UMi\n0,24,-90,Oct\n"},
        {"CR LF", "0,24,88,UMi\r\n0,24,-90,Oct\r\n"},
        {"no line end after the last record", "0,24,88,UMi\n0,24,-90,Oct"},
        {"quoted abbreviations", "0,24,88,\"UMi\"\n0,24,-90,\"Oct\"\n"},
        {"blanks before items", "0, 24, 88, UMi\n 0,24,-90,Oct\n"},
        {"two records on one line", "0,24,88,UMi,0,24,-90,Oct\n"},
    };
    for (const auto& c : cases) {
        const BoundaryTable table = LoadBoundaryTable(Write(c.contents));
        ASSERT_TRUE(table.loaded) << c.what;
        // This must stop the test on a wrong count, since the lines after it index both rows.
        ASSERT_EQ(table.rows.size(), 2u) << c.what;
        EXPECT_EQ(table.rows[0].abbreviation, "UMi") << c.what;
        EXPECT_EQ(table.rows[0].decLow, 88.0) << c.what;
        EXPECT_EQ(table.rows[1].abbreviation, "Oct") << c.what;
        EXPECT_EQ(table.rows[1].decLow, -90.0) << c.what;
    }
}

TEST_F(BoundaryFile, ItemThatIsNoNumberReadsAsZero) {
    // The word "zero" is no number and reads as 0.0, and the leading zero in "-03.2500" does not
    // matter. Only the number items are this lenient; an abbreviation that is not letters refuses
    // the file.
    const BoundaryTable table = LoadBoundaryTable(Write("zero,24.0000,-03.2500,Ser\n"));
    ASSERT_TRUE(table.loaded);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].raLow, 0.0);
    EXPECT_EQ(table.rows[0].raHigh, 24.0);
    EXPECT_EQ(table.rows[0].decLow, -3.25);
}

struct LookupCase {
    double raHours;
    double decDegrees;
    const char* abbreviation;
};

// Looks every position up and compares with the abbreviation expected.
template <std::size_t N>
void ExpectLookups(const BoundaryTable& table, const LookupCase (&cases)[N]) {
    for (const auto& c : cases) {
        EXPECT_EQ(FindConstellation(table, c.raHours, c.decDegrees), c.abbreviation)
            << c.raHours << " h, " << c.decDegrees << " deg";
    }
}

// Three strips: the northern sky cut at 12 hours, then the southern sky.
BoundaryTable ThreeStrips() {
    BoundaryTable table;
    // A row holds its lower and upper right ascension, its lower declination and its abbreviation.
    // It has no upper declination: the rows before it take the sky further north, so their order
    // matters.
    table.rows = {{0.0, 12.0, 0.0, "AAA"}, {12.0, 24.0, 0.0, "BBB"}, {0.0, 24.0, -90.0, "CCC"}};
    table.loaded = true;
    return table;
}

TEST(FindConstellation, BoundsBelongToTheRowTheyOpen) {
    const BoundaryTable table = ThreeStrips();
    // At 5 h and -0.0001 degrees both northern rows begin too far north, at 0, so the search
    // starts at CCC. At 12 h and 45 degrees AAA is passed over, as its span ends before 12, and
    // BBB is taken.
    const LookupCase cases[] = {
        {0.0, 45.0, "AAA"},                         // a row's lower right ascension is inside it
        {12.0, 45.0, "BBB"},                        // its upper one belongs to a later row
        {11.9999, 45.0, "AAA"}, {5.0, 0.0, "AAA"},  // the lower declination is inside the row
        {5.0, -0.0001, "CCC"},  {23.9999, 0.0, "BBB"}, {24.0, 45.0, "AAA"},  // 24 hours is the meridian of 0 hours
        {24.0, -45.0, "CCC"},
    };
    ExpectLookups(table, cases);
}

TEST(FindConstellation, BoundsBelongToTheRowTheyOpenInTheShippedTable) {
    const BoundaryTable table = LoadBoundaryTable(kShippedFile);
    ASSERT_TRUE(table.loaded);
    // At 8.0 h the row from 0 to 8 hours no longer applies, so the scan goes on south until a row
    // spans that hour. The last two cases cross a lower declination instead: 85.9999 lies just
    // south of the row that opens at 86.
    const LookupCase cases[] = {
        {7.9999, 85.0, "Cep"},  // 0 to 8 hours north of 85 degrees
        {8.0, 85.0, "Cam"},     // 8 hours opens the rows further on
        {19.0, 86.0, "UMi"},    // 18 to 21 hours north of 86 degrees
        {19.0, 85.9999, "Dra"},
    };
    ExpectLookups(table, cases);
}

TEST(FindConstellation, PolesAndTheLimitsOfRightAscensionAreValid) {
    const BoundaryTable table = LoadBoundaryTable(kShippedFile);
    ASSERT_TRUE(table.loaded);
    // At 90 degrees the first row, which spans all 24 hours, answers for any right ascension; at
    // -90 the last row does the same. On the equator 0 and 24 hours must agree.
    const LookupCase cases[] = {
        {0.0, 90.0, "UMi"},   {12.0, 90.0, "UMi"},  {24.0, 90.0, "UMi"}, {0.0, -90.0, "Oct"},
        {12.0, -90.0, "Oct"}, {24.0, -90.0, "Oct"}, {0.0, 0.0, "Psc"},   {24.0, 0.0, "Psc"},
    };
    ExpectLookups(table, cases);
}

TEST(FindConstellation, PoleRoundedThroughTheDegreeFactorIsThePole) {
    const BoundaryTable table = LoadBoundaryTable(kShippedFile);
    ASSERT_TRUE(table.loaded);
    // A declination of a quarter turn in radians comes back a hair beyond 90.
    const double north = std::asin(1.0) * kRunDegreesPerRadian;
    const double south = std::asin(-1.0) * kRunDegreesPerRadian;
    // These two checks guard the test itself: if the factor gave exactly 90, the lookups after
    // them would no longer prove that an overshoot is accepted.
    ASSERT_GT(north, 90.0);
    ASSERT_LT(south, -90.0);
    EXPECT_EQ(FindConstellation(table, 6.0, north), "UMi");
    EXPECT_EQ(FindConstellation(table, 6.0, south), "Oct");
    // The slack beyond a pole lies between these values: 0.9e-9 degrees too far still counts as
    // the pole, 1e-8 does not.
    EXPECT_EQ(FindConstellation(table, 6.0, 90.0 + 0.9e-9), "UMi");
    EXPECT_EQ(FindConstellation(table, 6.0, 90.0 + 1e-8), kInvalid);
    EXPECT_EQ(FindConstellation(table, 6.0, -90.0 - 1e-8), kInvalid);
}

TEST(FindConstellation, CoordinatesOutOfRangeAreInvalid) {
    const BoundaryTable table = LoadBoundaryTable(kShippedFile);
    ASSERT_TRUE(table.loaded);
    // NaN compares false with every number, so a range check that only asks whether a value is too
    // small or too large would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const LookupCase cases[] = {
        {-0.0001, 0.0, kInvalid}, {24.0001, 0.0, kInvalid}, {12.0, 90.0001, kInvalid}, {12.0, -90.0001, kInvalid},
        {nan, 0.0, kInvalid},     {12.0, nan, kInvalid},    {infinity, 0.0, kInvalid}, {12.0, -infinity, kInvalid},
    };
    ExpectLookups(table, cases);
}

TEST(FindConstellation, ScanStopsAtTheLastRow) {
    // Without a southern strip nothing holds these positions.
    BoundaryTable table;
    // At 21 h and 10 degrees both rows lie far enough south to be tried, but their spans, 0 to 12
    // and 12 to 20, miss the hour. The scan must then end with the invalid text, not run past the
    // rows.
    table.rows = {{0.0, 12.0, 0.0, "AAA"}, {12.0, 20.0, 0.0, "BBB"}};
    table.loaded = true;
    EXPECT_EQ(FindConstellation(table, 5.0, -10.0), kInvalid);  // no starting row
    EXPECT_EQ(FindConstellation(table, 21.0, 10.0), kInvalid);  // no row spans 21 hours
    EXPECT_EQ(FindConstellation(BoundaryTable{}, 5.0, 10.0), kInvalid);
}

TEST(FindConstellation, BrightStarsAtTheirPlacesOf1875) {
    // Catalogue places for J2000.0 carried back to 1875.0 with their proper
    // motions and the IAU 1976 precession angles; hours and degrees.
    const BoundaryTable table = LoadBoundaryTable(kShippedFile);
    ASSERT_TRUE(table.loaded);
    struct Star {
        const char* name;
        double raHours;
        double decDegrees;
        const char* abbreviation;
    };
    // The table's bounds follow the equinox of 1875 and the lookup takes coordinates as they are,
    // so places of another epoch must be carried back first. Both parts of Serpens share one
    // abbreviation though they lie apart in the sky.
    const Star stars[] = {
        {"Polaris", 1.2164, 88.6425, "UMi"},
        {"Betelgeuse", 5.8067, 7.3817, "Ori"},
        {"Sirius", 6.6607, -16.5455, "CMa"},
        {"Deneb", 20.6195, 44.8344, "Cyg"},
        {"Canopus", 6.3529, -52.6281, "Car"},
        {"Alpha Centauri", 14.5191, -60.3092, "Cen"},
        {"Vega", 18.5451, 38.6684, "Lyr"},
        {"Alpha Serpentis (Serpens Caput)", 15.6352, 6.8204, "Ser"},
        {"Xi Serpentis (Serpens Cauda)", 17.5071, -15.3179, "Ser"},
    };
    for (const auto& s : stars) {
        EXPECT_EQ(FindConstellation(table, s.raHours, s.decDegrees), s.abbreviation) << s.name;
    }
}

}  // namespace
}  // namespace orrivane
