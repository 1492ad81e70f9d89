// Angles and times typed as observers type them: every form read, and the
// texts of no form, out-of-range parts and sign traps refused.
#include <gtest/gtest.h>

#include "night/angle_text.hpp"

namespace orrivane::night {
namespace {

// 5h35m17s, 5h35m17.3s and 5 deg 23' 28" in decimal units.
constexpr double k53517 = 5.0 + 35.0 / 60.0 + 17.0 / 3600.0;
constexpr double k535173 = 5.0 + 35.0 / 60.0 + 17.3 / 3600.0;
constexpr double k52328 = 5.0 + 23.0 / 60.0 + 28.0 / 3600.0;

struct ReadCase {
    const char* text;
    AngleKind kind;
    double value;
};

TEST(ReadAngleText, ReadsEveryForm) {
    const ReadCase cases[] = {
        // packed, as the fields are read
        {"5.3517", AngleKind::kHours, k53517},
        {" 5.3517 ", AngleKind::kHours, k53517},
        {"-5.2328", AngleKind::kDegrees, -k52328},
        {"+5.2328", AngleKind::kDegrees, k52328},
        {"\u22125.2328", AngleKind::kDegrees, -k52328},
        {"12", AngleKind::kHours, 12.0},
        {"-0.3", AngleKind::kDegrees, -0.5},
        // colons, blanks and unit marks
        {"05:35:17.3", AngleKind::kHours, k535173},
        {"5:35:17", AngleKind::kHours, k53517},
        {"5 35 17", AngleKind::kHours, k53517},
        {"5\t35  17", AngleKind::kHours, k53517},
        {"5h35m17s", AngleKind::kHours, k53517},
        {"5h 35m 17.3s", AngleKind::kHours, k535173},
        {"5h35m17", AngleKind::kHours, k53517},
        {"5h", AngleKind::kHours, 5.0},
        {"5:35", AngleKind::kHours, 5.0 + 35.0 / 60.0},
        {"5:35.5", AngleKind::kHours, 5.0 + 35.5 / 60.0},
        {"-05:23:28", AngleKind::kDegrees, -k52328},
        {"-5d23m28s", AngleKind::kDegrees, -k52328},
        {"\u22125\u00B023\u203228\u2033", AngleKind::kDegrees, -k52328},
        {"-5\u00B0 23' 28\"", AngleKind::kDegrees, -k52328},
        {"+5 23 28", AngleKind::kDegrees, k52328},
        // the sign belongs to the whole angle, zero units included
        {"-0:30:00", AngleKind::kDegrees, -0.5},
        {"-00 30 00", AngleKind::kDegrees, -0.5},
        {"\u22120\u00B030\u2032", AngleKind::kDegrees, -0.5},
        // latitude and longitude take the declination's forms, and a hemisphere letter
        {"-33:21:23", AngleKind::kLatitude, -(33.0 + 21.0 / 60.0 + 23.0 / 3600.0)},
        {"33 21 23 S", AngleKind::kLatitude, -(33.0 + 21.0 / 60.0 + 23.0 / 3600.0)},
        {"33.2123N", AngleKind::kLatitude, 33.0 + 21.0 / 60.0 + 23.0 / 3600.0},
        {"5d23m28s", AngleKind::kLatitude, k52328},
        {"13:14:24E", AngleKind::kLongitude, -(13.0 + 14.0 / 60.0 + 24.0 / 3600.0)},
        {"13\u00B014\u203224\u2033 E", AngleKind::kLongitude, -(13.0 + 14.0 / 60.0 + 24.0 / 3600.0)},
        {"116.5154W", AngleKind::kLongitude, 116.0 + 51.0 / 60.0 + 54.0 / 3600.0},
    };
    for (const ReadCase& c : cases) {
        const AngleReading reading = ReadAngleText(c.text, c.kind);
        EXPECT_EQ(reading.fault, AngleFault::kNone) << c.text;
        EXPECT_NEAR(reading.value, c.value, 1e-12) << c.text;
    }
}

struct RefusalCase {
    const char* text;
    AngleKind kind;
    AngleFault fault;
};

TEST(ReadAngleText, RefusesTextsOfNoForm) {
    const RefusalCase cases[] = {
        {"N53", AngleKind::kLatitude, AngleFault::kNoForm},
        {"5.3517abc", AngleKind::kHours, AngleFault::kNoForm},
        {"abc", AngleKind::kHours, AngleFault::kNoForm},
        {"nan", AngleKind::kDegrees, AngleFault::kNoForm},
        {"inf", AngleKind::kDegrees, AngleFault::kNoForm},
        {"-inf", AngleKind::kDegrees, AngleFault::kNoForm},
        {"", AngleKind::kDegrees, AngleFault::kNoForm},
        {"  ", AngleKind::kDegrees, AngleFault::kNoForm},
        {"--5", AngleKind::kDegrees, AngleFault::kNoForm},
        {"12h30x", AngleKind::kHours, AngleFault::kNoForm},
        {"1 .5", AngleKind::kDegrees, AngleFault::kNoForm},
        // separators mixed, parts out of order or too many, a trailing separator
        {"5:35 17", AngleKind::kHours, AngleFault::kNoForm},
        {"5h35:17", AngleKind::kHours, AngleFault::kNoForm},
        {"5h17s", AngleKind::kHours, AngleFault::kNoForm},
        {"5:35:17:02", AngleKind::kHours, AngleFault::kNoForm},
        {"5:35:", AngleKind::kHours, AngleFault::kNoForm},
        // a fraction only on the last of two or three parts
        {"5.5:30", AngleKind::kHours, AngleFault::kNoForm},
        {"5.5h", AngleKind::kHours, AngleFault::kNoForm},
        {"5:35.5:17", AngleKind::kHours, AngleFault::kNoForm},
        // the units of the kind only: no degrees on hours, no hours on degrees
        {"5\u00B035\u2032", AngleKind::kHours, AngleFault::kNoForm},
        {"5h23m28s", AngleKind::kDegrees, AngleFault::kNoForm},
        // each input its own two hemisphere letters
        {"33 21 23 E", AngleKind::kLatitude, AngleFault::kNoForm},
        {"13 14 N", AngleKind::kLongitude, AngleFault::kNoForm},
        {"5 23 28 S", AngleKind::kDegrees, AngleFault::kNoForm},
        {"-33 21 S", AngleKind::kLatitude, AngleFault::kSignAndHemisphere},
        {"+13.14E", AngleKind::kLongitude, AngleFault::kSignAndHemisphere},
        // minutes or seconds of 60 or more
        {"5:60:00", AngleKind::kHours, AngleFault::kSixtyOrMore},
        {"5 35 60", AngleKind::kHours, AngleFault::kSixtyOrMore},
        {"-5d23m59.99s", AngleKind::kDegrees, AngleFault::kNone},
        {"-5d23m60s", AngleKind::kDegrees, AngleFault::kSixtyOrMore},
        {"5:99", AngleKind::kDegrees, AngleFault::kSixtyOrMore},
        // packed values the notation cannot hold
        {"1e9", AngleKind::kDegrees, AngleFault::kTooLarge},
        {"1e400", AngleKind::kDegrees, AngleFault::kTooLarge},
    };
    for (const RefusalCase& c : cases) EXPECT_EQ(ReadAngleText(c.text, c.kind).fault, c.fault) << c.text;
}

TEST(AngleFaultReason, NamesTheTextAndTheFormsTaken) {
    const std::string noForm = AngleFaultReason("N53", AngleFault::kNoForm, AngleKind::kLatitude, "latitude");
    EXPECT_EQ(noForm.rfind("\"N53\" is not a latitude: it takes packed D.MMSS", 0), 0U) << noForm;
    EXPECT_NE(noForm.find("-05:23:28"), std::string::npos) << noForm;
    EXPECT_NE(noForm.find("N or S after it"), std::string::npos) << noForm;
    const std::string hours = AngleFaultReason("5.3517abc", AngleFault::kNoForm, AngleKind::kHours, "right ascension");
    EXPECT_NE(hours.find("5h35m17s"), std::string::npos) << hours;
    EXPECT_EQ(AngleFaultReason("5:60", AngleFault::kSixtyOrMore, AngleKind::kHours, "time"),
              "\"5:60\": its minutes and seconds must be under 60");
}

}  // namespace
}  // namespace orrivane::night
