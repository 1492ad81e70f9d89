/*
 * Reads and writes one CSV record at a time. The reader peeks before it consumes, switches between
 * a quoted and an unquoted state, and reports through its result how the record ended. A record
 * that ends normally leaves the stream at the start of the next one.
 */
#include "cli/csv.hpp"

#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr auto kEnd = std::char_traits<char>::eof();

bool NeedsQuotes(const std::string& field) { return field.find_first_of(",\"\r\n") != std::string::npos; }

// Consumes LF or CR LF after a record; a lone CR ends the record too.
void SkipRecordEnd(std::istream& in) {
    if (in.get() == '\r' && in.peek() == '\n') in.get();
}

}  // namespace

CsvRead ReadCsvRecord(std::istream& in, std::vector<std::string>& fields) {
    fields.clear();
    if (in.peek() == kEnd) return CsvRead::kEnd;
    std::string field;
    bool quoted = false;
    bool onlyBlanks = true;  // no character but blanks and tabs so far
    std::size_t length = 0;
    while (true) {
        const auto c = in.peek();
        // The byte that passes the limit stays unread, so the stream then stands inside this
        // record, not at the next.
        if (c != kEnd && ++length > kLongestLine) {
            fields.push_back(field);
            return CsvRead::kTooLong;
        }
        if (quoted) {
            if (c == kEnd) {
                fields.push_back(field);
                return CsvRead::kOpenQuote;
            }
            in.get();
            if (c == kQuote) {
                // A doubled quote is one literal quote; a single one only leaves the quoted state,
                // so "a"b reads as the one field ab.
                if (in.peek() == kQuote) {
                    in.get();
                    field.push_back(kQuote);
                } else {
                    quoted = false;
                }
            } else {
                field.push_back(static_cast<char>(c));
            }
            continue;
        }
        if (c == kEnd) break;
        if (c == '\n' || c == '\r') {
            SkipRecordEnd(in);
            break;
        }
        in.get();
        // Commas and quotes count as content: a line holding just "," is a record of two empty
        // fields, not a blank line.
        onlyBlanks = onlyBlanks && (c == ' ' || c == '\t');
        if (c == kComma) {
            fields.push_back(field);
            field.clear();
        } else if (c == kQuote) {
            quoted = true;
        } else {
            field.push_back(static_cast<char>(c));
        }
    }
    // The last field has no comma after it, so it is added here, even when empty: "a," gives two
    // fields.
    fields.push_back(field);
    return onlyBlanks ? CsvRead::kBlankLine : CsvRead::kRecord;
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out << kComma;
        const std::string& field = fields[i];
        if (!NeedsQuotes(field)) {
            out << field;
            continue;
        }
        out << kQuote;
        for (char c : field) {
            if (c == kQuote) out << kQuote;
            out << c;
        }
        out << kQuote;
    }
    out << "\r\n";
}

}  // namespace orrivane
