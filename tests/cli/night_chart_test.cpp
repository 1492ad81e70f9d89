// orrivane-calc night --chart: the chart writer module draws a PNG of the
// asked size holding the whole chart and a well-formed SVG, leaves the
// report as it was, and a file that cannot be written is exit status 1 with
// a message and no file.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "cli/night_chart_option.hpp"
#include "cli/night_command.hpp"
#include "cli/nights_command.hpp"
#include "command_result.hpp"
#include "support/fifo_reader.hpp"
#include "support/test_clock.hpp"

namespace orrivane {
namespace {

// The default site on a winter night, with --chart to path at size, as CSV,
// or as JSON with the targets of a targets file.
CommandResult RunNight(const std::optional<std::string>& chart, const std::optional<std::string>& size = std::nullopt,
                       const std::optional<std::string>& targets = std::nullopt) {
    NightOptions options;
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        if (kFriendlyNames[i].name == std::string_view("date")) options.where.friendly[i] = "2024.0118";
        if (kFriendlyNames[i].name == std::string_view("time")) options.where.friendly[i] = "21.30";
    }
    options.csv = !targets;
    options.json = targets.has_value();
    options.where.targets = targets;
    options.chart = {chart, size};
    std::ostringstream out;
    std::ostringstream err;
    const FixedClock clock(kTestClockReading);
    const int status = RunNightCommand(options, ORRIVANE_CHART_WRITER_DIR, clock, out, err);
    return {status, out.str(), err.str()};
}

// Width and height from a PNG file's header chunk.
std::pair<int, int> PngSize(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    const auto bigEndian = [&header](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {bigEndian(16), bigEndian(20)};
}

// Whether the outermost pixels of a picture, a frame a few pixels wide, are
// all white or nearly: the chart's margin, with no part of the plot, the
// axes, the title or the legend reaching the edge.
bool FrameIsWhite(const QImage& picture) {
    constexpr int kFramePx = 4;
    constexpr int kNearWhiteGrey = 245;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inFrame =
                x < kFramePx || y < kFramePx || x >= picture.width() - kFramePx || y >= picture.height() - kFramePx;
            if (inFrame && qGray(picture.pixel(x, y)) < kNearWhiteGrey) return false;
        }
    }
    return true;
}

class NightChartOption : public testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("orrivane-chart-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(NightChartOption, WritesAPngOfTheAskedSizeAndLeavesTheReportAsItWas) {
    const std::filesystem::path png = folder_ / "night.png";
    const CommandResult plain = RunNight(std::nullopt);
    const CommandResult drawn = RunNight(png.string());
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(drawn.out, plain.out);
    EXPECT_EQ(PngSize(png), (std::pair<int, int>{1200, 700}));
    const CommandResult sized = RunNight(png.string(), "640x480");
    EXPECT_EQ(sized.status, 0) << sized.err;
    EXPECT_EQ(PngSize(png), (std::pair<int, int>{640, 480}));
}

// A chart laid out for another size than the picture's and stretched over
// it shows its plot up to the picture's right and bottom edges; the whole
// chart leaves its white margin all round.
TEST_F(NightChartOption, DrawsTheWholeChartInsideThePictureAtEverySize) {
    struct Case {
        std::optional<std::string> size;
        QSize pixels;
    };
    const std::filesystem::path png = folder_ / "night.png";
    for (const Case& c : {Case{std::nullopt, QSize(1200, 700)}, Case{"1200x800", QSize(1200, 800)},
                          Case{"800x600", QSize(800, 600)}, Case{"400x300", QSize(400, 300)}}) {
        const CommandResult run = RunNight(png.string(), c.size);
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage picture(QString::fromStdString(png.string()));
        ASSERT_EQ(picture.size(), c.pixels) << c.size.value_or("default");
        EXPECT_TRUE(FrameIsWhite(picture)) << c.size.value_or("default");
    }
}

// The chart draws the rows whose chart cell is not 0, the first ten of
// them, and says so on the error stream and in the JSON warnings.
TEST_F(NightChartOption, DrawsTheFirstTenChosenTargetsAndSaysSo) {
    const std::filesystem::path list = folder_ / "list.csv";
    {
        std::ofstream file(list);
        file << "name,ra,dec,epoch,chart\n";
        for (int i = 0; i < 13; ++i)
            file << "star " << i << ',' << i << ".3,10," << 2000 << ',' << (i == 4 ? 0 : 1) << '\n';
    }
    const std::filesystem::path png = folder_ / "night.png";
    const CommandResult run = RunNight(png.string(), std::nullopt, list.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string warning = "the chart draws the first 10 of 12 targets";
    EXPECT_NE(run.err.find("warning: " + warning), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\"" + warning + "\""), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(png));
    const CommandResult unchanged = RunNight(std::nullopt, std::nullopt, list.string());
    EXPECT_EQ(unchanged.err.find(warning), std::string::npos) << unchanged.err;
}

