#include <gtest/gtest.h>

#include <sstream>

#include "cli/batch.hpp"
#include "cli/checked_output.hpp"
#include "cli/csv.hpp"
#include "numeric/read_limits.hpp"

namespace orrivane {
namespace {

const FixedClock kClock({"03-05-2024", "21:05:34"});

std::vector<std::vector<std::string>> Records(const std::string& csv) {
    std::istringstream in(csv);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> r;
    while (ReadCsvRecord(in, r) == CsvRead::kRecord) records.push_back(r);
    return records;
}

TEST(RunBatch, OneRunPerRowAndRefusedRowsKeepTheirTexts) {
    std::istringstream in("date,time,Text4\n2000.0621,22,8\n2000.0621,22,40000\n2000.0621,10,8\n");
    std::ostringstream out;
    const BoundaryTable none;
    EXPECT_EQ(RunBatch(in, out, DefaultFieldTexts(), kClock, none), 1);

    const auto records = Records(out.str());
    ASSERT_EQ(records.size(), 4u);
    ASSERT_EQ(records[0].size(), 28u);
    EXPECT_EQ(records[0][0], "Text1");
    EXPECT_EQ(records[0][26], "Text27");
    EXPECT_EQ(records[0][27], "error");

    EXPECT_EQ(records[1][kDuskField - 1], " 22.3506");
    EXPECT_EQ(records[1][kDawnField - 1], " 1.49175");
    EXPECT_EQ(records[1][27], "");

    EXPECT_EQ(records[2][kTimeZoneField - 1], "40000");
    EXPECT_EQ(records[2][kJulianDateField - 1], "0");
    EXPECT_EQ(records[2][27], "TIME ZONE (PST=8): 40000 is outside -32768 to 32767");

    EXPECT_EQ(records[3][kDuskField - 1], " 22.3713");
}

TEST(RunBatch, BaseSettingsApplyToEveryRow) {
    FieldTexts base = DefaultFieldTexts();
    base[kTwilightAltitudeField] = "-18";
    std::istringstream in("date\n2000.0621\n");
    std::ostringstream out;
    RunBatch(in, out, base, kClock, BoundaryTable{});
    EXPECT_EQ(Records(out.str())[1][kTwilightAltitudeField - 1], "-18");
}

struct RowCase {
    const char* name;
    const char* csv;
    long long refused;
    std::vector<std::string> dates;   // the date field of each output row
    std::vector<std::string> errors;  // the error column of each output row
};

// Rows that do not hold one value per column are refused as rows; blank
// lines are skipped but counted; an open quote ends the batch with its row
// refused.
TEST(RunBatch, RowsAsReadOrRefused) {
    const RowCase cases[] = {
        {"more values than columns", "date\n2000.0621,5\n", 1, {"2000.0621"},
         {"row 2 has more values than the header has columns"}},
        {"fewer values than columns", "date,time\n2000.0621\n2000.0622,1\n", 1, {"2000.0621", "2000.0622"},
         {"row 2 has fewer values than the header has columns", ""}},
        {"blank lines anywhere", "\ndate\n\n2000.0621\n  \r\n2000.0622\n\n", 0, {"2000.0621", "2000.0622"},
         {"", ""}},
        {"unterminated quote", "date,Text1\n2000.0621,a\n2000.0622,\"open\n2000.0623,c\n", 1,
         {"2000.0621", "0"},
         {"", "row 3 has a quoted value that is not closed before the end of the file"}},
        {"a value over two lines", "date,Text1\n2000.0621,\"two\nlines\"\n", 1, {"2000.0621"},
         {"row 2: the value for Text1 holds a line break (a text box holds one line)"}},
        {"byte-order mark before the header", "\xEF\xBB\xBF\"date\"\n2000.0621\n", 0, {"2000.0621"}, {""}},
    };
    for (const RowCase& c : cases) {
        std::istringstream in(c.csv);
        std::ostringstream out;
        EXPECT_EQ(RunBatch(in, out, DefaultFieldTexts(), kClock, BoundaryTable{}), c.refused) << c.name;
        const auto records = Records(out.str());
        ASSERT_EQ(records.size(), c.dates.size() + 1) << c.name;
        for (std::size_t i = 0; i < c.dates.size(); ++i) {
            EXPECT_EQ(records[i + 1][kDateField - 1], c.dates[i]) << c.name << ", row " << i + 1;
            EXPECT_EQ(records[i + 1][27], c.errors[i]) << c.name << ", row " << i + 1;
        }
    }
}

// A row beyond the longest line ends the batch as a refused row, after
// reading no more than that much of it.
TEST(RunBatch, RowLongerThanTheLimitEndsTheBatch) {
    std::istringstream in("date\n2000.0621\n" + std::string(kLongestLine + 10, '\0') + "\n2000.0622\n");
    std::ostringstream out;
    EXPECT_EQ(RunBatch(in, out, DefaultFieldTexts(), kClock, BoundaryTable{}), 1);
    const auto records = Records(out.str());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2][27], "row 3 is longer than 1048576 bytes");
}

TEST(RunBatch, FailedWriteEndsTheBatch) {
    std::istringstream in("date\n2000.0621\n2000.0622\n");
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_THROW(RunBatch(in, out, DefaultFieldTexts(), kClock, BoundaryTable{}), OutputFailure);
}

TEST(RunBatch, HeaderMustNameFields) {
    std::ostringstream out;
    std::istringstream empty("");
    EXPECT_THROW(RunBatch(empty, out, DefaultFieldTexts(), kClock, BoundaryTable{}), BatchHeaderError);
    std::istringstream unknown("date,colour\n");
    EXPECT_THROW(RunBatch(unknown, out, DefaultFieldTexts(), kClock, BoundaryTable{}), BatchHeaderError);
}

// An unknown name is quoted with what would not print made visible.
TEST(RunBatch, UnknownHeaderNameIsShownVisibly) {
    std::ostringstream out;
    std::istringstream unknown("date,\xE2\x80\x8Bra\t\n");
    try {
        RunBatch(unknown, out, DefaultFieldTexts(), kClock, BoundaryTable{});
        FAIL() << "the header was taken";
    } catch (const BatchHeaderError& e) {
        EXPECT_NE(std::string(e.what()).find("\"<U+200B>ra\\t\""), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace orrivane
