/*
 * Checks how ReadInputs turns typed texts into an Observation. A call has two results, and the
 * tests look at both: the returned values, with the local time moved to universal time, and the
 * field texts, which are rewritten in place in normalised form. Because of that rewriting, the
 * cases build their texts afresh. Input that can't be computed with ends in a RunRefused whose
 * message begins with the field's caption, while odd but computable input goes through.
 */
#include <gtest/gtest.h>

#include "app/run/read_inputs.hpp"
#include "app/run/run_refused.hpp"
#include "dated_fields.hpp"

namespace orrivane {
namespace {

// The hour is the plain sum of hour and zone, less 24 only when the day moves on. It can therefore
// be 24 or negative.
struct UniversalTimeCase {
    const char* date;
    const char* time;
    const char* zone;
    int year, month, day, utHour;
};

TEST(ReadInputs, LocalTimeBecomesUniversalDateAndHour) {
    // The day moves on when the sum exceeds 24: 23 + 8 = 31 gives 7h on the next day, and December
    // 31 then becomes January 1 of the next year. A month ends only when the day is exactly one
    // past its last, so day 29 of February 2001 turns into March 1 but day 30 stays.
    const UniversalTimeCase cases[] = {
        {"2024.0305", "20.00", "8", 2024, 3, 6, 4},
        {"2024.0305", "16.00", "8", 2024, 3, 5, 24},  // a sum of exactly 24 stays on the day
        {"2023.1231", "23.00", "8", 2024, 1, 1, 7},
        {"2001.0228", "22.00", "5", 2001, 3, 1, 3},
        {"2000.0228", "22.00", "5", 2000, 2, 29, 3},
        {"1900.0228", "22.00", "5", 1900, 3, 1, 3},   // Gregorian: 1900 is common
        {"1500.0228", "22.00", "5", 1500, 2, 29, 3},  // Julian: 1500 is leap
        {"2024.0305", "1.00", "-5", 2024, 3, 5, -4},  // negative sums stay on the day
        {"2024.0305", "-1.3", "0", 2024, 3, 5, 1},    // the time's sign is not used
        {"-44.0315", "12", "0", -44, 3, 15, 12},
        {"2001.0132", "12", "0", 2001, 2, 1, 12},
        {"2001.0230", "12", "0", 2001, 2, 30, 12},  // only exact day values roll over
        {"-4.0228", "22", "5", -4, 2, 29, 3},       // -4 is a Julian leap year
        {"-1.0228", "22", "5", -1, 3, 1, 3},
        {"2024.0430", "22", "5", 2024, 5, 1, 3},
    };
    for (const auto& c : cases) {
        FieldTexts f = WithDate(c.date, c.time, c.zone);
        const Observation o = ReadInputs(f, kTestClock);
        // Names the case in a failure, since the four comparisons print only bare numbers.
        const std::string where = std::string(c.date) + " " + c.time + " zone " + c.zone;
        EXPECT_EQ(o.year, c.year) << where;
        EXPECT_EQ(o.month, c.month) << where;
        EXPECT_EQ(o.day, c.day) << where;
        EXPECT_EQ(o.utHour, c.utHour) << where;
    }
}

// The digits after the point are packed minutes, so .3 means 30 minutes and not three tenths of an
// hour.
TEST(ReadInputs, TimeOfMinusOnePointThreeIsOneHourThirtyMinutes) {
    FieldTexts f = WithDate("2024.0305", "-1.3", "0");
    const Observation o = ReadInputs(f, kTestClock);
    EXPECT_EQ(o.minute, 30);
    EXPECT_NEAR(o.second, 0.0f, 1e-6f);
}

TEST(ReadInputs, DateZeroReadsTheClockWhateverTheTimeField) {
    // A text without a number reads as 0, so it asks for the clock just as a typed 0 does.
    for (const char* date : {"0", "", "letters", " 0.0 "}) {
        FieldTexts f = WithDate(date, "17.5557", "8");
        const Observation o = ReadInputs(f, kTestClock);
        EXPECT_EQ(f[kDateField], "2024.0305") << date;
        // Date and time are taken from the clock together: the typed 17.5557 is replaced by
        // 21h05m34s, even though it is a valid time.
        EXPECT_EQ(f[kTimeField], "21.0534") << date;
        EXPECT_EQ(o.year, 2024);
        EXPECT_EQ(o.month, 3);
        EXPECT_EQ(o.day, 6);  // 21h local + 8 = 29h: the next UT day
        EXPECT_EQ(o.utHour, 5);
        EXPECT_EQ(o.minute, 5);
        EXPECT_EQ(o.second, 34.0f);
    }
}

struct NormalisedCase {
    int field;
    const char* typed;
    const char* written;
};

TEST(ReadInputs, WritesNormalisedTextsBack) {
    // The zone is rounded to a whole number with halves going to the even neighbour: 7.5 gives 8,
    // 6.5 gives 6 and −3.5 gives −4. An exponent may be written with D as well as E, and text that
    // is no number becomes 0.
    const NormalisedCase cases[] = {
        {kTimeZoneField, "7.5", "8"},
        {kTimeZoneField, "6.5", "6"},
        {kTimeZoneField, "-3.5", "-4"},
        {kTimeZoneField, " 8", "8"},
        {kLongitudeField, " 122.50514", "122.50514"},
        {kLatitudeField, "-.5", "-0.5"},
        {kRightAscensionField, "12.340", "12.34"},
        {kDeclinationField, "abc", "0"},
        {kAboveEpochField, "2000.0", "2000"},
        {kNewEpochField, "1.5D3", "1500"},
        {kDateField, "2024.03050", "2024.0305"},
        {kTimeField, "1e-5", "1E-05"},
        {kTwilightAltitudeField, " -12.50", " -12.50"},  // the twilight field is read, not rewritten
    };
    for (const auto& c : cases) {
        FieldTexts f = WithDate("2024.0305", "20", "8");
        f[c.field] = c.typed;
        // The returned values are dropped here; only the rewritten texts count.
        ReadInputs(f, kTestClock);
        EXPECT_EQ(f[c.field], c.written) << FieldName(c.field) << " \"" << c.typed << '"';
    }
}

TEST(ReadInputs, TargetAndEpochsInRadiansAndYears) {
    FieldTexts f = WithDate("2024.0305", "20", "8");
    // A new epoch of 0 is not used as a year. It sets the flag that asks for the epoch of the
    // date.
    f[kNewEpochField] = "0";
    f[kTwilightAltitudeField] = "-12.5";
    const Observation o = ReadInputs(f, kTestClock);
    // 12.34 is 12h34m, or 12.5667 hours, times 15 for degrees. The comparison is exact, so the
    // divisor must be this very constant: the closer value 57.29577951308232 would change the last
    // digits of the result.
    EXPECT_EQ(o.raRad, 12.566666666666666 * 15 / 57.295779513086);
    EXPECT_EQ(o.decRad, 56.46666666666667 / 57.295779513086);
    // 122.50514 is 122°50′51.4″, or 122.84761111… degrees. The digits after that come from the
    // unpacking and are pinned too.
    EXPECT_EQ(o.longitude, 122.84761111153496);
    EXPECT_EQ(o.zone, 8);
    EXPECT_EQ(o.aboveEpoch, 2000.0);
    EXPECT_TRUE(o.newEpochFromDate);
    EXPECT_EQ(o.twilightAltitude, -12.5);
}

struct RefusalCase {
    int field;
    const char* typed;
    const char* message;
};

TEST(ReadInputs, RefusesValuesBeyondSixteenBitsOrDoubles) {
    // Packed values and the year stop at −32767, while the zone and the sum of hour and zone reach
    // −32768. The sum has its own check, since both parts can fit alone: 32767 + 8 = 32775. 1e999
    // exceeds a double and is called too large, whereas −1e308 is still a number and fails on its
    // range.
    const RefusalCase cases[] = {
        {kTimeZoneField, "40000", "TIME ZONE (PST=8): 40000 is outside -32768 to 32767"},
        {kTimeZoneField, "1e999", "TIME ZONE (PST=8): \"1e999\" is too large to compute with"},
        {kDateField, "40000.0101", "DATE (YYYY.MMDD): the year 40000 is outside -32767 to 32767"},
        {kDateField, "-32768.0101", "DATE (YYYY.MMDD): the year -32768 is outside -32767 to 32767"},
        {kTimeField, "32768.3", "TIME (local): the hour 32768 is outside -32767 to 32767"},
        {kTimeField, "32767.59",
         "TIME (local) and TIME ZONE (PST=8): the hour 32767 plus the zone 8 is 32775, outside -32768 to 32767"},
        {kRightAscensionField, "1e999", "RIGHT ASCENSION: \"1e999\" is too large to compute with"},
        {kLongitudeField, "-40000", "LONGITUDE (+ to W): -40000 is outside -32767 to 32767"},
        {kLongitudeField, "-1e308", "LONGITUDE (+ to W): -1E+308 is outside -32767 to 32767"},
        {kTwilightAltitudeField, "-1e400", "DEFINITION OF TWILIGHT: Sun altitude =: \"-1e400\" is too large"},
        {kTimeZoneField, "32767",
         "TIME (local) and TIME ZONE (PST=8): the hour 20 plus the zone 32767 is 32787, outside -32768 to 32767"},
        // A hair below 32768 the nudge of the unpacking counts 32768 whole units.
        {kRightAscensionField, "32767.99999999999", "RIGHT ASCENSION: 32768 is outside -32767 to 32767"},
        {kDeclinationField, "-32767.9999999", "DECLINATION: -32768 is outside -32767 to 32767"},
        {kLongitudeField, "32767.99999995", "LONGITUDE (+ to W): 32768 is outside -32767 to 32767"},
        {kLatitudeField, "-32767.99999999999", "LATITUDE (+ to N): -32768 is outside -32767 to 32767"},
        {kDateField, "32767.9999999", "DATE (YYYY.MMDD): the year 32768 is outside -32767 to 32767"},
        {kTimeField, "32767.99999995", "TIME (local): the hour 32768 is outside -32767 to 32767"},
    };
    for (const auto& c : cases) {
        FieldTexts f = WithDate("2024.0305", "20", "8");
        f[c.field] = c.typed;
        // EXPECT_THROW would check only the type; the message is needed as well. ADD_FAILURE lets
        // the remaining cases run when nothing is thrown.
        try {
            ReadInputs(f, kTestClock);
            ADD_FAILURE() << c.typed << " was not refused";
        } catch (const RunRefused& e) {
            // Searching backwards from position 0 can match only at the start, so a case may give
            // just the beginning of its message.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

// A long input is quoted with its first 60 characters and "…".
TEST(ReadInputs, LongInputIsQuotedShort) {
    FieldTexts f = WithDate("2024.0305", "20", "8");
    // 400 nines come to about 1e400, beyond the largest double of about 1.8e308.
    f[kDeclinationField] = std::string(400, '9');
    try {
        ReadInputs(f, kTestClock);
        ADD_FAILURE() << "a declination of 400 nines was not refused";
    } catch (const RunRefused& e) {
        // The three bytes are "…" in UTF-8. The escaped quote after them also ends the last hex
        // escape, which would swallow a following hex digit.
        EXPECT_EQ(std::string(e.what()),
                  "DECLINATION: \"" + std::string(60, '9') + "\xE2\x80\xA6\" is too large to compute with");
    }
}

// Just below the edge that the nudge lifts to 32768, packed inputs are read
// with 32767 whole units and keep their texts.
TEST(ReadInputs, PackedInputsJustBelowTheNudgedEdgeAreRead) {
    for (const int field : {kLongitudeField, kLatitudeField, kRightAscensionField, kDeclinationField}) {
        // One step of 0.0000001 further from zero, 32767.9999999, is already lifted to 32768 and
        // refused.
        for (const char* typed : {"32767.9999998", "-32767.9999998"}) {
            FieldTexts f = WithDate("2024.0305", "20", "8");
            f[field] = typed;
            EXPECT_NO_THROW(ReadInputs(f, kTestClock)) << FieldName(field) << " \"" << typed << '"';
            EXPECT_EQ(f[field], typed) << FieldName(field);
        }
    }
}

TEST(ReadInputs, ValuesThatComputeAreNotRefused) {
    FieldTexts f = WithDate("2024.1340", "20", "8");  // a 13th month and a 40th day
    f[kLatitudeField] = "100";
    const Observation o = ReadInputs(f, kTestClock);
    EXPECT_EQ(o.month, 13);
    // 20h plus zone 8 passes 24, so day 40 becomes 41. It is not one past the end of a month, and
    // month 13 stays as typed.
    EXPECT_EQ(o.day, 41);
    EXPECT_EQ(o.latitude, 100.0);
}

}  // namespace
}  // namespace orrivane
