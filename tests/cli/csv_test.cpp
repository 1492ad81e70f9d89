/*
 * Pins the CSV reader and writer to exact bytes, and the lookup from a column or option name to
 * exact field numbers. The reader is called repeatedly on one stream with one reused vector, so
 * each expectation depends on where the call before it stopped. The writer's output is fed back to
 * the reader, which ties the two together.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/csv.hpp"
#include "cli/field_names.hpp"
#include "numeric/read_limits.hpp"

namespace orrivane {
namespace {

using Record = std::vector<std::string>;

struct ReadCase {
    CsvRead read;
    Record fields;
};

TEST(Csv, ReadsQuotedFieldsAndBothLineEnds) {
    // An empty line and one of blanks only are reported as blank lines, but a lone comma is a
    // record of two empty values.
    std::istringstream in("ra,dec\r\n\"12,34\",\"say \"\"hi\"\"\"\n\"two\nlines\",\n,\n\n \t\nlast\n\"open,\nend");
    const ReadCase expected[] = {
        {CsvRead::kRecord, {"ra", "dec"}},
        {CsvRead::kRecord, {"12,34", "say \"hi\""}},
        {CsvRead::kRecord, {"two\nlines", ""}},
        {CsvRead::kRecord, {"", ""}},
        {CsvRead::kBlankLine, {""}},
        {CsvRead::kBlankLine, {" \t"}},
        {CsvRead::kRecord, {"last"}},
        {CsvRead::kOpenQuote, {"open,\nend"}},
        {CsvRead::kEnd, {}},
    };
    Record r;
    for (const ReadCase& c : expected) {
        EXPECT_EQ(ReadCsvRecord(in, r), c.read) << testing::PrintToString(c.fields);
        EXPECT_EQ(r, c.fields);
    }
}

// A record of endless bytes (a device such as /dev/zero) stops at the limit.
TEST(Csv, StopsAtTheLongestLine) {
    // One byte past the limit, with no line end to stop at.
    std::istringstream in(std::string(kLongestLine + 1, 'x'));
    Record r;
    EXPECT_EQ(ReadCsvRecord(in, r), CsvRead::kTooLong);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].size(), kLongestLine);
}

TEST(Csv, WritesWhatItReads) {
    const Record record{" 12.31406", "a,b", "say \"hi\"", "", "two\nlines", " "};
    std::ostringstream out;
    WriteCsvRecord(out, record);
    // Blanks and the empty value go out bare; a comma, a quote or a line break brings quotes.
    EXPECT_EQ(out.str(), " 12.31406,\"a,b\",\"say \"\"hi\"\"\",,\"two\nlines\", \r\n");
    std::istringstream in(out.str());
    Record back;
    ASSERT_EQ(ReadCsvRecord(in, back), CsvRead::kRecord);
    EXPECT_EQ(back, record);
}

TEST(FieldByName, ControlAndFriendlyNames) {
    EXPECT_EQ(FieldByName("Text1"), 1);
    EXPECT_EQ(FieldByName("Text27"), 27);
    EXPECT_EQ(FieldByName("ra"), kRightAscensionField);
    EXPECT_EQ(FieldByName("new-epoch"), kNewEpochField);
    EXPECT_EQ(FieldByName("twilight"), kTwilightAltitudeField);
    // Case counts, and the number must be 1 to 27 without a leading zero or trailing text.
    for (const char* bad : {"Text0", "Text28", "Text", "Text07", "Text1x", "RA", "", "text1"}) {
        EXPECT_FALSE(FieldByName(bad)) << bad;
    }
}

}  // namespace
}  // namespace orrivane
