// The targets file: its columns read, a file that cannot be read refused
// whole naming the row and column, the epoch taken and duplicate objects
// said in warnings, and a written list read back as it was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "night/targets_file.hpp"

namespace orrivane::night {
namespace {

TargetsList Read(const std::string& text, const std::string& defaultEpoch = "1950") {
    std::istringstream in(text);
    return ReadTargets(in, "list.csv", defaultEpoch);
}

// The refusal's reason for a file, or "" when it is read.
std::string Refusal(const std::string& text) {
    try {
        Read(text);
    } catch (const NightInputError& refusal) {
        EXPECT_EQ(refusal.input(), NightInputKind::kTargets);
        return refusal.reason();
    }
    return {};
}

TEST(TargetsFile, ReadsItsColumnsInAnyOrder) {
    const TargetsList list = Read(
        "chart,epoch,dec,name,ra\n0,2000,-5.2328,M42,5.3517\n,1950,41.1609,\" M31 \",0.4244\n"
        ",2000,-5:23:28, M42 again ,05:35:17\n");
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].target.name, "M42");
    EXPECT_EQ(list.rows[0].target.ra, "5.3517");
    EXPECT_EQ(list.rows[0].target.dec, "-5.2328");
    EXPECT_EQ(list.rows[0].target.epoch, "2000");
    EXPECT_FALSE(list.rows[0].charted);
    EXPECT_EQ(list.rows[1].target.name, "M31");
    EXPECT_EQ(list.rows[1].target.epoch, "1950");
    EXPECT_TRUE(list.rows[1].charted);  // an empty chart cell draws the row
    EXPECT_EQ(list.rows[2].target.ra, "05:35:17");
    EXPECT_EQ(list.rows[2].target.dec, "-5:23:28");
    // The third row is M42 again, by place: kept, and said.
    ASSERT_EQ(list.warnings.size(), 1u);
    EXPECT_NE(list.warnings[0].find("rows 1 and 3 (M42)"), std::string::npos) << list.warnings[0];
}

// An import that fails never gives an empty or partial list: the whole file
// is refused and the reason names the row and the column.
TEST(TargetsFile, AFileThatCannotBeReadIsRefusedWholeNamingRowAndColumn) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"name,ra,dec\nA,1,2\nB,x,2\n",
         "\"list.csv\" row 2, column ra: \"x\" is not a right ascension: it takes packed H.MMSS (5.3517), or "
         "hours, minutes and seconds as 05:35:17.3, 5 35 17 or 5h35m17s"},
        {"name,ra,dec\nA,1,2\nB,1\n", "\"list.csv\" row 2, column dec: the cell is empty"},
        {"name,ra,dec,epoch\nA,1,2,2000\nB,1,2,J2000\n",
         "\"list.csv\" row 2, column epoch: \"J2000\" is not an epoch in years (2000)"},
        {"name,ra,dec\nA,25,2\n", "\"list.csv\" row 1, column ra: right ascension \"25\" is outside 0 to 24 hours"},
        {"name,ra,dec\nA,1,-91\n", "\"list.csv\" row 1, column dec: declination \"-91\" is beyond +-90 degrees"},
        {"name,ra,dec,chart\nA,1,2,yes\n", "\"list.csv\" row 1, column chart: \"yes\" is neither 1 nor 0"},
        {"name,ra,dec,chart\nA,1,2,yes\x1b[31m\n",
         "\"list.csv\" row 1, column chart: \"yes\\x1B[31m\" is neither 1 nor 0"},
        {"target,ra_hours,dec_deg\nA,1,2\n", "the header must name the columns name, ra, dec (and epoch, chart)"},
        {"name,ra,dec\n", "\"list.csv\" has no target rows"},
        {"", "\"list.csv\" is empty"},
        {"name,ra,dec\n\"A,1,2\n", "\"list.csv\" ends inside a quoted value"},
    };
    for (const Case& c : cases) EXPECT_EQ(Refusal(c.text), c.reason) << c.text;
}

// The Moon and the planets move: their rows need no coordinates, and are
// written back as their names alone.  Comment lines are skipped.
TEST(TargetsFile, BodiesNeedNoCoordinatesAndCommentsAreSkipped) {
    const TargetsList list = Read("# tonight\nname,ra,dec,epoch\nMars,,,\n# then\nmoon,,,\nM42,5.3517,-5.2328,2000\n");
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].target.name, "Mars");
    EXPECT_EQ(list.rows[1].target.name, "moon");
    EXPECT_FALSE(PlannedPlace(list.rows[0].target).has_value());
    EXPECT_TRUE(list.warnings.empty());
    std::ostringstream out;
    WriteTargets(out, list.rows);
    EXPECT_EQ(out.str(), "name,ra,dec,epoch,chart\r\nMars,,,,1\r\nmoon,,,,1\r\nM42,5.3517,-5.2328,2000,1\r\n");
    // A file of bodies alone takes no epoch, and says nothing of one.
    EXPECT_TRUE(Read("name,ra,dec\nJupiter,,\n").warnings.empty());
}

