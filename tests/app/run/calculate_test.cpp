/*
 * Runs Calculate on whole sets of field texts and compares the texts it gives back, letter for
 * letter where the result is known. As a rule the inputs are the default texts with a few fields
 * changed, and a boundary table loaded once serves the suite. A successful run is read through the
 * outcome's fields, a refused one through its error as well. The tests also pin what holds between
 * runs: a second run repeats the first, a refusal leaves the texts as typed, and the process
 * locale makes no difference.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/run/calculate.hpp"
#include "support/decimal_comma_locale.hpp"
#include "support/test_clock.hpp"

namespace orrivane {
namespace {

class CalculateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { boundaries_ = LoadBoundaryTable(std::string(ORRIVANE_DATA_DIR) + "/Constell.dat"); }

    // The changes are applied in order, so the later of two pairs for one field wins.
    static FieldTexts Fields(std::initializer_list<std::pair<int, const char*>> changes) {
        FieldTexts f = DefaultFieldTexts();
        for (const auto& [field, text] : changes) f[field] = text;
        return f;
    }

    // A refusal is reported with EXPECT because ASSERT can't be used in a function that returns a
    // value. The test then goes on with the refused outcome's fields, so comparisons that fail
    // after it are only a consequence.
    static FieldTexts Run(const FieldTexts& f) {
        const RunOutcome outcome = Calculate(f, kTestClock, boundaries_);
        EXPECT_FALSE(outcome.Refused()) << outcome.error;
        return outcome.fields;
    }

    // Static because googletest builds a new fixture object for each test, while SetUpTestSuite
    // fills the table once for them all.
    static BoundaryTable boundaries_;
};

BoundaryTable CalculateTest::boundaries_;

// The loading step checks nothing itself. If the table were missing, this test tells that cause
// apart from wrong constellations elsewhere.
TEST_F(CalculateTest, ShippedBoundaryTableLoads) { ASSERT_TRUE(boundaries_.loaded); }

// Computed numbers keep a place for the sign, a space or a minus, and have no zero before the
// point: " 22.3506", "-.1640263". The space is part of the expected text.
struct KnownOutput {
    int field;
    const char* text;
};

// The lists don't own their elements. The arrays behind them live as long as the braced table they
// are written in, so a case copied out of that table must not outlive it.
struct WholeRunCase {
    const char* name;
    std::initializer_list<std::pair<int, const char*>> inputs;
    std::initializer_list<KnownOutput> outputs;
};

TEST_F(CalculateTest, WholeRunsGiveTheWorkedValues) {
    // The default zone is 8, so 4h local is 12h UT, Julian Date 2451545. In the twilight pair, 22h
    // becomes 6h UT on June 22 but 10h stays on June 21 at 18h, hence the different dusk and dawn.
    // Angles are packed: the default target 12.34, 56.28 is 12h34m, 56°28′, and -.1640263 is
    // −0°16′40.263″.
    const WholeRunCase cases[] = {
        {"twilight at the default site on 2000 June 21, 22h",
         {{kDateField, "2000.0621"}, {kTimeField, "22"}},
         {{kDuskField, " 22.3506"}, {kDawnField, " 1.49175"}}},
        {"twilight on the same date at 10h, before the roll-over",
         {{kDateField, "2000.0621"}, {kTimeField, "10"}},
         {{kDuskField, " 22.3713"}, {kDawnField, " 1.50524"}}},
        {"galactic coordinates of 12.34, 56.28 at 2000.0",
         {{kDateField, "2000.0621"}},
         {{kGalacticLongitudeField, " 127.4151"}, {kGalacticLatitudeField, " 60.30322"}, {kConstellationField, "UMa"}}},
        {"the same target typed at 1950.0",
         {{kDateField, "2000.0621"}, {kAboveEpochField, "1950"}},
         {{kGalacticLongitudeField, " 127.0712"}, {kGalacticLatitudeField, " 60.49174"}}},
        {"precession from 2000.0 to 1950.0",
         {{kDateField, "2000.0621"}, {kNewEpochField, "1950.0"}},
         {{kNewRightAscensionField, " 12.31406"}, {kNewDeclinationField, " 56.44300"}}},
        {"precession from 1950.0 to 2000.0",
         {{kDateField, "2000.0621"}, {kAboveEpochField, "1950.0"}},
         {{kNewRightAscensionField, " 12.36184"}, {kNewDeclinationField, " 56.11314"}}},
        {"the origin precessed to 1950.0",
         {{kDateField, "2000.0621"}, {kRightAscensionField, "0"}, {kDeclinationField, "0"}, {kNewEpochField, "1950"}},
         {{kNewRightAscensionField, " 23.57262"},
          {kNewDeclinationField, "-.1640263"},
          {kGalacticLongitudeField, " 96.32203"},
          {kGalacticLatitudeField, "-60.13389"},
          {kConstellationField, "Psc"}}},
        {"the sun at 2000 January 1, 12h UT, and its Julian Date",
         {{kDateField, "2000.0101"}, {kTimeField, "4"}},
         {{kJulianDateField, " 2451545"}, {kSunRightAscensionField, " 18.4422"}, {kSunDeclinationField, "-23.0228"}}},
        {"a new epoch of 0 becomes the epoch of the date",
         {{kDateField, "2000.0101"}, {kTimeField, "4"}, {kNewEpochField, "0"}},
         {{kNewEpochField, "2000.001"}}},
        {"equal epochs copy the normalised typed coordinates",
         {{kDateField, "2000.0621"}, {kRightAscensionField, " 12.340"}, {kDeclinationField, "56.28000"}},
         {{kNewRightAscensionField, "12.34"}, {kNewDeclinationField, "56.28"}}},
        {"sidereal time at 2000 January 1, 12h UT, at the default longitude",
         {{kDateField, "2000.0101"}, {kTimeField, "4"}},
         {{kSiderealTimeField, " 10.302712"}}},
        {"a latitude of 100 degrees computes",
         {{kDateField, "2000.0621"}, {kLatitudeField, "100"}},
         {{kLatitudeField, "100"}}},
    };
    for (const auto& c : cases) {
        FieldTexts f = DefaultFieldTexts();
        for (const auto& [field, text] : c.inputs) f[field] = text;
        const FieldTexts after = Run(f);
        for (const auto& out : c.outputs)
            EXPECT_EQ(after[out.field], out.text) << c.name << ", " << FieldName(out.field);
    }
}

TEST_F(CalculateTest, EveryOutputFieldIsRewritten) {
    FieldTexts f = Fields({{kDateField, "2000.0621"}});
    // The loop needs the output fields to have consecutive indices from the first to the last
    // named here. An output numbered outside that range would not be checked.
    for (int field = kNewRightAscensionField; field <= kDawnField; ++field) f[field] = "stale";
    const FieldTexts after = Run(f);
    for (int field = kNewRightAscensionField; field <= kDawnField; ++field) {
        EXPECT_NE(after[field], "stale") << FieldName(field);
        // A result that is not finite would also differ from "stale", so its printed form is
        // looked for separately.
        EXPECT_EQ(after[field].find("nan"), std::string::npos) << FieldName(field);
        EXPECT_EQ(after[field].find("inf"), std::string::npos) << FieldName(field);
    }
    EXPECT_EQ(after[kLocationField], "Kestrel Ridge Astr. Observatory");
}

// A German environment (decimal comma) changes no text of a whole run: the
// inputs, the Julian Date, the air mass and every other result keep their ".".
TEST_F(CalculateTest, DecimalCommaLocaleChangesNoText) {
    const FieldTexts inC = Run(DefaultFieldTexts());
    // Declared before the switch, so that it also goes out of scope when the assertion below
    // leaves the test early.
    const CLocaleAtEnd restore;
    ASSERT_TRUE(UseDecimalCommaLocale()) << "the locale " << kDecimalCommaLocale << " could not be set or built";
    const FieldTexts underComma = Run(DefaultFieldTexts());
    // Fields are numbered from 1, and kFieldCount is itself a valid index.
    for (int field = 1; field <= kFieldCount; ++field) EXPECT_EQ(underComma[field], inC[field]) << FieldName(field);
    EXPECT_EQ(underComma[kLongitudeField], "122.50514");
    // The default texts take the clock's date and time: 21h05m34s on March 5 plus zone 8 is
    // 5h05m34s UT on March 6, about 0.212 of a day after 2460375.5.
    EXPECT_EQ(underComma[kJulianDateField], " 2460375.71219");
}

TEST_F(CalculateTest, SecondRunReusesTheDateTheClockWrote) {
    const FieldTexts first = Run(Fields({{kDateField, "0"}}));
    EXPECT_EQ(first[kDateField], "2024.0305");
    EXPECT_EQ(first[kTimeField], "21.0534");
    // The first run left a date other than 0 in its fields, so this much later clock must not be
    // consulted. Calculate is called directly because Run passes the test clock.
    const FixedClock later({2030, 12, 31, 1, 2, 3});
    const RunOutcome second = Calculate(first, later, boundaries_);
    ASSERT_FALSE(second.Refused());
    EXPECT_EQ(second.fields, first);
}

TEST_F(CalculateTest, WithoutBoundaryTableTheConstellationIsEmpty) {
    const BoundaryTable notLoaded;
    const RunOutcome outcome = Calculate(Fields({{kDateField, "2000.0621"}}), kTestClock, notLoaded);
    ASSERT_FALSE(outcome.Refused());
    EXPECT_EQ(outcome.fields[kConstellationField], "");
    EXPECT_EQ(outcome.fields[kGalacticLongitudeField], " 127.4151");
}

TEST_F(CalculateTest, RefusedRunChangesNoField) {
    const std::pair<int, const char*> refusals[] = {
        {kTimeZoneField, "40000"},     {kRightAscensionField, "1e999"},
        {kDateField, "40000.0101"},    {kDateField, "31000.0101"},  // beyond the years the Julian Date counts
        {kDeclinationField, "-40000"},
    };
    for (const auto& [field, text] : refusals) {
        FieldTexts f = Fields({{kDateField, "2000.0621"}});
        f[field] = text;
        // A zone of 7.5 would be rewritten as 8 by a run that succeeds. If a refusal came after
        // some texts had been normalised, the comparison with f would show it.
        f[kTimeZoneField] = field == kTimeZoneField ? text : "7.5";
        const RunOutcome outcome = Calculate(f, kTestClock, boundaries_);
        EXPECT_TRUE(outcome.Refused()) << FieldName(field) << " " << text;
        EXPECT_EQ(outcome.fields, f) << FieldName(field) << " " << text;
        EXPECT_EQ(outcome.error.find(FieldCaption(field)), 0u) << outcome.error;
    }
}

// Refusals speak of what the user typed, never of the calendar's inner steps.
TEST_F(CalculateTest, RefusalsNameTheTypedFieldAndQuantity) {
    // The year 31000 fits 16 bits and passes the field's own range; it is the Julian Date that
    // can't count it. March 30768 is the first month past that limit. The right ascension is
    // nudged up while it is unpacked, which is why the message says 32768 and not the typed
    // number.
    const struct {
        std::initializer_list<std::pair<int, const char*>> inputs;
        const char* message;
    } cases[] = {
        {{{kTimeZoneField, "40000"}}, "TIME ZONE (PST=8): 40000 is outside -32768 to 32767"},
        {{{kDateField, "31000.0101"}},
         "DATE (YYYY.MMDD): the year 31000 is beyond the years the Julian Date can count (up to February 30768)"},
        {{{kDateField, "30768.0301"}},
         "DATE (YYYY.MMDD): the year 30768 is beyond the years the Julian Date can count (up to February 30768)"},
        {{{kRightAscensionField, "32767.99999999999"}}, "RIGHT ASCENSION: 32768 is outside -32767 to 32767"},
    };
    for (const auto& c : cases) EXPECT_EQ(Calculate(Fields(c.inputs), kTestClock, boundaries_).error, c.message);
}

}  // namespace
}  // namespace orrivane
