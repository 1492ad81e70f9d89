#include "numeric/csv.hpp"

#include <algorithm>
#include <array>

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

// The fields of a record being read, one string each.
class RecordFields {
public:
    explicit RecordFields(std::vector<std::string>& fields) : fields_(fields) { fields_.clear(); }
    void Start() { field_ = &fields_.emplace_back(); }
    void Append(const char* from, const char* to) { field_->append(from, static_cast<std::size_t>(to - from)); }
    void Append(char c) { field_->push_back(c); }
    void Next() { field_ = &fields_.emplace_back(); }

    // A record of one unquoted field that holds nothing but blanks and tabs.
    bool BlankLine(bool quoteSeen) const {
        return !quoteSeen && fields_.size() == 1 && fields_.front().find_first_not_of(" \t") == std::string::npos;
    }

private:
    std::vector<std::string>& fields_;
    std::string* field_ = nullptr;
};

// No fields, for a record whose characters are only taken.
struct NoFields {
    void Start() {}
    void Append(const char* /*from*/, const char* /*to*/) {}
    void Append(char /*c*/) {}
    void Next() {}
    bool BlankLine(bool /*quoteSeen*/) const { return false; }
};

// The most characters taken from the stream at once.
constexpr std::size_t kPieceBytes = 16 * 1024;

// The characters that end an unquoted run: the comma, the quote and the line ends.
constexpr std::array<bool, 256> kEndsRun = [] {
    std::array<bool, 256> ends{};
    for (const char c : {kComma, kQuote, '\r', '\n'}) ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();

// The first character from `from` up to `to` that ends an unquoted run, or `to`.
const char* UnquotedRunEnd(const char* from, const char* to) {
    while (from != to && !kEndsRun[static_cast<unsigned char>(*from)]) ++from;
    return from;
}

}  // namespace

CsvReader::CsvReader(std::istream& in) : in_(in), buffer_(kPieceBytes) {}

// A piece is what the stream holds in its own buffer (or, for a file, what
// is left of it), so that taking it never waits; when it holds nothing,
// the reader waits for one character and then takes what came with it.
bool CsvReader::Available() {
    if (next_ != end_) return true;
    if (copy_ != nullptr) copy_->append(copyFrom_, static_cast<std::size_t>(end_ - copyFrom_));
    std::streambuf& stream = *in_.rdbuf();
    std::streamsize atHand = stream.in_avail();
    std::streamsize taken = 0;
    if (atHand > 0 || stream.sgetc() != kEnd) {
        atHand = std::max<std::streamsize>(atHand, std::max<std::streamsize>(stream.in_avail(), 1));
        taken = stream.sgetn(buffer_.data(), std::min(atHand, static_cast<std::streamsize>(buffer_.size())));
    }
    next_ = copyFrom_ = buffer_.data();
    end_ = next_ + std::max<std::streamsize>(taken, 0);
    return next_ != end_;
}

// The record's bytes are counted as each character is taken, except the
// second quote of a doubled quote and the LF after a CR.
template <typename Fields>
CsvRead CsvReader::Scan(Fields& fields) {
    if (!Available()) {
        in_.setstate(std::ios::eofbit);
        return CsvRead::kEnd;
    }
    fields.Start();
    bool quoted = false;
    bool quoteSeen = false;
    std::size_t left = kLongestLine;  // the bytes the record may still take
    while (Available()) {
        if (left == 0) return CsvRead::kTooLong;
        const char* const limit = next_ + std::min(left, static_cast<std::size_t>(end_ - next_));
        const char* const runEnd = quoted ? std::find(next_, limit, kQuote) : UnquotedRunEnd(next_, limit);
        fields.Append(next_, runEnd);
        left -= static_cast<std::size_t>(runEnd - next_);
        next_ = runEnd;
        if (runEnd == limit) continue;
        const char c = *next_++;
        --left;
        if (quoted) {
            // A doubled quote stands for one; a lone quote closes the quotes.
            if (Available() && *next_ == kQuote) {
                ++next_;
                fields.Append(kQuote);
            } else {
                quoted = false;
            }
        } else if (c == kComma) {
            fields.Next();
        } else if (c == kQuote) {
            quoted = quoteSeen = true;
        } else {
            // LF or CR LF ends the record; a lone CR ends it too.
            if (c == '\r' && Available() && *next_ == '\n') ++next_;
            break;
        }
    }
    if (quoted) return CsvRead::kOpenQuote;
    return fields.BlankLine(quoteSeen) ? CsvRead::kBlankLine : CsvRead::kRecord;
}

CsvRead CsvReader::Read(std::vector<std::string>& fields) {
    RecordFields record(fields);
    return Scan(record);
}

CsvRecords CsvReader::TakeRecords(std::string& text, std::size_t mostRecords, std::size_t mostBytes) {
    CsvRecords taken;
    copy_ = &text;
    copyFrom_ = next_;
    NoFields none;
    while (taken.count < mostRecords && text.size() < mostBytes) {
        const CsvRead read = Scan(none);
        if (read == CsvRead::kEnd) {
            taken.last = true;
            break;
        }
        ++taken.count;
        text.append(copyFrom_, static_cast<std::size_t>(next_ - copyFrom_));
        copyFrom_ = next_;
        if (read == CsvRead::kTooLong) text += *next_;
        if (read == CsvRead::kOpenQuote || read == CsvRead::kTooLong) {
            taken.last = true;
            break;
        }
    }
    copy_ = nullptr;
    return taken;
}

bool CsvReader::SkipLineStartingWith(char mark) {
    if (!Available() || *next_ != mark) return false;
    while (Available()) {
        const char* const lineFeed = std::find(next_, end_, '\n');
        if (lineFeed != end_) {
            next_ = lineFeed + 1;
            break;
        }
        next_ = end_;
    }
    return true;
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