TEST(TargetsFile, AFileWithoutEpochTakesTheGivenOneAndSaysWhich) {
    const TargetsList list = Read("name,ra,dec\nM42,5.3517,-5.2328\n", "1950");
    EXPECT_EQ(list.rows[0].target.epoch, "1950");
    ASSERT_EQ(list.warnings.size(), 1u);
    EXPECT_EQ(list.warnings[0], "\"list.csv\" has no epoch column: every row takes the epoch 1950");
}

// Rows that stand for one object, by name or by place within 1″ once
// carried to J2000 (the same star at two epochs), are all kept, and one
// warning names each group: across 0h of right ascension and at the pole,
// whatever the right ascension, too.
TEST(TargetsFile, DuplicatesAreKeptAndNamed) {
    const TargetsList list = Read(
        "name,ra,dec,epoch\n"
        "M42,5.3517,-5.2328,2000\n"
        "Vega,18.3656,38.4701,2000\n"
        "M42,5.3517,-5.2328,2000\n"
        "Orion Nebula,5.35170001,-5.23280001,2000\n"
        "Vega 1950,18.351527,38.44238,1950\n"
        "Near Vega,18.3656,38.4703,2000\n"
        "Zero,0,10,2000\n"
        "Pole,0,90,2000\n"
        "Before zero,23.595999,10,2000\n"
        "Pole too,12,90,2000\n");
    EXPECT_EQ(list.rows.size(), 10u);
    ASSERT_EQ(list.warnings.size(), 1u);
    EXPECT_EQ(list.warnings[0],
              "\"list.csv\" names one object more than once, all rows kept: rows 1, 3 and 4 (M42); rows 2 and 5 "
              "(Vega); rows 7 and 9 (Zero); rows 8 and 10 (Pole)");
}

// A name or a file name holding control characters (an escape sequence
// that would turn a terminal red, a bell, a line break) is shown escaped in
// the warnings and refusals, as the reports show names.
TEST(TargetsFile, NamesAndTheFileNameAreShownEscaped) {
    const std::string oddRow = "\"M42\x1b[31m\a\n\",5.3517,-5.2328\n";
    std::istringstream twice("name,ra,dec\n" + oddRow + oddRow);
    const TargetsList list = ReadTargets(twice, "list\x1b[2J.csv", "2000");
    ASSERT_EQ(list.warnings.size(), 2u);
    EXPECT_EQ(list.warnings[0], "\"list\\x1B[2J.csv\" has no epoch column: every row takes the epoch 2000");
    EXPECT_EQ(list.warnings[1],
              "\"list\\x1B[2J.csv\" names one object more than once, all rows kept: rows 1 and 2 "
              "(M42\\x1B[31m\\x07\\n)");
    std::istringstream empty;
    try {
        ReadTargets(empty, "list\x1b[2J.csv", "2000");
        ADD_FAILURE() << "an empty file was read";
    } catch (const NightInputError& refusal) {
        EXPECT_STREQ(refusal.reason(), "\"list\\x1B[2J.csv\" is empty");
    }
}

TEST(TargetsFile, SamePlaceComparesAtTheEquinoxOfJ2000) {
    const MeanPlace vega2000{279.2333333, 38.7836111, 2000.0};
    const MeanPlace vega1950{278.813625, 38.7399444, 1950.0};
    EXPECT_TRUE(SamePlace(vega2000, vega1950));
    EXPECT_FALSE(SamePlace(vega2000, {vega1950.raDeg, vega1950.decDeg, 2000.0}));
    EXPECT_TRUE(SamePlace(vega2000, {vega2000.raDeg, vega2000.decDeg + 0.5 / 3600.0, 2000.0}));
    EXPECT_FALSE(SamePlace(vega2000, {vega2000.raDeg, vega2000.decDeg + 1.5 / 3600.0, 2000.0}));
}

// A list written and read again gives its rows back: long names and names
// with commas and quotes whole, every epoch, the chart choice.
TEST(TargetsFile, AWrittenListReadsBackAsItWas) {
    const std::string longName(300, 'N');
    const std::vector<TargetsRow> rows{
        {{"M42", "5.3517", "-5.2328", "2000"}, true},
        {{"\"Vega\", a Lyr", "18.3656", "38.4701", "1950"}, false},
        {{longName, "0.4244", "41.1609", "2000"}, true},
    };
    std::ostringstream out;
    WriteTargets(out, rows);
    EXPECT_EQ(out.str().substr(0, out.str().find('\r')), "name,ra,dec,epoch,chart");
    const TargetsList back = Read(out.str());
    ASSERT_EQ(back.rows.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(back.rows[i].target.name, rows[i].target.name);
        EXPECT_EQ(back.rows[i].target.ra, rows[i].target.ra);
        EXPECT_EQ(back.rows[i].target.dec, rows[i].target.dec);
        EXPECT_EQ(back.rows[i].target.epoch, rows[i].target.epoch);
        EXPECT_EQ(back.rows[i].charted, rows[i].charted);
    }
    EXPECT_TRUE(back.warnings.empty());
}

}  // namespace
}  // namespace orrivane::night
