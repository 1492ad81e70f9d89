#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "body_place_fields.hpp"
#include "cli/batch.hpp"
#include "cli/checked_output.hpp"
#include "numeric/csv.hpp"
#include "numeric/read_limits.hpp"
#include "support/test_clock.hpp"

namespace orrivane {
namespace {

const BoundaryTable kNoBoundaries;
const ConstellationNames kNoNames;

constexpr std::size_t kErrorColumn = 27;
constexpr std::size_t kNotesColumn = 28;

// Two sites; "Hill" also differs from the defaults in every site field.
const SiteFile kSites{"sites.dat",
                      {{{"Kestrel Ridge", 122.50514, 53.45289, 8}, {"Hill site, north slope", 114.17, 51.03, 7}}}};

BatchSettings Settings(FieldTexts base = DefaultFieldTexts(), FieldSettings options = {}, bool jsonLines = false,
                       std::optional<std::string> object = std::nullopt) {
    return {std::move(base), std::move(options), kTestClock,
            kNoBoundaries,   kNoNames,           []() -> const SiteFile& { return kSites; },
            jsonLines,       std::move(object)};
}

std::vector<std::vector<std::string>> RunCsv(const std::string& csv, const BatchSettings& settings,
                                             long long* refused = nullptr) {
    std::istringstream in(csv);
    std::ostringstream out;
    const long long n = RunBatch(in, out, settings);
    if (refused != nullptr) *refused = n;
    std::istringstream written(out.str());
    CsvReader reader(written);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> r;
    while (reader.Read(r) == CsvRead::kRecord) records.push_back(r);
    return records;
}

TEST(RunBatch, OneRunPerRowAndRefusedRowsKeepTheirTexts) {
    long long refused = 0;
    const auto records =
        RunCsv("date,time,Text4\n2000.0621,22,8\n2000.0621,22,40000\n2000.0621,10,8\n", Settings(), &refused);
    EXPECT_EQ(refused, 1);
    ASSERT_EQ(records.size(), 4u);
    ASSERT_EQ(records[0].size(), 29u);
    EXPECT_EQ(records[0][0], "Text1");
    EXPECT_EQ(records[0][26], "Text27");
    EXPECT_EQ(records[0][kErrorColumn], "error");
    EXPECT_EQ(records[0][kNotesColumn], "notes");

    EXPECT_EQ(records[1][kDuskField - 1], " 22.3506");
    EXPECT_EQ(records[1][kDawnField - 1], " 1.49175");
    EXPECT_EQ(records[1][kErrorColumn], "");
    EXPECT_EQ(records[1][kNotesColumn], "");

    EXPECT_EQ(records[2][kTimeZoneField - 1], "40000");
    EXPECT_EQ(records[2][kJulianDateField - 1], "0");
    EXPECT_EQ(records[2][kErrorColumn], "TIME ZONE (PST=8): 40000 is outside -32768 to 32767");

    EXPECT_EQ(records[3][kDuskField - 1], " 22.3713");
}

// A number too large for a double, read from a text in part, refuses its
// own row with a note on what was read; the rows after it still run.
TEST(RunBatch, AnOverflowingNumberReadInPartRefusesOnlyItsRow) {
    long long refused = 0;
    const auto records = RunCsv("date,time,ra\n2000.0621,22,1e400x\n2000.0621,22,12.34\n", Settings(), &refused);
    EXPECT_EQ(refused, 1);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1][kRightAscensionField - 1], "1e400x");
    EXPECT_EQ(records[1][kErrorColumn], "RIGHT ASCENSION: \"1e400x\" is too large to compute with");
    EXPECT_EQ(records[1][kNotesColumn],
              "RIGHT ASCENSION \"1e400x\" was read as a number too large to compute with (\"x\" ignored)");
    EXPECT_EQ(records[2][kErrorColumn], "");
}

TEST(RunBatch, BaseSettingsApplyToEveryRow) {
    FieldTexts base = DefaultFieldTexts();
    base[kTwilightAltitudeField] = "-18";
    EXPECT_EQ(RunCsv("date\n2000.0621\n", Settings(base))[1][kTwilightAltitudeField - 1], "-18");
}

struct RowCase {
    const char* name;
    const char* csv;
    long long refused;
    std::vector<std::string> dates;   // the date field of each output row
    std::vector<std::string> errors;  // the error column of each output row
};

