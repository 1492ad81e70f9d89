#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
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

// A lone CR ends a record too; a blank in quotes is a value, not a blank line.
TEST(Csv, ReadsQuotedFieldsAndEveryLineEnd) {
    std::istringstream in(
        "ra,dec\r\n\"12,34\",\"say \"\"hi\"\"\"\n\"two\nlines\",\n,\n\n \t\na\rb\r\n\"\" "
        "\nx\"y,z\"w\n,\t\nlast\n\"open,\nend");
    const ReadCase expected[] = {
        {CsvRead::kRecord, {"ra", "dec"}},
        {CsvRead::kRecord, {"12,34", "say \"hi\""}},
        {CsvRead::kRecord, {"two\nlines", ""}},
        {CsvRead::kRecord, {"", ""}},
        {CsvRead::kBlankLine, {""}},
        {CsvRead::kBlankLine, {" \t"}},
        {CsvRead::kRecord, {"a"}},
        {CsvRead::kRecord, {"b"}},
        {CsvRead::kRecord, {" "}},
        {CsvRead::kRecord, {"xy,zw"}},
        {CsvRead::kRecord, {"", "\t"}},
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

// The line end counts in the record's bytes; the reading goes on after a
// record that fits.
TEST(Csv, CountsTheLineEndInTheLongestLine) {
    std::istringstream fits(std::string(kLongestLine - 1, 'x') + "\nnext\n");
    Record r;
    EXPECT_EQ(ReadCsvRecord(fits, r), CsvRead::kRecord);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].size(), kLongestLine - 1);
    EXPECT_EQ(ReadCsvRecord(fits, r), CsvRead::kRecord);
    EXPECT_EQ(r, Record{"next"});
    std::istringstream tooLong(std::string(kLongestLine, 'x') + "\n");
    EXPECT_EQ(ReadCsvRecord(tooLong, r), CsvRead::kTooLong);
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

// A record whose fields need no quotes is appended as it stands; one quoted
// field, wherever it stands, is quoted alone.
TEST(Csv, AppendsRecordsQuotingOnlyTheFieldsThatNeedIt) {
    struct AppendCase {
        std::vector<std::string_view> fields;
        std::string_view text;
    };
    const AppendCase cases[] = {
        {{}, "\r\n"},
        {{""}, "\r\n"},
        {{"", ""}, ",\r\n"},
        {{" 12.31406", "-89", ""}, " 12.31406,-89,\r\n"},
        {{"a", "b,c"}, "a,\"b,c\"\r\n"},
        {{",", ""}, "\",\",\r\n"},
        {{"say \"hi\"", "x"}, "\"say \"\"hi\"\"\",x\r\n"},
        {{"x", "two\nlines"}, "x,\"two\nlines\"\r\n"},
        {{"cr\r", "x"}, "\"cr\r\",x\r\n"},
        {{std::string_view("a\0b", 3), "c"}, std::string_view("a\0b,c\r\n", 7)},
    };
    for (const AppendCase& c : cases) {
        std::string text = "before\r\n";
        AppendCsvRecord(text, c.fields);
        EXPECT_EQ(text, "before\r\n" + std::string(c.text)) << testing::PrintToString(c.fields);
    }
}

}  // namespace
}  // namespace orrivane
