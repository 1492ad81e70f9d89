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

// Reads the next record of a CSV stream into fields.  Quoted fields may hold
// commas, doubled quotes and line ends; CR LF and LF both end a record.
// Reads one record at a time, never the whole stream, and never more than
// kLongestLine bytes of it.
CsvRead ReadCsvRecord(std::istream& in, std::vector<std::string>& fields);

// Appends one record to text: the fields separated by commas and ended by
// CR LF, each in double quotes (and its quotes doubled) when it holds a
// comma, a double quote or a line end.
void AppendCsvRecord(std::string& text, std::span<const std::string_view> fields);

// Writes one record, quoting the fields that need it, ended by CR LF.
void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields);

}  // namespace orrivane