TEST_F(NightChartOption, KeepsTheNumericLocaleAtC) {
    // The Qt application that draws the chart takes the locale from the
    // environment; the tool's numbers must not.
    const char* previous = std::getenv("LC_ALL");
    const std::string kept = previous != nullptr ? previous : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    const CommandResult run = RunNight((folder_ / "night.png").string());
    if (previous != nullptr) {
        setenv("LC_ALL", kept.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STRNE(std::setlocale(LC_CTYPE, nullptr), "C");
}

TEST_F(NightChartOption, WritesAWellFormedSvg) {
    const std::filesystem::path svg = folder_ / "night.svg";
    ASSERT_EQ(RunNight(svg.string()).status, 0);
    QFile file(QString::fromStdString(svg.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    int elements = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && elements++ == 0) {
            EXPECT_EQ(reader.name().toString().toStdString(), "svg");
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_GT(elements, 100);
}

TEST_F(NightChartOption, AFileThatCannotBeWrittenIsStatusOneWithNoFileLeft) {
    const std::filesystem::path missing = folder_ / "no such folder" / "night.png";
    const CommandResult run = RunNight(missing.string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(NightChartOption, AFifoBehindALinkIsWrittenInPlace) {
    const std::filesystem::path fifo = folder_ / "c.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path link = folder_ / "link.png";
    std::filesystem::create_symlink(fifo, link);
    const FifoReader reader(fifo);
    const CommandResult run = RunNight(link.string(), "400x300");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(reader.Written().substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// A month of nights at the default site, with --chart to path at size.
CommandResult RunNights(const std::string& chart, const std::optional<std::string>& size = std::nullopt) {
    NightsOptions options;
    options.month = "2024.03";
    options.csv = true;
    options.jobs = 2;
    options.chart = {chart, size};
    std::ostringstream out;
    std::ostringstream err;
    const FixedClock clock(kTestClockReading);
    const int status = RunNightsCommand(options, ORRIVANE_CHART_WRITER_DIR, clock, out, err);
    return {status, out.str(), err.str()};
}

// The calendar's chart: a PNG of the asked size with its margin white, a
// well-formed SVG, the CSV as it was, and a file that cannot be written is
// exit status 1 with a message.
TEST_F(NightChartOption, NightsWritesTheObservabilityChart) {
    const std::filesystem::path png = folder_ / "nights.png";
    const CommandResult drawn = RunNights(png.string(), "900x500");
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(PngSize(png), (std::pair<int, int>{900, 500}));
    QImage picture;
    ASSERT_TRUE(picture.load(QString::fromStdString(png.string())));
    EXPECT_TRUE(FrameIsWhite(picture));
    const std::filesystem::path svg = folder_ / "nights.svg";
    const CommandResult vector = RunNights(svg.string());
    ASSERT_EQ(vector.status, 0) << vector.err;
    EXPECT_EQ(vector.out, drawn.out);
    QFile file(QString::fromStdString(svg.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const CommandResult refused = RunNights((folder_ / "missing" / "nights.png").string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("orrivane-calc nights: --chart: cannot write "), std::string::npos) << refused.err;
}

TEST(ParseChartSize, TakesTwoWholeNumbersJoinedByX) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> size;
    };
    for (const Case& c :
         {Case{"1200x700", std::pair{1200, 700}}, Case{"400x10000", std::pair{400, 10000}},
          Case{"10000x300", std::pair{10000, 300}}, Case{"399x700", std::nullopt}, Case{"1200x299", std::nullopt},
          Case{"100x100", std::nullopt}, Case{"1200x10001", std::nullopt}, Case{"1200", std::nullopt},
          Case{"1200X700", std::nullopt}, Case{"1200x700x3", std::nullopt}, Case{"x700", std::nullopt},
          Case{"12.5x700", std::nullopt}, Case{"-1200x700", std::nullopt}}) {
        const std::optional<ChartSize> size = ParseChartSize(c.text);
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.text;
        if (size) {
            EXPECT_EQ((std::pair{size->width, size->height}), *c.size) << c.text;
        }
    }
}

TEST(NightChartOptions, ASizeBelowTheSmallestChartIsRefusedNamingIt) {
    CLI::App app;
    NightOptions options;
    AddNightCommand(app, options);
    try {
        app.parse("night --chart night.png --chart-size 100x100", false);
        FAIL() << "100x100 was taken";
    } catch (const CLI::ValidationError& e) {
        EXPECT_NE(std::string(e.what()).find("the smallest chart that can be drawn is 400x300"), std::string::npos)
            << e.what();
    }
}

TEST(NightChartOptions, AreUsageErrorsForANameWithoutPngOrSvgAndAMalformedSize) {
    struct Case {
        const char* arguments;
        bool accepted;
    };
    for (const Case& c :
         {Case{"night --chart night.png", true}, Case{"night --chart NIGHT.SVG --chart-size 800x600", true},
          Case{"night --chart night.gif", false}, Case{"night --chart night", false},
          Case{"night --chart night.png --chart-size 800", false}}) {
        CLI::App app;
        NightOptions options;
        AddNightCommand(app, options);
        if (c.accepted) {
            EXPECT_NO_THROW(app.parse(c.arguments, false)) << c.arguments;
        } else {
            EXPECT_THROW(app.parse(c.arguments, false), CLI::ValidationError) << c.arguments;
        }
    }
}

}  // namespace
}  // namespace orrivane
