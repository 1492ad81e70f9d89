/*
 * Checks the loader of constellation names on the shipped table, on small files written on the
 * spot and on a link to a device. A load hands back the names, keyed by abbreviation, together
 * with a fault text. The tests on written files share one path: Write replaces its contents, the
 * loader reads it, and TearDown removes it. Fault texts are compared in full, so rewording one in
 * the loader means changing it here.
 */
#include "coords/constellation_names.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "coords/boundary_table.hpp"

namespace orrivane {
namespace {

namespace fs = std::filesystem;

const fs::path kDataDir = ORRIVANE_DATA_DIR;

TEST(ConstellationNames, ShippedTableNamesEveryConstellationOfTheBoundaryTable) {
    const ConstellationNamesFile file = LoadConstellationNames(kDataDir / kConstellationNamesFileName);
    EXPECT_EQ(file.fault, "");
    const ConstellationNames& names = file.names;
    EXPECT_EQ(names.size(), 88u);
    const BoundaryTable boundaries = LoadBoundaryTable(kDataDir / kBoundaryFileName);
    // Stops the test here, since a table without rows would let the loop below pass without
    // checking anything.
    ASSERT_TRUE(boundaries.loaded);
    for (const BoundaryRow& row : boundaries.rows) EXPECT_TRUE(names.contains(row.abbreviation)) << row.abbreviation;

    EXPECT_EQ(names.at("UMa").name, "Ursa Major");
    EXPECT_EQ(names.at("UMa").genitive, "Ursae Majoris");
    // The escapes are the two UTF-8 bytes of an o with diaeresis; the second ends at the "t",
    // which is no hex digit.
    EXPECT_EQ(names.at("Boo").name, "Bo\xC3\xB6tes");
    EXPECT_EQ(names.at("CVn").genitive, "Canum Venaticorum");
}

// A names file in the temporary folder, removed at the end of the test.
class NamesFile : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time off each other's file.
    const fs::path file =
        fs::temp_directory_path() / ("orrivane-constellation-names-" + std::to_string(getpid()) + ".txt");
    // The temporary stream closes at the end of the statement, so the contents are on file before
    // a load; binary mode keeps "\r\n" as given.
    void Write(const std::string& contents) const { std::ofstream(file, std::ios::binary) << contents; }
    void TearDown() override { fs::remove(file); }
};

TEST_F(NamesFile, PassesOverCommentsAndBlankLines) {
    // The blank line holds a lone CR and the last line has no line end; "Orionis" below must come
    // back without its CR.
    Write(
        "# abbreviation, name, genitive\r\n"
        "Ori\tOrion\tOrionis\r\n"
        "\r\n"
        "Lep\tLepus\tLeporis");
    const ConstellationNamesFile read = LoadConstellationNames(file);
    EXPECT_EQ(read.fault, "");
    ASSERT_EQ(read.names.size(), 2u);
    EXPECT_EQ(read.names.at("Ori").genitive, "Orionis");
    EXPECT_EQ(read.names.at("Lep").genitive, "Leporis");
}

// A faulty file gives no names at all, and says why, as a faulty boundary
// file does: a caller reports it and passes it over.
TEST_F(NamesFile, FaultyFileGivesNoNamesAndSaysWhy) {
    const struct {
        const char* contents;
        const char* fault;
    } cases[] = {
        {"Ori\tOrion\tOrionis\nLyr\tLyra\n", "line 2 is not an abbreviation, a name and a genitive separated by tabs"},
        {"Cyg\tCygnus\tCygni\textra\n", "line 1 is not an abbreviation, a name and a genitive separated by tabs"},
        {"\tOrion\tOrionis\n", "line 1 is not an abbreviation, a name and a genitive separated by tabs"},
        {"Ori Orion Orionis\n", "line 1 is not an abbreviation, a name and a genitive separated by tabs"},
        {"# names\nOri\tOrion\tOrionis\nOri\tOrion\tOrionis\n", "line 3 names Ori a second time"},
        {"", "it names no constellation"},
        {"# only a comment\n\n", "it names no constellation"},
    };
    for (const auto& c : cases) {
        Write(c.contents);
        const ConstellationNamesFile read = LoadConstellationNames(file);
        EXPECT_EQ(read.fault, c.fault) << c.contents;
        EXPECT_TRUE(read.names.empty()) << c.contents;
    }
    const ConstellationNamesFile missing = LoadConstellationNames(kDataDir / "no-such-file.txt");
    EXPECT_EQ(missing.fault, "the file does not exist");
    EXPECT_TRUE(missing.names.empty());
}

// A device in the names file's place is not read: it would never end.
TEST(ConstellationNames, DeviceGivesNoNames) {
    const fs::path link = fs::temp_directory_path() / ("orrivane-names-zero-" + std::to_string(getpid()) + ".txt");
    // Creating a link throws if the path is taken, so one left by an earlier run goes first.
    fs::remove(link);
    fs::create_symlink("/dev/zero", link);
    const ConstellationNamesFile read = LoadConstellationNames(link);
    EXPECT_TRUE(read.names.empty());
    EXPECT_EQ(read.fault, "it is not a regular file (a device, a FIFO or a socket)");
    // Removes the link itself, not the device it points to.
    fs::remove(link);
}

}  // namespace
}  // namespace orrivane