// Rows that do not hold one value per column are refused as rows; blank
// lines are skipped but counted; an open quote ends the batch with its row
// refused.
TEST(RunBatch, RowsAsReadOrRefused) {
    const RowCase cases[] = {
        {"more values than columns",
         "date\n2000.0621,5\n",
         1,
         {"2000.0621"},
         {"row 2 has more values than the header has columns"}},
        {"fewer values than columns",
         "date,time\n2000.0621\n2000.0622,1\n",
         1,
         {"2000.0621", "2000.0622"},
         {"row 2 has fewer values than the header has columns", ""}},
        {"blank lines anywhere", "\ndate\n\n2000.0621\n  \r\n2000.0622\n\n", 0, {"2000.0621", "2000.0622"}, {"", ""}},
        {"unterminated quote",
         "date,Text1\n2000.0621,a\n2000.0622,\"open\n2000.0623,c\n",
         1,
         {"2000.0621", "0"},
         {"", "row 3 has a quoted value that is not closed before the end of the file"}},
        {"a value over two lines",
         "date,Text1\n2000.0621,\"two\nlines\"\n",
         1,
         {"2000.0621"},
         {"row 2: the value for Text1 holds a line break (a text box holds one line)"}},
        {"byte-order mark before the header", "\xEF\xBB\xBF\"date\"\n2000.0621\n", 0, {"2000.0621"}, {""}},
        {"a field named twice takes its last column", "date,Text5\n2000.0621,2000.0622\n", 0, {"2000.0622"}, {""}},
    };
    for (const RowCase& c : cases) {
        long long refused = 0;
        const auto records = RunCsv(c.csv, Settings(), &refused);
        EXPECT_EQ(refused, c.refused) << c.name;
        ASSERT_EQ(records.size(), c.dates.size() + 1) << c.name;
        for (std::size_t i = 0; i < c.dates.size(); ++i) {
            EXPECT_EQ(records[i + 1][kDateField - 1], c.dates[i]) << c.name << ", row " << i + 1;
            EXPECT_EQ(records[i + 1][kErrorColumn], c.errors[i]) << c.name << ", row " << i + 1;
        }
    }
}

// A row beyond the longest line ends the batch as a refused row, after
// reading no more than that much of it.
TEST(RunBatch, RowLongerThanTheLimitEndsTheBatch) {
    long long refused = 0;
    const auto records =
        RunCsv("date\n2000.0621\n" + std::string(kLongestLine + 10, '\0') + "\n2000.0622\n", Settings(), &refused);
    EXPECT_EQ(refused, 1);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2][kErrorColumn], "row 3 is longer than 1048576 bytes");
}

TEST(RunBatch, FailedWriteEndsTheBatch) {
    std::istringstream in("date\n2000.0621\n2000.0622\n");
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_THROW(RunBatch(in, out, Settings()), OutputFailure);
}

TEST(RunBatch, HeaderMustNameFields) {
    for (const char* csv : {"", "date,colour\n"}) {
        EXPECT_THROW(RunCsv(csv, Settings()), BatchHeaderError) << csv;
    }
}

// An unknown name is quoted with what would not print made visible.
TEST(RunBatch, UnknownHeaderNameIsShownVisibly) {
    try {
        RunCsv("date,\xE2\x80\x8Bra\t\n", Settings());
        FAIL() << "the header was taken";
    } catch (const BatchHeaderError& e) {
        EXPECT_NE(std::string(e.what()).find("\"<U+200B>ra\\t\""), std::string::npos) << e.what();
    }
}

// Field by field, first found: the row's column, an option, the row's site,
// --site (the base), the default.
TEST(RunBatch, SiteColumnTakesItsPlaceInThePrecedence) {
    FieldTexts base = DefaultFieldTexts();
    base[kLocationField] = "from --site";
    const auto records = RunCsv(
        "site,zone,date,time\n"
        "hill,,2000.0621,22\n"
        "Hill,6,2000.0621,22\n"
        ",,2000.0621,22\n",
        Settings(base, {{kLatitudeField, "40"}}));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1][kLocationField - 1], "Hill site, north slope");
    EXPECT_EQ(records[1][kLongitudeField - 1], "114.17");  // the site's " 114.17", normalised by the run
    EXPECT_EQ(records[1][kLatitudeField - 1], "40");       // the option beats the row's site
    EXPECT_EQ(records[1][kTimeZoneField - 1], "0");        // the row's empty zone beats both
    EXPECT_EQ(records[2][kTimeZoneField - 1], "6");
    EXPECT_EQ(records[3][kLocationField - 1], "from --site");
    EXPECT_EQ(records[3][kLongitudeField - 1], "122.50514");
}

