#include "numeric/csv.hpp"

#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr auto kEnd = std::char_traits<char>::eof();

// One pass over the field; find_first_of would search the four characters
// once for every character of the field.
bool NeedsQuotes(std::string_view field) {
    for (const char c : field) {
        if (c == kComma || c == kQuote || c == '\r' || c == '\n') return true;
    }
    return false;
}

// Consumes LF or CR LF after a record; a lone CR ends the record too.
void SkipRecordEnd(std::streambuf& in) {
    if (in.sbumpc() == '\r' && in.sgetc() == '\n') in.sbumpc();
}

}  // namespace

// The characters are taken from the stream's buffer directly: the stream's
// own get and peek would build a sentry for every character.
CsvRead ReadCsvRecord(std::istream& in, std::vector<std::string>& fields) {
    fields.clear();
    std::streambuf& buffer = *in.rdbuf();
    if (buffer.sgetc() == kEnd) {
        in.setstate(std::ios::eofbit);
        return CsvRead::kEnd;
    }
    std::string field;
    bool quoted = false;
    bool onlyBlanks = true;  // no character but blanks and tabs so far
    std::size_t length = 0;
    while (true) {
        const auto c = buffer.sgetc();
        if (c != kEnd && ++length > kLongestLine) {
            fields.push_back(field);
            return CsvRead::kTooLong;
        }
        if (quoted) {
            if (c == kEnd) {
                fields.push_back(field);
                return CsvRead::kOpenQuote;
            }
            buffer.sbumpc();
            if (c == kQuote) {
                if (buffer.sgetc() == kQuote) {
                    buffer.sbumpc();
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
            SkipRecordEnd(buffer);
            break;
        }
        buffer.sbumpc();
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
    fields.push_back(field);
    return onlyBlanks ? CsvRead::kBlankLine : CsvRead::kRecord;
}

void AppendCsvField(std::string& text, std::string_view field) {
    if (!NeedsQuotes(field)) {
        text += field;
        return;
    }
    // The text up to and with each quote, then that quote again.
    text += kQuote;
    for (std::size_t quote = field.find(kQuote); quote != std::string_view::npos; quote = field.find(kQuote)) {
        text += field.substr(0, quote + 1);
        text += kQuote;
        field.remove_prefix(quote + 1);
    }
    text += field;
    text += kQuote;
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields) {
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += kComma;
        AppendCsvField(text, fields[i]);
    }
    text += kCsvRecordEnd;
    out << text;
}

}  // namespace orrivane
