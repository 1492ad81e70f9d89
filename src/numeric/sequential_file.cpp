#include "numeric/sequential_file.hpp"

#include "numeric/leading_number.hpp"
#include "numeric/read_limits.hpp"

namespace orrivane {

namespace {

constexpr char kQuote = '"';
constexpr char kComma = ',';
constexpr auto kEnd = std::char_traits<char>::eof();

}  // namespace

PastEndOfFile::PastEndOfFile() : std::runtime_error("the file ends before the item") {}

ItemTooLong::ItemTooLong()
    : std::runtime_error("a line or an item is longer than " + std::to_string(kLongestLine) + " bytes") {}

SequentialReader::SequentialReader(std::istream& in) : in_(in) {}

bool SequentialReader::AtEnd() { return in_.peek() == kEnd; }

bool SequentialReader::AtLineEnd() {
    const auto c = in_.peek();
    return c == '\n' || c == '\r';
}

// Consumes one line end: CR LF, LF or a lone CR.
void SequentialReader::SkipLineEnd() {
    if (in_.get() == '\r' && in_.peek() == '\n') in_.get();
}

void SequentialReader::SkipBlanks() {
    while (in_.peek() == ' ' || in_.peek() == '\t') in_.get();
}

void SequentialReader::SkipBlankLines() {
    SkipBlanks();
    if (afterComma_) return;
    while (AtLineEnd()) {
        SkipLineEnd();
        SkipBlanks();
    }
}

void SequentialReader::Take(std::string& text) {
    if (text.size() == kLongestLine) throw ItemTooLong();
    text.push_back(static_cast<char>(in_.get()));
}

void SequentialReader::Drop(std::size_t& count) {
    if (count == kLongestLine) throw ItemTooLong();
    in_.get();
    ++count;
}

std::string SequentialReader::ReadLine() {
    if (AtEnd()) throw PastEndOfFile();
    afterComma_ = false;
    std::string line;
    while (!AtEnd() && !AtLineEnd()) Take(line);
    if (AtLineEnd()) SkipLineEnd();
    return line;
}

SequentialItem SequentialReader::ReadItem() {
    SkipBlanks();
    if (AtEnd()) throw PastEndOfFile();

    SequentialItem item;
    if (in_.peek() == kQuote) {
        item.quoted = true;
        in_.get();
        while (!AtEnd() && in_.peek() != kQuote) Take(item.text);
        // A quoted item runs to its closing quote: without one, the file was
        // cut inside the item.
        if (AtEnd()) throw PastEndOfFile();
        in_.get();
        // Whatever stands between the closing quote and the separator is
        // dropped, though never more than the longest line of it.
        std::size_t dropped = 0;
        while (!AtEnd() && !AtLineEnd() && in_.peek() != kComma) Drop(dropped);
    } else {
        while (!AtEnd() && !AtLineEnd() && in_.peek() != kComma) Take(item.text);
    }

    afterComma_ = in_.peek() == kComma;
    if (afterComma_) {
        in_.get();
    } else if (AtLineEnd()) {
        SkipLineEnd();
    }
    return item;
}

double SequentialReader::ReadNumber() { return LeadingNumberValue(ReadItem().text); }

void WriteQuotedItem(std::ostream& out, std::string_view text) { out << kQuote << text << kQuote << "\r\n"; }

}  // namespace orrivane