TEST(RunBatch, UnknownOrAmbiguousSiteRefusesItsRowWithNamesToTry) {
    long long refused = 0;
    const auto records =
        RunCsv("site,date\nKestrel Rige,2000.0621\nKestrel,2000.0621\nr,2000.0621\n", Settings(), &refused);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(records[1][kErrorColumn],
              "row 2: no site \"Kestrel Rige\" in sites.dat; the nearest names: \"Kestrel Ridge\", \"Hill site, north "
              "slope\"");
    EXPECT_EQ(records[2][kErrorColumn], "");
    EXPECT_EQ(
        records[3][kErrorColumn],
        "row 4: the site name \"r\" fits several sites of sites.dat: \"Kestrel Ridge\", \"Hill site, north slope\"");
}

// A body in a row's object column, in any case, takes its place at the
// row's own instant, with a note; --object's body does so beneath the
// column; a row whose instant lies outside the planner's years is refused,
// unless the row's own object, placed instead, is a catalogue object.
TEST(RunBatch, ABodyTakesItsPlaceAtEachRowsInstant) {
    using night::Body;
    long long refused = 0;
    const auto records = RunCsv(
        "object,date,time,zone\n"
        "MARS,2025.0116,23,7\n"
        "mars,2025.0117,23,7\n"
        ",2025.0116,23,7\n"
        "M42,2025.0116,23,7\n"
        "Moon,1850.0101,23,7\n"
        "M42,1850.0101,23,7\n",
        Settings(DefaultFieldTexts(), {}, false, "Moon"), &refused);
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[1][kRightAscensionField - 1], BodyPlaceFields(Body::kMars, kEveningJd)[kRightAscensionField]);
    EXPECT_EQ(records[1][kAboveEpochField - 1], "2000");
    EXPECT_EQ(records[1][kNotesColumn], "Mars moves: its place is for 2025-01-16 23:00 local time");
    EXPECT_EQ(records[2][kRightAscensionField - 1],
              BodyPlaceFields(Body::kMars, kEveningJd + 1.0)[kRightAscensionField]);
    EXPECT_EQ(records[3][kRightAscensionField - 1],
              BodyPlaceFields(Body::kMoon, kEveningJd)[kRightAscensionField]);  // --object's body
    EXPECT_EQ(records[3][kNotesColumn], "Moon moves: its place is for 2025-01-16 23:00 local time");
    EXPECT_EQ(records[4][kRightAscensionField - 1], "5.351648");  // the row's object beats --object's
    EXPECT_EQ(records[4][kNotesColumn], "");
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(records[5][kErrorColumn], "row 6: the place of Moon: the year 1850 is outside 1900 to 2100");
    EXPECT_EQ(records[6][kRightAscensionField - 1], "5.351648");
    EXPECT_EQ(records[6][kErrorColumn], "");

    // Both coordinates typed over: the fields keep the typed place, without the note.
    const auto typed = RunCsv("object,ra,dec,date,time,zone\nMars,1.5,2,2025.0116,23,7\n", Settings());
    EXPECT_EQ(typed[1][kRightAscensionField - 1], "1.5");
    EXPECT_EQ(typed[1][kNotesColumn], "");
}

// --object's star is carried to each row's own date, beneath the row's
// object column, and a name of several stars names the others on each row.
TEST(RunBatch, ObjectOptionTakesItsPlaceAtEachRowsDate) {
    const auto records = RunCsv("object,date\n,2000.0101\n,2025.0101\nM42,2025.0101\n",
                                Settings(DefaultFieldTexts(), {}, false, "Arcturus"));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[2][kRightAscensionField - 1], "14.153774");  // Arcturus carried to 2025
    EXPECT_NE(records[1][kRightAscensionField - 1], records[2][kRightAscensionField - 1]);
    EXPECT_EQ(records[3][kRightAscensionField - 1], "5.351648");  // the row's object beats --object's
    const auto pair = RunCsv("date\n2000.0101\n", Settings(DefaultFieldTexts(), {}, false, "alpha Cen"));
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NE(pair[1][kNotesColumn].find("(the other: \"Toliman\")"), std::string::npos) << pair[1][kNotesColumn];
}

