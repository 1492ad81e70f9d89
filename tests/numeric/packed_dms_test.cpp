/*
 * Checks the conversions between decimal units and a packed number whose decimals hold two digits
 * of minutes, then the seconds: 22.1232 stands for 22 units, 12 minutes, 32 seconds. Each
 * worked-value table drives two tests, one for UnpackDms or PackDms and one for its Value twin, so
 * a changed row affects both. Separate tests hold the inputs where the twins part, just below a
 * whole minute. The rest cover the sixteen-bit limit on whole units and values that are not
 * finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numeric/int16.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"

namespace orrivane {
namespace {

// The sign has its own field and whole is a magnitude, so -0.30 can be told from 0.30 although
// both have 0 whole units. Zero has sign 0.
struct UnpackCase {
    double packed;
    std::int16_t whole;
    std::int16_t minutes;
    double seconds;
    std::int16_t sign;
    double decimal;
};

// Seconds of a hair below zero come from the base-2 form of the typed
// minutes and are given to about three digits.
constexpr double kSecondsTolerance = 1e-13;

// Minutes and seconds are not held below 60: 45.99999 gives 99 and 99.9, hence 45 + 99/60 +
// 99.9/3600 = 46.67775. Seconds are rounded to single precision, so 51.4 is listed as
// 51.400001525878906.
const UnpackCase kUnpackCases[] = {
    {22.1232, 22, 12, 32.0, 1, 22.20888888888889},
    {-52.41, 52, 41, -0.0000000000346, -1, -52.68333333333332},
    {-0.30, 0, 30, 0.0, -1, -0.5},
    {12.34, 12, 34, -0.0000000000014, 1, 12.566666666666666},
    {122.50514, 122, 50, 51.400001525878906, 1, 122.84761111153496},
    {45.99999, 45, 99, 99.9000015258789, 1, 46.677750000423856},
    {20.4058, 20, 40, 58.0, 1, 20.68277777777778},
    {0.0, 0, 0, 0.0, 0, 0.0},
};

TEST(UnpackDms, WorkedValues) {
    for (const auto& c : kUnpackCases) {
        const DmsParts parts = UnpackDms(c.packed);
        EXPECT_EQ(parts.whole, c.whole) << c.packed;
        EXPECT_EQ(parts.minutes, c.minutes) << c.packed;
        EXPECT_NEAR(parts.seconds, c.seconds, kSecondsTolerance) << c.packed;
        EXPECT_EQ(parts.sign, c.sign) << c.packed;
        EXPECT_EQ(parts.decimal, c.decimal) << c.packed;
    }
}

TEST(UnpackDmsValue, AgreesWithUnpackDmsOnTheWorkedValues) {
    for (const auto& c : kUnpackCases) EXPECT_EQ(UnpackDmsValue(c.packed), c.decimal) << c.packed;
}

TEST(UnpackDms, NudgeCountsMinutesTypedAHairLow) {
    // (12.34 - 12) * 100 is 33.999999999999986 in double precision.
    EXPECT_EQ(UnpackDms(12.34).minutes, 34);
    // 0.29 * 100 is 28.999999999999996, so plain truncation would count 28.
    EXPECT_EQ(UnpackDms(0.29).minutes, 29);
}

TEST(UnpackDms, NegativeValueWithZeroWholePartKeepsItsSign) {
    EXPECT_EQ(UnpackDms(LeadingNumberValue("-0.30")).decimal, -0.5);
}

// A date packs the same way as year.MMDD, so the day comes out in the seconds.
struct DateCase {
    double packed;
    std::int16_t year;
    std::int16_t month;
    float day;
    std::int16_t sign;
};

TEST(UnpackDms, DatesGiveYearMonthAndDay) {
    const DateCase cases[] = {
        {2024.0317, 2024, 3, 17.0f, 1},
        {2024.1231, 2024, 12, 31.0f, 1},
        {-1999.1001, 1999, 10, 1.0f, -1},
    };
    for (const auto& c : cases) {
        const DmsParts parts = UnpackDms(c.packed);
        EXPECT_EQ(parts.whole, c.year) << c.packed;
        EXPECT_EQ(parts.minutes, c.month) << c.packed;
        // Exact equality holds because of the single-precision rounding: doubles near 2024 are
        // about 2e-13 apart, which grows to about 2e-9 in the day, far less than a float step at
        // 17.
        EXPECT_EQ(parts.seconds, c.day) << c.packed;
        EXPECT_EQ(parts.sign, c.sign) << c.packed;
    }
}

TEST(UnpackDms, TwinsDifferOnlyWhereTheNudgeLiftsTheSecondsDigits) {
    // 10.12999999: 12 minutes and 99.9999 seconds in UnpackDms, 13 minutes
    // and -0.0001 seconds in UnpackDmsValue.
    const DmsParts parts = UnpackDms(10.12999999);
    EXPECT_EQ(parts.minutes, 12);
    // Floats just below 100 are about 7.6e-6 apart, so the tolerance allows roughly one step.
    EXPECT_NEAR(parts.seconds, 99.9999, 1e-5);
    const double thirteenMinutesLessATenThousandth =
        13.0 / 60.0 + 10.0 + static_cast<double>(static_cast<float>(-0.0000999999993)) / 3600.0;
    // Doubles near 10.2 are about 1.8e-15 apart, so this tolerance admits only the identical
    // value.
    EXPECT_NEAR(UnpackDmsValue(10.12999999), thirteenMinutesLessATenThousandth, 1e-15);
}

struct PackCase {
    double decimal;
    float packed;
    const char* text;  // blank-led single-precision text of the packed value
};

// Packing 4.99999 gives 0.99999 * 60 = 59.9994 minutes, then 0.9994 * 60 = 59.964 seconds, hence
// 4.5959964.
const PackCase kPackCases[] = {
    {22.20888888888889, 22.123199462890625f, " 22.1232"},
    {-52.68333333333333, -52.40999984741211f, "-52.41"},
    {-0.5, -0.3f, "-.3"},
    {12.5, 12.3f, " 12.3"},
    {4.99999, 4.5959964f, " 4.595996"},
    {4.999999, 4.5959997f, " 4.596"},  // 59 minutes 60 seconds, not carried
    {4.99999995, 5.0f, " 5"},          // less than 1e-7 below a whole unit
    {0.0, 0.0f, " 0"},
};

TEST(PackDms, WorkedValues) {
    for (const auto& c : kPackCases) {
        const float packed = PackDms(c.decimal);
        EXPECT_EQ(packed, c.packed) << c.decimal;
        EXPECT_EQ(BlankLedTextSingle(packed), c.text) << c.decimal;
    }
}

TEST(PackDmsValue, AgreesWithPackDmsOnTheWorkedValues) {
    for (const auto& c : kPackCases) EXPECT_EQ(PackDmsValue(c.decimal), c.packed) << c.decimal;
}

TEST(PackDms, TwinsDifferJustBelowAWholeMinute) {
    // 4.49999995 lies 3e-6 minutes below 4 units 30 minutes.
    EXPECT_EQ(BlankLedTextSingle(PackDms(4.49999995)), " 4.296");
    // PackDms keeps 29 minutes and 59.99982 seconds, which seven digits show as 4.296;
    // PackDmsValue counts 30 minutes.
    EXPECT_EQ(BlankLedTextSingle(PackDmsValue(4.49999995)), " 4.3");
}

TEST(PackDms, SignSurvivesTheRoundTrip) {
    const double decimal = UnpackDms(-52.41).decimal;
    EXPECT_EQ(decimal, -52.68333333333332);
    EXPECT_EQ(PackDms(decimal), -52.40999984741211f);
}

TEST(PackedDms, WholeUnitsBeyondSixteenBitsAreRefused) {
    EXPECT_EQ(UnpackDms(32767.5).whole, 32767);
    EXPECT_EQ(UnpackDms(-32767.5).whole, 32767);
    EXPECT_EQ(PackDms(32767.5), 32767.3f);
    // The limit applies to the magnitude, so -32768 is refused although a sixteen-bit integer
    // could hold it.
    for (const double value : {32768.0, -32768.0, 40000.0, 1e300}) {
        EXPECT_THROW(UnpackDms(value), Int16Overflow) << value;
        EXPECT_THROW(UnpackDmsValue(value), Int16Overflow) << value;
        EXPECT_THROW(PackDms(value), Int16Overflow) << value;
        EXPECT_THROW(PackDmsValue(value), Int16Overflow) << value;
    }
    try {
        UnpackDms(40000.0);
        // Reached only when nothing was thrown; without it a missing exception would pass
        // unnoticed.
        FAIL();
    } catch (const Int16Overflow& e) {
        EXPECT_EQ(std::string(e.what()).find("the whole units of the packed value 40000"), 0u) << e.what();
    }
}

// The whole units as the unpacking counts them: a hair below 32768 the
// nudge makes 32768, which does not fit; a little further below it does not.
TEST(PackedDms, WholeUnitsCountTheNudge) {
    // The rows bracket the nudge: 2e-7 below a unit still counts the lower one, 1e-7 below counts
    // the next. The expected count is a double because 32768 does not fit std::int16_t.
    const struct {
        double packed;
        double whole;
    } cases[] = {
        {32767.9999998, 32767},  {-32767.9999998, 32767},     {32767.9999999, 32768},
        {32767.99999995, 32768}, {-32767.99999999999, 32768}, {22.99999999, 23},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PackedWholeUnits(c.packed), c.whole) << c.packed;
        if (c.whole > 32767) {
            EXPECT_THROW(UnpackDms(c.packed), Int16Overflow) << c.packed;
        } else {
            EXPECT_EQ(UnpackDms(c.packed).whole, c.whole) << c.packed;
        }
    }
}

TEST(PackedDms, NonFiniteValuesAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // NaN compares false with every limit, so a range check written only as "greater than" would
    // let it through.
    for (const double value : {nan, infinity, -infinity}) {
        EXPECT_THROW(UnpackDms(value), Int16Overflow);
        EXPECT_THROW(PackDms(value), Int16Overflow);
    }
}

}  // namespace
}  // namespace orrivane
