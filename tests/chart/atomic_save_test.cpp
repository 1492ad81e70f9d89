// Saving a file whole: a link is saved through to the file it ends at and
// stays a link, a FIFO or a device is written in place and stays what it
// was (a failed write reported), a folder is refused, and a link that the
// system would not follow is not followed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QIODevice>

#include "chart/atomic_save.hpp"
#include "support/fifo_reader.hpp"
#include "support/scratch_folder.hpp"

namespace orrivane::chart {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kContents = "local,utc\r\n";

QString SaveContents(const fs::path& path) {
    return SaveAtomically(QString::fromStdString(path.string()), [](QIODevice& device) {
        return device.write(kContents.data(), static_cast<qint64>(kContents.size())) ==
               static_cast<qint64>(kContents.size());
    });
}

std::string ContentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class AtomicSave : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_ / "data");
        fs::create_directories(folder_ / "links");
    }

    // The names in a folder of the fixture, to see that no temporary file stayed.
    static std::size_t EntryCount(const fs::path& folder) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    ScratchFolder scratch_{"save"};
    const fs::path folder_ = scratch_.path();
};

TEST_F(AtomicSave, ALinkIsSavedThroughToTheFileItEndsAtAndStaysALink) {
    struct Case {
        const char* what;
        bool endExists;
        // The link's text and the links before it, each link's text naming the next.
        std::vector<std::string> chain;
    };
    const fs::path end = folder_ / "data" / "night.csv";
    for (const Case& c : {
             Case{"an absolute link", true, {end.string()}},
             Case{"a link relative to its own folder", true, {"../data/night.csv"}},
             Case{"a link to a link", true, {"second.csv", end.string()}},
             Case{"a link to nothing yet", false, {"../data/night.csv"}},
         }) {
        if (c.endExists) std::ofstream(end) << "old contents";
        std::vector<fs::path> links;
        for (std::size_t i = 0; i < c.chain.size(); ++i) {
            links.push_back(folder_ / "links" / (i == 0 ? "night.csv" : "second.csv"));
        }
        for (std::size_t i = 0; i < links.size(); ++i) fs::create_symlink(c.chain[i], links[i]);
        EXPECT_EQ(SaveContents(links.front()).toStdString(), "") << c.what;
        for (const fs::path& link : links) EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(end))) << c.what;
        EXPECT_EQ(ContentsOf(end), kContents) << c.what;
        EXPECT_EQ(EntryCount(folder_ / "data"), 1u) << c.what;
        EXPECT_EQ(EntryCount(folder_ / "links"), links.size()) << c.what;
        fs::remove(end);
        for (const fs::path& link : links) fs::remove(link);
    }
}

TEST_F(AtomicSave, AFifoIsWrittenInPlaceDirectlyOrThroughALink) {
    const fs::path fifo = folder_ / "data" / "chart.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path link = folder_ / "links" / "chart.png";
    fs::create_symlink(fifo, link);
    for (const fs::path& name : {fifo, link}) {
        const FifoReader reader(fifo);
        EXPECT_EQ(SaveContents(name).toStdString(), "") << name;
        EXPECT_EQ(reader.Written(), kContents) << name;
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo))) << name;
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(EntryCount(folder_ / "data"), 1u);
}

TEST_F(AtomicSave, AFailedWriteInPlaceIsReportedAndLeavesTheDeviceInPlace) {
    // A device that is always full: one of the fixture's own where the
    // superuser may make it, else the system's, which no one else may
    // replace.
    fs::path full = "/dev/full";
    if (geteuid() == 0) {
        constexpr unsigned kMemoryDevices = 1;
        constexpr unsigned kFullDevice = 7;
        full = folder_ / "data" / "full";
        if (mknod(full.c_str(), S_IFCHR | 0600, makedev(kMemoryDevices, kFullDevice)) != 0) {
            GTEST_SKIP() << "no device node can be made here";
        }
    }
    EXPECT_EQ(SaveContents(full).toStdString(), "No space left on device");
    EXPECT_TRUE(fs::is_character_file(fs::symlink_status(full)));
}

TEST_F(AtomicSave, AFolderIsRefusedDirectlyOrThroughALink) {
    const fs::path link = folder_ / "links" / "night.csv";
    fs::create_symlink(folder_ / "data", link);
    for (const fs::path& name : {folder_ / "data", link}) {
        EXPECT_EQ(SaveContents(name).toStdString(), "it is a folder") << name;
        EXPECT_TRUE(fs::is_empty(folder_ / "data")) << name;
    }
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(AtomicSave, ALinkOfAnotherUserInASharedFolderIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a link to another user";
    constexpr uid_t kOtherUser = 65534;
    const fs::path shared = folder_ / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const fs::path end = folder_ / "data" / "night.csv";
    std::ofstream(end) << "old contents";
    const fs::path link = shared / "night.csv";
    fs::create_symlink(end, link);
    ASSERT_EQ(lchown(link.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_NE(SaveContents(link).toStdString().find("not followed"), std::string::npos);
    EXPECT_EQ(ContentsOf(end), "old contents");
    EXPECT_TRUE(fs::is_symlink(link));
    // The folder's owner may give its links to the system to follow.
    ASSERT_EQ(chown(shared.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(SaveContents(link).toStdString(), "");
    EXPECT_EQ(ContentsOf(end), kContents);
}

}  // namespace
}  // namespace orrivane::chart
