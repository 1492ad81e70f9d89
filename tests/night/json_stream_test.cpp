// JSON written while it is made, against nlohmann's dump of the same
// document: numbers, strings and the layout of nested and empty values.
#include "night/internal/json_stream.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "first_difference.hpp"

namespace orrivane::night {
namespace {

using json = nlohmann::ordered_json;

// The expected text: an indent of two spaces, and a newline added because dump() ends without one
// while the stream's finished text has it. With the replace handler, invalid UTF-8 becomes U+FFFD;
// the default handler would throw on texts such as "caf\xe9".
std::string Dumped(const json& document) { return document.dump(2, ' ', false, json::error_handler_t::replace) + '\n'; }

// Numbers where nlohmann's shortest form is not the obvious one, or is no number at all.
const std::vector<double> kNumbers{0.0,
                                   -0.0,
                                   30.0,
                                   -18.0,
                                   0.1,
                                   1e-7,
                                   1e21,
                                   123456789012345678.0,
                                   -5.967279,  // dumped as -5.9672790000000004
                                   2460375.72305067,
                                   std::numeric_limits<double>::denorm_min(),
                                   std::numeric_limits<double>::max(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity()};

// Texts written as they stand, escaped, kept as UTF-8, or mended.
const std::vector<std::string> kTexts{"",
                                      "plain ASCII ~",
                                      "quote \" and backslash \\",
                                      "tab\tline\nreturn\rform\fback\b",
                                      "\x01\x1f\x7f",
                                      "\xe2\x82\xac \xce\xa9 \xf0\x9f\x94\xad",
                                      "caf\xe9",
                                      "cut \xe2\x82",
                                      "overlong \xc0\xaf",
                                      "\xff\xfe"};

// The stream and the nlohmann document are built side by side from the same values. The document
// is an ordered_json, which keeps keys in insertion order, so both sides must add "numbers" before
// "texts".
TEST(JsonStream, WritesNumbersAndStringsAsNlohmannDumps) {
    std::ostringstream out;
    JsonStream stream(out);
    json document = json::object();
    stream.BeginObject();
    stream.Key("numbers");
    stream.BeginArray();
    json numbers = json::array();
    for (const double value : kNumbers) {
        // JSON has no NaN or infinity and nlohmann dumps them as null, so Number must write null
        // for the last three values of kNumbers.
        stream.Number(value);
        numbers.push_back(value);
    }
    stream.End();
    document["numbers"] = numbers;
    stream.Key("texts");
    stream.BeginArray();
    json texts = json::array();
    for (const std::string& text : kTexts) {
        stream.String(text);
        // push_back stores the bytes unchecked; broken sequences are replaced only when Dumped
        // runs.
        texts.push_back(text);
    }
    stream.End();
    document["texts"] = texts;
    stream.End();
    // The output is read only after Finish, here and in the other tests, since the text is
    // complete, final newline included, only then.
    stream.Finish();
    EXPECT_EQ(FirstDifference(out.str(), Dumped(document)), "");
}

// A value rounded to a number of decimals is written as nlohmann writes
// the rounded double, its longer forms ("-5.9672790000000004") included:
// a million values over the ranges of the reports, each of the report's
// decimals, with values at the edges of the plain form.
TEST(JsonStream, WritesRoundedValuesAsNlohmannDumpsTheRoundedDouble) {
    // The fixed seed repeats the same engine sequence on every run, so a failure can be
    // reproduced. How the distribution maps it to doubles is left to the standard library, so
    // another library may draw other values.
    std::mt19937_64 random(20240305);
    const struct {
        double low, high;
    } ranges[] = {{-1.0, 1.0}, {-90.0, 90.0}, {0.0, 360.0}, {-12.0, 12.0}, {2415020.0, 2488070.0}, {-600.0, 600.0}};
    // Hand-picked edges: 9.9999e-4 rounds up to 0.001 at 3 decimals, and -1e-3 rounds to -0.0 at 2
    // decimals, where the sign must survive as it does in nlohmann's dump.
    std::vector<double> values{0.0, -0.0, 1e-3, -1e-3, 9.9999e-4, 5e-6, 30.0, 0.5, 0.25, 1024.0, 1e9, 2e15, -1e16};
    for (const auto& range : ranges) {
        std::uniform_real_distribution<double> draw(range.low, range.high);
        // Six ranges of 40000 draws and the 13 values above make 240013 values, each written once
        // for every entry in the list of decimals.
        for (int i = 0; i < 40000; ++i) values.push_back(draw(random));
    }
    for (const int decimals : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
        const double scale = std::pow(10.0, decimals);
        std::ostringstream out;
        JsonStream stream(out);
        json numbers = json::array();
        stream.BeginArray();
        for (const double value : values) {
            stream.Number(value, decimals);
            // The rule Number(value, decimals) has to match: scale, round halves away from zero,
            // divide back. For 0.25 at 1 decimal that is 2.5, then 3, then 0.3. Another way of
            // rounding, such as halves to even, would give 0.2 and fail.
            numbers.push_back(std::round(value * scale) / scale);
        }
        stream.End();
        stream.Finish();
        EXPECT_EQ(FirstDifference(out.str(), Dumped(numbers)), "") << decimals << " decimals";
    }
}

TEST(JsonStream, LaysOutNestedAndEmptyValuesAsNlohmannDumps) {
    std::ostringstream out;
    JsonStream stream(out);
    stream.BeginObject();
    stream.Key("empty_object");
    stream.BeginObject();
    stream.End();
    stream.Key("empty_array");
    stream.BeginArray();
    stream.End();
    stream.Key("nested");
    stream.BeginArray();
    stream.BeginArray();
    stream.End();
    stream.BeginObject();
    // Member writes a key and its value in one call; Key followed by a value call, as for "b",
    // must lay out the same way.
    stream.Member("a", 1.5);
    stream.Key("b");
    stream.Null();
    stream.Member("c", "text");
    stream.End();
    stream.BeginArray();
    stream.BeginObject();
    stream.End();
    stream.Number(2.0);
    stream.End();
    stream.End();
    stream.End();
    stream.Finish();
    // nlohmann reads a braced list as an object when each element is a pair starting with a
    // string, as with "a", "b" and "c" here. Arrays are spelled json::array so that none depends
    // on that guess.
    const json document = {{"empty_object", json::object()},
                           {"empty_array", json::array()},
                           {"nested", json::array({json::array(),
                                                   {{"a", 1.5}, {"b", nullptr}, {"c", "text"}},
                                                   json::array({json::object(), 2.0})})}};
    EXPECT_EQ(FirstDifference(out.str(), Dumped(document)), "");
}

// Values asked for on one line are written as nlohmann dumps them without
// an indent, whole numbers as integers, inside a document laid out with
// one; the values after them are laid out again.
TEST(JsonStream, WritesValuesOnOneLineAsNlohmannDumpsThemWithoutAnIndent) {
    // The last whole number is 2^53 + 1, which a double cannot hold: an Integer that went through
    // double would print 9007199254740992.
    const json line = {{"empty", json::array({json::array(), json::object()})},
                       {"mixed", json::array({-5.967279, nullptr, "caf\xe9 \"q\"", json::object({{"n", -42}})})},
                       {"whole", json::array({0, 7, -2147483648LL, 9007199254740993LL})}};
    const json row = {{"a", 1.5}, {"b", json::array({2.0})}};
    std::ostringstream out;
    JsonStream stream(out);
    stream.BeginObject();
    stream.Key("line");
    // Called after the key and before the value it governs. It covers everything nested in that
    // value and lapses at the matching End, so "rows" is indented again without a further call.
    stream.OneLine();
    stream.BeginObject();
    stream.Key("empty");
    stream.BeginArray();
    stream.BeginArray();
    stream.End();
    stream.BeginObject();
    stream.End();
    stream.End();
    stream.Key("mixed");
    stream.BeginArray();
    stream.Number(-5.967279);
    stream.Null();
    stream.String("caf\xe9 \"q\"");
    stream.BeginObject();
    stream.Key("n");
    stream.Integer(-42);
    stream.End();
    stream.End();
    stream.Key("whole");
    stream.BeginArray();
    for (const std::int64_t value : {0LL, 7LL, -2147483648LL, 9007199254740993LL}) stream.Integer(value);
    stream.End();
    stream.End();
    stream.Key("rows");
    stream.BeginArray();
    for (int i = 0; i < 2; ++i) {
        // Asked for anew for each element, because the "rows" array itself stays indented: each
        // object fills one line of its own at four spaces.
        stream.OneLine();
        stream.BeginObject();
        stream.Member("a", 1.5);
        stream.Key("b");
        stream.BeginArray();
        stream.Number(2.0);
        stream.End();
        stream.End();
    }
    stream.End();
    stream.Key("after");
    stream.BeginArray();
    stream.Number(1.0);
    stream.End();
    stream.End();
    stream.Finish();
    // An indent of -1 is nlohmann's compact form, with no space after colons or commas, so a row
    // reads {"a":1.5,"b":[2.0]}.
    const auto oneLine = [](const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); };
    // Pieced together by hand because dump() applies one indent to a whole document and cannot mix
    // the two layouts. Keys of the indented object keep the space after their colon, even when a
    // compact value follows.
    const std::string expected = "{\n  \"line\": " + oneLine(line) + ",\n  \"rows\": [\n    " + oneLine(row) +
                                 ",\n    " + oneLine(row) + "\n  ],\n  \"after\": [\n    1.0\n  ]\n}\n";
    EXPECT_EQ(FirstDifference(out.str(), expected), "");
}

// The short strings on either side check the order: "before" must come out ahead of the long text
// even if it was still held back when that arrived, and "after" must follow with its comma and
// indent intact.
TEST(JsonStream, KeepsAStringLongerThanItsBuffer) {
    const std::string longText(200000, 'x');
    std::ostringstream out;
    JsonStream stream(out);
    stream.BeginArray();
    stream.String("before");
    stream.String(longText);
    stream.String("after");
    stream.End();
    stream.Finish();
    EXPECT_EQ(FirstDifference(out.str(), Dumped(json::array({"before", longText, "after"}))), "");
}

}  // namespace
}  // namespace orrivane::night
