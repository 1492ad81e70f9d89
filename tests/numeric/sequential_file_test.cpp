#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "numeric/read_limits.hpp"
#include "numeric/sequential_file.hpp"

namespace orrivane {
namespace {

TEST(SequentialReader, ReadsItemsAcrossCommasAndLineEnds) {
    std::istringstream in("first line\r\n\"Hill site, north slope\",114.17, 51.03\n7,x\r\n  plain ,\"q\" junk,last");
    SequentialReader reader(in);
    EXPECT_EQ(reader.ReadLine(), "first line");
    const SequentialItem name = reader.ReadItem();
    EXPECT_EQ(name.text, "Hill site, north slope");
    EXPECT_TRUE(name.quoted);
    EXPECT_EQ(reader.ReadNumber(), 114.17);
    EXPECT_EQ(reader.ReadNumber(), 51.03);
    EXPECT_EQ(reader.ReadNumber(), 7.0);
    EXPECT_EQ(reader.ReadItem().text, "x");
    const SequentialItem plain = reader.ReadItem();
    EXPECT_EQ(plain.text, "plain ");
    EXPECT_FALSE(plain.quoted);
    EXPECT_EQ(reader.ReadItem().text, "q");
    EXPECT_EQ(reader.ReadItem().text, "last");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.ReadItem(), PastEndOfFile);
    EXPECT_THROW(reader.ReadLine(), PastEndOfFile);
}

TEST(SequentialReader, LineEndClosingARecordIsConsumed) {
    std::istringstream in("a,b\r\n");
    SequentialReader reader(in);
    reader.ReadItem();
    reader.ReadItem();
    EXPECT_TRUE(reader.AtEnd());

    std::istringstream blankLineAfter("a,b\n\n");
    SequentialReader more(blankLineAfter);
    more.ReadItem();
    more.ReadItem();
    EXPECT_FALSE(more.AtEnd());
    EXPECT_EQ(more.ReadItem().text, "");
    EXPECT_TRUE(more.AtEnd());
}

TEST(WriteQuotedItem, QuotesAndEndsWithCrLf) {
    std::ostringstream out;
    WriteQuotedItem(out, "Kestrel Ridge Astr. Observatory");
    WriteQuotedItem(out, "-10");
    EXPECT_EQ(out.str(), "\"Kestrel Ridge Astr. Observatory\"\r\n\"-10\"\r\n");
}

// Blank lines and lines of blanks before an item are passed over, whatever
// their line ends; the item after them reads as usual.
TEST(SequentialReader, SkipBlankLinesPassesOverEmptyAndBlankLines) {
    std::istringstream in("\n  \r\n\t\r\r\n  \"A, B\",1\n\n  \n");
    SequentialReader reader(in);
    reader.SkipBlankLines();
    EXPECT_EQ(reader.ReadItem().text, "A, B");
    EXPECT_EQ(reader.ReadNumber(), 1.0);
    reader.SkipBlankLines();
    EXPECT_TRUE(reader.AtEnd());
}

// A comma before a line end ends an empty item: skipping blank lines there does not pass over the line end and
// take the next line's first item in its place.
TEST(SequentialReader, CommaBeforeALineEndEndsAnEmptyItem) {
    std::istringstream in("a,\r\n\nb,");
    SequentialReader reader(in);
    EXPECT_EQ(reader.ReadItem().text, "a");
    reader.SkipBlankLines();
    EXPECT_EQ(reader.ReadItem().text, "");
    reader.SkipBlankLines();
    EXPECT_EQ(reader.ReadItem().text, "b");
    reader.SkipBlankLines();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_THROW(reader.ReadItem(), PastEndOfFile);
}

// A quoted item whose closing quote never comes was cut by the end of the
// file: it does not read as the text before the end.
TEST(SequentialReader, UnclosedQuoteIsPastTheEnd) {
    std::istringstream in("\"8\"\r\n\"-1");
    SequentialReader reader(in);
    EXPECT_EQ(reader.ReadItem().text, "8");
    EXPECT_THROW(reader.ReadItem(), PastEndOfFile);
}

// No line or item is taken past the longest line: a file of endless bytes
// (a link to /dev/zero) fails instead of filling the memory.
TEST(SequentialReader, LinesAndItemsStopAtTheLongestLine) {
    const std::string endless(kLongestLine + 1, '\0');
    std::istringstream line(endless);
    EXPECT_THROW(SequentialReader(line).ReadLine(), ItemTooLong);

    const struct {
        const char* what;
        std::string contents;
    } items[] = {
        {"an unquoted item", endless},
        {"a quoted item", "\"" + endless + "\""},
        {"what follows a closing quote", "\"a\"" + endless},
    };
    for (const auto& c : items) {
        std::istringstream in(c.contents);
        EXPECT_THROW(SequentialReader(in).ReadItem(), ItemTooLong) << c.what;
    }

    const std::string longest(kLongestLine, 'x');
    std::istringstream fits(longest + "\n" + longest);
    SequentialReader reader(fits);
    EXPECT_EQ(reader.ReadLine().size(), kLongestLine);
    EXPECT_EQ(reader.ReadItem().text.size(), kLongestLine);
}

}  // namespace
}  // namespace orrivane
