#include <gtest/gtest.h>

#include <sstream>

#include "cli/csv.hpp"
#include "cli/field_names.hpp"

namespace orrivane {
namespace {

using Record = std::vector<std::string>;

TEST(Csv, ReadsQuotedFieldsAndBothLineEnds) {
    std::istringstream in("ra,dec\r\n\"12,34\",\"say \"\"hi\"\"\"\n\"two\nlines\",\n,\nlast");
    Record r;
    ASSERT_TRUE(ReadCsvRecord(in, r));
    EXPECT_EQ(r, (Record{"ra", "dec"}));
    ASSERT_TRUE(ReadCsvRecord(in, r));
    EXPECT_EQ(r, (Record{"12,34", "say \"hi\""}));
    ASSERT_TRUE(ReadCsvRecord(in, r));
    EXPECT_EQ(r, (Record{"two\nlines", ""}));
    ASSERT_TRUE(ReadCsvRecord(in, r));
    EXPECT_EQ(r, (Record{"", ""}));
    ASSERT_TRUE(ReadCsvRecord(in, r));
    EXPECT_EQ(r, (Record{"last"}));
    EXPECT_FALSE(ReadCsvRecord(in, r));
}

TEST(Csv, WritesWhatItReads) {
    const Record record{" 12.31406", "a,b", "say \"hi\"", "", "two\nlines", " "};
    std::ostringstream out;
    WriteCsvRecord(out, record);
    EXPECT_EQ(out.str(), " 12.31406,\"a,b\",\"say \"\"hi\"\"\",,\"two\nlines\", \r\n");
    std::istringstream in(out.str());
    Record back;
    ASSERT_TRUE(ReadCsvRecord(in, back));
    EXPECT_EQ(back, record);
}

TEST(FieldByName, ControlAndFriendlyNames) {
    EXPECT_EQ(FieldByName("Text1"), 1);
    EXPECT_EQ(FieldByName("Text27"), 27);
    EXPECT_EQ(FieldByName("ra"), kRightAscensionField);
    EXPECT_EQ(FieldByName("new-epoch"), kNewEpochField);
    EXPECT_EQ(FieldByName("twilight"), kTwilightAltitudeField);
    for (const char* bad : {"Text0", "Text28", "Text", "Text07", "Text1x", "RA", "", "text1"}) {
        EXPECT_FALSE(FieldByName(bad)) << bad;
    }
}

}  // namespace
}  // namespace orrivane
