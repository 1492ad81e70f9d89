#include "numeric/csv.hpp"

#include <algorithm>

#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr auto kEnd = std::char_traits<char>::eof();

// How many commas, double quotes and line ends text holds, counted in 32
// bits (a record is far shorter than 4 GiB).  The loop has no early stop,
// so that GCC vectorises it.
std::size_t QuotingCharacters(std::string_view text) {
    unsigned count = 0;
    for (const char c : text) count += static_cast<unsigned>((c == kComma) + (c == kQuote) + (c == '\r') + (c == '\n'));
    return count;
}

// Whether a field must be written in double quotes.
bool NeedsQuotes(std::string_view field) { return QuotingCharacters(field) > 0; }

// Appends the fields as they stand, separated by commas, in one piece.
void AppendBareFields(std::string& text, std::span<const std::string_view> fields) {
    std::size_t length = fields.size() - 1;
    for (const std::string_view field : fields) length += field.size();
    const std::size_t start = text.size();
    text.resize(start + length);
    char* out = text.data() + start;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) *out++ = kComma;
        out = std::copy(fields[i].begin(), fields[i].end(), out);
    }
}

// Appends one field, in double quotes (and its quotes doubled) when it holds
// a comma, a double quote or a line end.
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

// A record of one unquoted field that holds nothing but blanks and tabs.
bool IsBlankLine(const std::vector<std::string>& fields, bool quoteSeen) {
    return !quoteSeen && fields.size() == 1 && fields.front().find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

// The characters are taken from the stream's buffer directly: the stream's
// own get and peek would build a sentry for every character.  Each field is
// made in place at the end of fields.
CsvRead ReadCsvRecord(std::istream& in, std::vector<std::string>& fields) {
    fields.clear();
    std::streambuf& buffer = *in.rdbuf();
    if (buffer.sgetc() == kEnd) {
        in.setstate(std::ios::eofbit);
        return CsvRead::kEnd;
    }
    std::string* field = &fields.emplace_back();
    bool quoted = false;
    bool quoteSeen = false;
    std::size_t left = kLongestLine;  // the bytes the record may still take
    while (true) {
        if (left == 0 && buffer.sgetc() != kEnd) return CsvRead::kTooLong;
        const auto c = buffer.sbumpc();
        if (c == kEnd) break;
        --left;
        if (quoted) {
            // A doubled quote stands for one; a lone quote closes the quotes.
            if (c != kQuote) {
                field->push_back(static_cast<char>(c));
            } else if (buffer.sgetc() == kQuote) {
                buffer.sbumpc();
                field->push_back(kQuote);
            } else {
                quoted = false;
            }
        } else if (c == kComma) {
            field = &fields.emplace_back();
        } else if (c == kQuote) {
            quoted = quoteSeen = true;
        } else if (c == '\n' || c == '\r') {
            // LF or CR LF ends the record; a lone CR ends it too.
            if (c == '\r' && buffer.sgetc() == '\n') buffer.sbumpc();
            break;
        } else {
            field->push_back(static_cast<char>(c));
        }
    }
    if (quoted) return CsvRead::kOpenQuote;
    return IsBlankLine(fields, quoteSeen) ? CsvRead::kBlankLine : CsvRead::kRecord;
}

// Most records need no quotes: the fields are appended bare, and when the
// record then holds no comma but its separators and no quote or line end,
// it stands.  Otherwise it is appended anew, field by field.
void AppendCsvRecord(std::string& text, std::span<const std::string_view> fields) {
    if (!fields.empty()) {
        const std::size_t start = text.size();
        AppendBareFields(text, fields);
        if (QuotingCharacters(std::string_view(text).substr(start)) != fields.size() - 1) {
            text.resize(start);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (i > 0) text += kComma;
                AppendCsvField(text, fields[i]);
            }
        }
    }
    text += kCsvRecordEnd;
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& fields) {
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    std::string text;
    AppendCsvRecord(text, views);
    out << text;
}

}  // namespace orrivane
