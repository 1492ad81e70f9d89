#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "numeric/csv.hpp"
#include "numeric/read_limits.hpp"

namespace orrivane {
namespace {

using Record = std::vector<std::string>;

struct ReadCase {
    CsvRead read;
    Record fields;
};

TEST(Csv, ReadsQuotedFieldsAndBothLineEnds) {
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
    EXPECT_EQ(out.str(), " 12.31406,\"a,b\",\"say \"\"hi\"\"\",,\"two\nlines\", \r\n");
    std::istringstream in(out.str());
    Record back;
    ASSERT_EQ(ReadCsvRecord(in, back), CsvRead::kRecord);
    EXPECT_EQ(back, record);
}

}  // namespace
}  // namespace orrivane
