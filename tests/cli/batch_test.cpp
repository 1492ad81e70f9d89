#include <gtest/gtest.h>

#include <sstream>

#include "cli/batch.hpp"
#include "cli/csv.hpp"

namespace orrivane {
namespace {

const FixedClock kClock({"03-05-2024", "21:05:34"});

std::vector<std::vector<std::string>> Records(const std::string& csv) {
    std::istringstream in(csv);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> r;
    while (ReadCsvRecord(in, r)) records.push_back(r);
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

TEST(RunBatch, RowLongerThanTheHeaderIsRefused) {
    std::istringstream in("date\n2000.0621,5\n");
    std::ostringstream out;
    EXPECT_EQ(RunBatch(in, out, DefaultFieldTexts(), kClock, BoundaryTable{}), 1);
    EXPECT_EQ(Records(out.str())[1][27], "row 2 has more values than the header has columns");
}

TEST(RunBatch, HeaderMustNameFields) {
    std::ostringstream out;
    std::istringstream empty("");
    EXPECT_THROW(RunBatch(empty, out, DefaultFieldTexts(), kClock, BoundaryTable{}), BatchHeaderError);
    std::istringstream unknown("date,colour\n");
    EXPECT_THROW(RunBatch(unknown, out, DefaultFieldTexts(), kClock, BoundaryTable{}), BatchHeaderError);
}

}  // namespace
}  // namespace orrivane