// The object column fills RIGHT ASCENSION, DECLINATION and ABOVE EPOCH with
// the precedence of the site column: an option and the row's own columns
// beat it; an unknown or ambiguous name refuses its row with names to try;
// a name that several stars carry takes the brightest with a note naming
// the others.
TEST(RunBatch, ObjectColumnTakesThePlaceOfSite) {
    FieldTexts base = DefaultFieldTexts();
    base[kRightAscensionField] = "1.00";  // as --object or --ra would
    long long refused = 0;
    const auto records = RunCsv(
        "object,dec,date\n"
        "M42,,2000.0101\n"
        "Arcturus,,2025.0101\n"
        "M 42,12.30,2000.0101\n"
        ",,2000.0101\n"
        "Omega,,2000.0101\n"
        "Betelgeuze,,2000.0101\n"
        "alpha Cen,,2000.0101\n"
        "Rigil Kentaurus,,2000.0101\n",
        Settings(base, {{kAboveEpochField, "1950"}}), &refused);
    ASSERT_EQ(records.size(), 9u);
    EXPECT_EQ(records[1][kRightAscensionField - 1], "5.351648");
    EXPECT_EQ(records[1][kDeclinationField - 1], "0");             // the row's empty dec beats the object
    EXPECT_EQ(records[1][kAboveEpochField - 1], "1950");           // the option beats the row's object
    EXPECT_EQ(records[2][kRightAscensionField - 1], "14.153774");  // carried to 2025
    EXPECT_EQ(records[3][kDeclinationField - 1], "12.3");          // texts as the run normalises them
    EXPECT_EQ(records[4][kRightAscensionField - 1], "1");
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(records[5][kErrorColumn], "row 6: the object name \"Omega\" fits 2 objects: \"NGC 5139\", \"M 17\"");
    EXPECT_NE(records[6][kErrorColumn].find("the nearest names: \"Betelgeuse\""), std::string::npos)
        << records[6][kErrorColumn];
    // The row of alpha Cen is that of its brightest star's own name, whose
    // notes do not name the other.
    std::vector<std::string> brightest = records[8];
    brightest[kNotesColumn] =
        "the object name \"alpha Cen\" was taken as \"Rigil Kentaurus\", the brightest of 2 stars of that name "
        "(the other: \"Toliman\"); " +
        brightest[kNotesColumn];
    EXPECT_EQ(records[7], brightest);
}

// A row with a time and no date (or a date of 0) keeps its time and takes
// the clock's date; a row with neither reads the clock for both.
TEST(RunBatch, TimeWithoutDateTakesTheClocksDate) {
    const auto records = RunCsv("date,time\n,22\n0,22\n0,\n", Settings());
    for (std::size_t row : {1u, 2u}) {
        EXPECT_EQ(records[row][kDateField - 1], "2024.0305") << row;
        EXPECT_EQ(records[row][kTimeField - 1], "22") << row;
        EXPECT_EQ(records[row][kNotesColumn], "no date was given with the time: the date is the clock's, 2024.0305");
    }
    EXPECT_EQ(records[3][kTimeField - 1], "21.0534");
    EXPECT_NE(records[3][kNotesColumn].find("the date 0 read the clock"), std::string::npos);

    // A time given as an option counts for every row, unless the row's own
    // empty time cell takes its place.
    const auto withOption = RunCsv("date,zone\n,8\n", Settings(DefaultFieldTexts(), {{kTimeField, "22"}}));
    EXPECT_EQ(withOption[1][kDateField - 1], "2024.0305");
    EXPECT_EQ(withOption[1][kTimeField - 1], "22");
    const auto emptyCell = RunCsv("date,time\n,\n", Settings(DefaultFieldTexts(), {{kTimeField, "22"}}));
    EXPECT_EQ(emptyCell[1][kTimeField - 1], "21.0534");
}

TEST(RunBatch, NotesColumnJoinsTheNotes) {
    const auto records = RunCsv("date,time,ra,dec\n2000.0621,22,12h30m,-80\n", Settings());
    EXPECT_EQ(records[1][kNotesColumn],
              "RIGHT ASCENSION \"12h30m\" was read as 12 (\"h30m\" ignored); the target is below the horizon "
              "(true zenith angle 137.7\u00B0): the air mass is negative by the secant formula and means nothing");
}

TEST(RunBatch, JsonLinesGiveOneObjectPerRowWithErrorAndNotes) {
    std::istringstream in("date,time,zone\n2000.0621,22,8\n2000.0621,22,40000\n");
    std::ostringstream out;
    EXPECT_EQ(RunBatch(in, out, Settings(DefaultFieldTexts(), {}, true)), 1);
    std::istringstream lines(out.str());
    std::vector<nlohmann::json> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["fields"]["Text25"]["text"], " 22.3506");
    EXPECT_TRUE(rows[0]["error"].is_null());
    EXPECT_TRUE(rows[0]["notes"].is_array());
    EXPECT_EQ(rows[1]["error"], "TIME ZONE (PST=8): 40000 is outside -32768 to 32767");
    EXPECT_EQ(rows[1]["fields"]["Text4"]["text"], "40000");
}

}  // namespace
}  // namespace orrivane
