#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/batch.hpp"
#include "cli/checked_output.hpp"
#include "cli/parallel_batch.hpp"
#include "support/test_clock.hpp"

namespace orrivane {
namespace {

const BoundaryTable kNoBoundaries;
const ConstellationNames kNoNames;
const SiteFile kSites{"sites.dat", {{{"Hill site, north slope", 114.17, 51.03, 7}}}};

BatchSettings Settings(bool jsonLines = false) {
    return {DefaultFieldTexts(),
            {},
            kTestClock,
            kNoBoundaries,
            kNoNames,
            []() -> const SiteFile& { return kSites; },
            jsonLines};
}

// n rows of a batch; every seventh has a time zone beyond 16 bits and every
// eleventh names no known site, so they are refused; every fifth names a
// site, and rows with a time and no date get notes.
std::string Rows(int n) {
    std::string csv = "date,time,zone,site\n";
    for (int i = 0; i < n; ++i) {
        const std::string site = i % 11 == 4 ? "Nowhere" : (i % 5 == 0 ? "hill" : "");
        csv += (i % 6 == 1 ? std::string() : "2024.0" + std::to_string(i % 9 + 1) + "15") + "," +
               std::to_string(i % 24) + "," + (i % 7 == 3 ? "40000" : std::to_string(i % 13 - 6)) + "," + site + "\n";
    }
    return csv;
}

struct BatchResult {
    std::string out;
    long long refused;
};

BatchResult Serial(const std::string& csv, const BatchSettings& settings = Settings()) {
    std::istringstream in(csv);
    std::ostringstream out;
    const long long refused = RunBatch(in, out, settings);
    return {out.str(), refused};
}

BatchResult Parallel(const std::string& csv, unsigned jobs, const BatchSettings& settings = Settings()) {
    std::istringstream in(csv);
    std::ostringstream out;
    const long long refused = RunBatchInParallel(in, out, settings, jobs);
    return {out.str(), refused};
}

// Row counts around the size of the blocks handed to the workers, more
// threads than blocks, and files whose reading ends early: blank lines that
// count in the row numbers, then a quoted value never closed.
TEST(RunBatchInParallel, SameRecordsInTheSameOrderAsOneThread) {
    for (const int rows : {0, 1, 127, 128, 129, 1000}) {
        for (const std::string& ending : {std::string(), std::string("\n \n2024.0101,\"3,8\n2024.0102,4,8\n")}) {
            for (const unsigned jobs : {2U, 3U, 16U}) {
                const std::string csv = Rows(rows) + ending;
                const BatchResult one = Serial(csv);
                const BatchResult many = Parallel(csv, jobs);
                EXPECT_EQ(many.out, one.out) << rows << " rows, " << jobs << " jobs";
                EXPECT_EQ(many.refused, one.refused) << rows << " rows, " << jobs << " jobs";
            }
        }
    }
}

// Rows of long values fill a block by its bytes before its row count.
TEST(RunBatchInParallel, LongRowsInTheSameOrderAsOneThread) {
    std::string csv = "location,date\n";
    for (int i = 0; i < 40; ++i)
        csv +=
            std::string(static_cast<std::size_t>(30000 + i * 1000), 'a' + static_cast<char>(i % 26)) + ",2024.0101\n";
    EXPECT_EQ(Parallel(csv, 3).out, Serial(csv).out);
}

TEST(RunBatchInParallel, JsonLinesInTheSameOrderAsOneThread) {
    const std::string csv = Rows(700);
    EXPECT_EQ(Parallel(csv, 4, Settings(true)).out, Serial(csv, Settings(true)).out);
}

// The first row that names a site reads the location file; when it cannot
// be read the batch ends there, after the rows before it are written.
TEST(RunBatchInParallel, UnreadableLocationFileEndsTheBatchAsWithOneThread) {
    BatchSettings settings = Settings();
    settings.siteFile = []() -> const SiteFile& { throw SiteLookupError("the location file cannot be read"); };
    std::string csv = "date,site\n";
    for (int i = 0; i < 500; ++i) csv += "2024.0101," + std::string(i == 300 ? "hill" : "") + "\n";
    for (const unsigned jobs : {1U, 4U}) {
        std::istringstream in(csv);
        std::ostringstream out;
        if (jobs == 1) {
            EXPECT_THROW(RunBatch(in, out, settings), SiteLookupError);
        } else {
            EXPECT_THROW(RunBatchInParallel(in, out, settings, jobs), SiteLookupError);
        }
        const std::string written = out.str();
        EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 301) << jobs << " jobs";
    }
}

// A quoted value may hold a line break: its record is one row, refused for
// the break, and the rows after it keep their numbers, wherever the blocks
// and the reader's pieces cut the file.
TEST(RunBatchInParallel, AQuotedLineBreakKeepsItsRecordWhole) {
    std::string csv = "location,date\n";
    for (int i = 0; i < 1500; ++i) {
        csv += (i % 97 == 0 ? "\"two\r\nlines, " + std::string(static_cast<std::size_t>(i % 40), 'x') + "\"" : "site");
        csv += ",2024.0101\n";
    }
    const BatchResult one = Serial(csv);
    EXPECT_EQ(one.refused, 16);
    EXPECT_NE(one.out.find("row 2: the value for Text1 holds a line break"), std::string::npos);
    EXPECT_NE(one.out.find("row 1457: the value for Text1 holds a line break"), std::string::npos);
    std::istringstream written(one.out);
    CsvReader reader(written);
    int records = 0;
    for (std::vector<std::string> r; reader.Read(r) == CsvRead::kRecord;) ++records;
    EXPECT_EQ(records, 1501);
    for (const unsigned jobs : {2U, 4U, 16U}) EXPECT_EQ(Parallel(csv, jobs).out, one.out) << jobs << " jobs";
}

TEST(RunBatchInParallel, RowNumbersInMessagesCountFromTheHeader) {
    std::string csv = Rows(300);
    csv += "2024.0101,1,8,,surplus\n";
    const BatchResult many = Parallel(csv, 4);
    EXPECT_NE(many.out.find("row 302 has more values than the header has columns"), std::string::npos);
}

TEST(RunBatchInParallel, HeaderErrorsAsWithOneThread) {
    std::ostringstream out;
    std::istringstream empty("");
    EXPECT_THROW(RunBatchInParallel(empty, out, Settings(), 4), BatchHeaderError);
    std::istringstream unknown("date,colour\n");
    EXPECT_THROW(RunBatchInParallel(unknown, out, Settings(), 4), BatchHeaderError);
}

// A stream buffer that takes `room` characters and then fails every write,
// like a full disk.
class FullAfter : public std::streambuf {
public:
    explicit FullAfter(std::size_t room) : room_(room) {}
    const std::string& written() const { return written_; }

protected:
    int_type overflow(int_type c) override {
        if (written_.size() >= room_ || traits_type::eq_int_type(c, traits_type::eof())) return traits_type::eof();
        written_.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t room_;
    std::string written_;
};

// Both stop at the first failed write and report it, instead of running
// the rest of the file for nobody: the rows read past it are at most the
// blocks in flight (16 a worker of 128 rows), far fewer than the file's.
TEST(RunBatchInParallel, StopsAtAFailedWriteAsOneThreadDoes) {
    const std::string csv = Rows(40000);
    const std::string whole = Serial(csv).out;
    const std::size_t room = whole.size() / 10;
    for (const unsigned jobs : {1U, 4U}) {
        FullAfter full(room);
        std::ostream out(&full);
        std::istringstream in(csv);
        if (jobs == 1) {
            EXPECT_THROW(RunBatch(in, out, Settings()), OutputFailure);
        } else {
            EXPECT_THROW(RunBatchInParallel(in, out, Settings(), jobs), OutputFailure);
        }
        EXPECT_EQ(full.written(), whole.substr(0, room)) << jobs << " jobs";
        EXPECT_LT(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in), static_cast<std::streamoff>(csv.size() / 2))
            << jobs << " jobs read on after the failure";
    }
}

}  // namespace
}  // namespace orrivane
