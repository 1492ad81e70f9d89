// Comma-separated values as the batch mode reads and writes them (RFC 4180:
// fields with commas, quotes or line ends stand in double quotes, and a
// double quote inside is written twice).
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orrivane {

// What ends every record written: CR LF.
inline constexpr std::string_view kCsvRecordEnd = "\r\n";

// What reading one record found.
enum class CsvRead {
    kRecord,     // a record, in fields
    kBlankLine,  // a line that holds nothing, or only blanks and tabs
    kEnd,        // the end of the stream, before any character of a record
    kOpenQuote,  // the stream ended inside a quoted field; fields hold what was read
    kTooLong,    // the record runs past kLongestLine bytes; reading stopped there
};

// What TakeRecords took: how many records (blank lines among them), and
// whether they were the last of the stream.
struct CsvRecords {
    std::size_t count = 0;
    bool last = false;  // the stream ended, or its last record was cut short (kOpenQuote, kTooLong)
};

// Reads the records of a CSV stream one at a time.  Quoted fields may hold
// commas, doubled quotes and line ends; CR LF, LF and a lone CR end a
// record.  The reader takes the stream's characters in pieces of what the
// stream has at hand, up to 16 KiB, into a buffer of its own, and makes each
// field from whole runs of that buffer; it waits for more only while a
// record is unfinished, so that a record typed at a terminal is read once
// its line is ended.  It never takes more than kLongestLine bytes of a
// record.  The stream must not be read otherwise while the reader reads it.
class CsvReader {
public:
    explicit CsvReader(std::istream& in);

    // Reads the next record into fields.
    CsvRead Read(std::vector<std::string>& fields);

    // Appends the characters of the next whole records to text as they
    // stand in the stream, until mostRecords are taken, text holds mostBytes
    // or more, or the records end; a CsvReader reading text then reads those
    // records as this one would have.  The records are told apart by the
    // rules of Read, without making their fields.  A record that is cut
    // short by the end of the stream or by kLongestLine is the last taken;
    // for one past kLongestLine the character after the limit is appended
    // too, though it is not taken, so that a reader of text finds it too long.
    CsvRecords TakeRecords(std::string& text, std::size_t mostRecords, std::size_t mostBytes);

    // Whether the next record begins with mark; when it does, its line is
    // taken up to and with the next LF, or to the end of the stream, as a
    // comment that is no record.
    bool SkipLineStartingWith(char mark);

private:
    // Scans the next record by the rules of Read, handing its fields' characters to fields.
    template <typename Fields>
    CsvRead Scan(Fields& fields);

    // Whether a character is at hand, taking the next piece of the stream
    // when the buffer is used up; false at the end of the stream.
    bool Available();

    std::istream& in_;
    std::vector<char> buffer_;
    const char* next_ = nullptr;      // the next character of the buffer not yet read
    const char* end_ = nullptr;       // the end of the characters in the buffer
    std::string* copy_ = nullptr;     // while TakeRecords reads: the text its characters are appended to
    const char* copyFrom_ = nullptr;  // the first character read and not yet appended to *copy_
};

// Appends one record to text: the fields separated by commas and ended by
// CR LF, each in double quotes (and its quotes doubled) when it holds a
// comma, a double quote or a line end.
void AppendCsvRecord(std::string& text, std::span<const std::string_view> fields);

// Writes one record, quoting the fields that need it, ended by CR LF.
void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

}  // namespace orrivane
