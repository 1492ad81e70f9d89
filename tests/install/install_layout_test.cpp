#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "install/install_layout.hpp"
#include "support/scratch_folder.hpp"

namespace orrivane {
namespace {

using Paths = std::vector<std::filesystem::path>;

// An installed program in <prefix>/bin finds its data in
// <prefix>/share/orrivane and its modules in <prefix>/lib/orrivane; in a
// build both lie beside it.
TEST(InstallLayout, DataFilesAndModulesBesideTheProgramAndUnderItsPrefix) {
    const std::filesystem::path bin = "/opt/orrivane/bin";
    EXPECT_EQ(DataFileCandidates(bin, "Constell.dat"),
              (Paths{"Constell.dat", "/opt/orrivane/bin/Constell.dat", "/opt/orrivane/share/orrivane/Constell.dat"}));
    EXPECT_EQ(
        ModuleCandidates(bin, "orrivane_chart_writer.so"),
        (Paths{"/opt/orrivane/bin/orrivane_chart_writer.so", "/opt/orrivane/lib/orrivane/orrivane_chart_writer.so"}));
}

// The first place that holds the file wins; none is nothing.
TEST(InstallLayout, FindDataFileTakesTheFirstPlaceThatHoldsIt) {
    const ScratchFolder prefix("install-layout");
    const std::filesystem::path bin = prefix.path() / "bin";
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(prefix.path() / "share" / "orrivane");
    const std::string name = "orrivane-install-layout-test.dat";
    EXPECT_FALSE(FindDataFile(bin, name));
    std::ofstream(prefix.path() / "share" / "orrivane" / name) << "shipped";
    EXPECT_EQ(FindDataFile(bin, name), prefix.path() / "share" / "orrivane" / name);
    std::ofstream(bin / name) << "beside";
    EXPECT_EQ(FindDataFile(bin, name), bin / name);
}

}  // namespace
}  // namespace orrivane
