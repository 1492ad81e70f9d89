// Sequential text files: the boundary file, location files and the settings
// file are read by whole lines or by items, and written as quoted items.
#pragma once

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orrivane {

// Reading past the end of a sequential file.
class PastEndOfFile : public std::runtime_error {
public:
    PastEndOfFile();
};

// A line or an item longer than kLongestLine bytes: no real file holds one,
// and reading on could take the whole memory (a file linked to /dev/zero).
class ItemTooLong : public std::runtime_error {
public:
    ItemTooLong();
};

// One item as read: its text, and whether it stood in double quotes.
struct SequentialItem {
    std::string text;
    bool quoted = false;
};

// Reads a text stream by lines and by items.  Items are separated by commas
// or line ends (CR LF, LF or CR); blanks before an item are skipped; an item
// that begins with a double quote runs to the next double quote, which is not
// part of it, and whatever follows up to the next separator is dropped; an
// unquoted item runs to the next comma or line end; a comma followed by a
// line end ends one more, empty, item.  The
// separator that ends an item is consumed with it, so AtEnd() after the last item of a record
// tells whether anything follows that record's line end.  No line or item
// is read past kLongestLine bytes: ReadLine and ReadItem throw ItemTooLong.
class SequentialReader {
public:
    explicit SequentialReader(std::istream& in);

    // True when nothing is left to read.
    bool AtEnd();

    // The next whole line, without its line end.  Throws PastEndOfFile at the end.
    std::string ReadLine();

    // The next item.  Throws PastEndOfFile when no item is left, or when the
    // file ends inside a quoted item, before its closing quote.
    SequentialItem ReadItem();

    // The next item read as a leading-number value (a text without a
    // number gives 0).  Throws PastEndOfFile when no item is left.
    double ReadNumber();

    // Skips blanks, tabs and line ends: any blank lines, or lines of blanks,
    // that stand before the next item.  Right after a comma only blanks are
    // skipped: the line end there closes an empty item.
    void SkipBlankLines();

private:
    bool AtLineEnd();
    void SkipLineEnd();
    void SkipBlanks();
    // Takes the next character into text, throwing ItemTooLong past the limit.
    void Take(std::string& text);
    // Passes over the next character, counted in count, throwing
    // ItemTooLong past the limit.
    void Drop(std::size_t& count);

    std::istream& in_;
    // Whether the last item read was ended by a comma, so that another item,
    // perhaps empty, follows on the same line.
    bool afterComma_ = false;
};

// Writes one text item in double quotes on a line of its own, ended by CR LF.
void WriteQuotedItem(std::ostream& out, std::string_view text);

}  // namespace orrivane
