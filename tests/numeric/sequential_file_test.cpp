#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace
}  // namespace orrivane
