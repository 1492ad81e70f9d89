#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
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
    CsvReader reader(in);
    Record r;
    for (const ReadCase& c : expected) {
        EXPECT_EQ(reader.Read(r), c.read) << testing::PrintToString(c.fields);
        EXPECT_EQ(r, c.fields);
    }
}

// A stream that hands over its text in pieces of at most `piece` bytes, as
// a pipe or a terminal does, and counts how often it was asked for more.
class PiecewiseBuffer : public std::streambuf {
public:
    PiecewiseBuffer(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}
    int Refills() const { return refills_; }

protected:
    int_type underflow() override {
        if (gptr() != egptr()) return traits_type::to_int_type(*gptr());
        if (handed_ == text_.size()) return traits_type::eof();
        ++refills_;
        char* begin = text_.data() + handed_;
        handed_ = std::min(text_.size(), handed_ + piece_);
        setg(begin, begin, text_.data() + handed_);
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string text_;
    std::size_t piece_;
    std::size_t handed_ = 0;
    int refills_ = 0;
};

// Fields, doubled quotes, line breaks in quotes and CR LF read alike
// wherever the pieces of the stream happen to cut them.
TEST(Csv, ReadsTheSameRecordsWhateverPiecesTheStreamGives) {
    const std::string text =
        "ra,dec\r\n\"12,34\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",x\r\n\r\n\"\"\"\",\"\"\ra\rb\n\"open,\nend";
    std::istringstream whole(text);
    CsvReader wholeReader(whole);
    std::vector<ReadCase> expected;
    for (Record r; expected.empty() || expected.back().read != CsvRead::kEnd;) {
        const CsvRead read = wholeReader.Read(r);
        expected.push_back({read, r});
    }
    ASSERT_EQ(expected.size(), 9u);
    EXPECT_EQ(expected[2].fields, (Record{"two\r\nlines", "x"}));
    for (const std::size_t piece : {1u, 2u, 3u, 5u, 7u}) {
        PiecewiseBuffer buffer(text, piece);
        std::istream in(&buffer);
        CsvReader reader(in);
        Record r;
        for (const ReadCase& c : expected) {
            EXPECT_EQ(reader.Read(r), c.read) << piece << "-byte pieces";
            EXPECT_EQ(r, c.fields) << piece << "-byte pieces";
        }
    }
}

// The records read from the text of every few taken records.
std::vector<ReadCase> ReadBackTakenRecords(std::istream& in, std::size_t mostRecords, std::size_t& taken) {
    CsvReader reader(in);
    std::vector<ReadCase> read;
    taken = 0;
    for (bool last = false; !last;) {
        std::string text;
        const CsvRecords records = reader.TakeRecords(text, mostRecords, 1000);
        EXPECT_LE(records.count, mostRecords);
        taken += records.count;
        last = records.last;
        std::istringstream back(text);
        CsvReader backReader(back);
        Record r;
        for (CsvRead got = backReader.Read(r); got != CsvRead::kEnd; got = backReader.Read(r)) read.push_back({got, r});
    }
    return read;
}

// Taken a few at a time, from whole streams and from pieces, the records
// read back from their text as the stream's own records, blank lines and
// quoted line breaks included, up to a quoted value never closed.
TEST(Csv, TakenRecordsReadBackAsTheStreamsRecords) {
    const std::string text =
        "ra,dec\r\n\"12,34\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",x\r\n\r\n \t\n\"\"\"\",\"\"\ra\rb\n";
    for (const std::string& ending : {std::string(), std::string("last"), std::string("\"open,\nend")}) {
        std::istringstream whole(text + ending);
        CsvReader wholeReader(whole);
        std::vector<ReadCase> expected;
        Record r;
        for (CsvRead got = wholeReader.Read(r); got != CsvRead::kEnd; got = wholeReader.Read(r)) {
            expected.push_back({got, r});
        }
        for (const std::size_t mostRecords : {1u, 2u, 5u}) {
            for (const std::size_t piece : {1u, 3u, 1000u}) {
                PiecewiseBuffer buffer(text + ending, piece);
                std::istream in(&buffer);
                std::size_t taken = 0;
                const std::vector<ReadCase> read = ReadBackTakenRecords(in, mostRecords, taken);
                EXPECT_EQ(taken, expected.size());
                ASSERT_EQ(read.size(), expected.size()) << mostRecords << " records, " << piece << "-byte pieces";
                for (std::size_t i = 0; i < read.size(); ++i) {
                    EXPECT_EQ(read[i].read, expected[i].read) << i;
                    EXPECT_EQ(read[i].fields, expected[i].fields) << i;
                }
            }
        }
    }
}

// A record past the longest line is the last taken, and its text still
// reads as too long; nothing after it is taken.
TEST(Csv, ARecordTooLongIsTheLastTaken) {
    std::istringstream in("a\n" + std::string(kLongestLine + 10, 'x') + "\nb\n");
    CsvReader reader(in);
    std::string text;
    const CsvRecords records = reader.TakeRecords(text, 5, kLongestLine * 4);
    EXPECT_EQ(records.count, 2u);
    EXPECT_TRUE(records.last);
    EXPECT_EQ(text.size(), 2 + kLongestLine + 1);
    std::istringstream back(text);
    CsvReader backReader(back);
    Record r;
    EXPECT_EQ(backReader.Read(r), CsvRead::kRecord);
    EXPECT_EQ(backReader.Read(r), CsvRead::kTooLong);
}

// A line that begins with the mark is skipped up to and with its LF, even
// across the stream's pieces; a mark inside a record or a line is no comment.
TEST(Csv, SkipsLinesStartingWithAMark) {
    for (const std::size_t piece : {1u, 4u, 1000u}) {
        PiecewiseBuffer buffer("# one, \"two\"\r\nra,#dec\n#\n#last", piece);
        std::istream in(&buffer);
        CsvReader reader(in);
        Record r;
        EXPECT_TRUE(reader.SkipLineStartingWith('#')) << piece << "-byte pieces";
        EXPECT_FALSE(reader.SkipLineStartingWith('#')) << piece << "-byte pieces";
        EXPECT_EQ(reader.Read(r), CsvRead::kRecord);
        EXPECT_EQ(r, (Record{"ra", "#dec"}));
        EXPECT_TRUE(reader.SkipLineStartingWith('#'));
        EXPECT_TRUE(reader.SkipLineStartingWith('#'));
        EXPECT_FALSE(reader.SkipLineStartingWith('#'));
        EXPECT_EQ(reader.Read(r), CsvRead::kEnd);
    }
}

// A record whose line is ended is given back without waiting for the next
// line, as a record typed at a terminal must be.
TEST(Csv, AnEndedRecordDoesNotWaitForMore) {
    PiecewiseBuffer typed("date,time\n2024.0305,21\n", 10);
    std::istream in(&typed);
    CsvReader reader(in);
    Record r;
    EXPECT_EQ(reader.Read(r), CsvRead::kRecord);
    EXPECT_EQ(r, (Record{"date", "time"}));
    EXPECT_EQ(typed.Refills(), 1);
    EXPECT_EQ(reader.Read(r), CsvRead::kRecord);
    EXPECT_EQ(r, (Record{"2024.0305", "21"}));
    EXPECT_EQ(typed.Refills(), 3);
}

// The line end counts in the record's bytes; the reading goes on after a
// record that fits.
TEST(Csv, CountsTheLineEndInTheLongestLine) {
    std::istringstream fits(std::string(kLongestLine - 1, 'x') + "\nnext\n");
    CsvReader fitsReader(fits);
    Record r;
    EXPECT_EQ(fitsReader.Read(r), CsvRead::kRecord);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].size(), kLongestLine - 1);
    EXPECT_EQ(fitsReader.Read(r), CsvRead::kRecord);
    EXPECT_EQ(r, Record{"next"});
    std::istringstream tooLong(std::string(kLongestLine, 'x') + "\n");
    EXPECT_EQ(CsvReader(tooLong).Read(r), CsvRead::kTooLong);
}

// A record of endless bytes (a device such as /dev/zero) stops at the limit.
TEST(Csv, StopsAtTheLongestLine) {
    std::istringstream in(std::string(kLongestLine + 1, 'x'));
    Record r;
    EXPECT_EQ(CsvReader(in).Read(r), CsvRead::kTooLong);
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
    ASSERT_EQ(CsvReader(in).Read(back), CsvRead::kRecord);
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
