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
    const ConstellationNames names = LoadConstellationNames(kDataDir / kConstellationNamesFileName);
    EXPECT_EQ(names.size(), 88u);
    const BoundaryTable boundaries = LoadBoundaryTable(kDataDir / kBoundaryFileName);
    ASSERT_TRUE(boundaries.loaded);
    for (const BoundaryRow& row : boundaries.rows) EXPECT_TRUE(names.contains(row.abbreviation)) << row.abbreviation;

    EXPECT_EQ(names.at("UMa").name, "Ursa Major");
    EXPECT_EQ(names.at("UMa").genitive, "Ursae Majoris");
    EXPECT_EQ(names.at("Boo").name, "Bo\xC3\xB6tes");
    EXPECT_EQ(names.at("CVn").genitive, "Canum Venaticorum");
}

TEST(ConstellationNames, PassesOverCommentsBlankAndMalformedLines) {
    const fs::path file =
        fs::temp_directory_path() / ("orrivane-constellation-names-" + std::to_string(getpid()) + ".txt");
    std::ofstream(file, std::ios::binary) << "# abbreviation, name, genitive\r\n"
                                             "Ori\tOrion\tOrionis\r\n"
                                             "\r\n"
                                             "Lyr\tLyra\n"
                                             "Cyg\tCygnus\tCygni\textra\n"
                                             "Lep\tLepus\tLeporis";
    const ConstellationNames names = LoadConstellationNames(file);
    fs::remove(file);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names.at("Ori").genitive, "Orionis");
    EXPECT_EQ(names.at("Lep").genitive, "Leporis");
    EXPECT_TRUE(LoadConstellationNames(kDataDir / "no-such-file.txt").empty());
}

// A device in the names file's place is not read: it would never end.
TEST(ConstellationNames, DeviceGivesNoNames) {
    const fs::path link = fs::temp_directory_path() / ("orrivane-names-zero-" + std::to_string(getpid()) + ".txt");
    fs::remove(link);
    fs::create_symlink("/dev/zero", link);
    EXPECT_TRUE(LoadConstellationNames(link).empty());
    fs::remove(link);
}

}  // namespace
}  // namespace orrivane
