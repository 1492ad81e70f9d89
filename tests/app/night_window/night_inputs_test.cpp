// The night window's plain procedures: the time-zone box's fixed offsets,
// the main window's zone as the box names it, the request made from the
// fields, the one line that names a refused input by its field or box, and
// a name for every input in the window and in the tool.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "app/night_window/night_inputs.hpp"
#include "cli/night_input_option.hpp"
#include "support/test_clock.hpp"

namespace orrivane {
namespace {

TEST(FixedOffsetHoursWest, ReadsUtcOffsetsAsHoursWest) {
    struct Case {
        const char* text;
        std::optional<double> hoursWest;
    };
    for (const Case& c : {Case{"UTC+05:30", -5.5}, Case{"UTC-8", 8.0},
                          Case{"UTC\xE2\x88\x92"
                               "03:30",
                               3.5},
                          Case{"UTC+14", -14.0}, Case{"UTC-14:00", 14.0}, Case{"UTC+5:45", -5.75}, Case{"UTC", 0.0},
                          Case{"Europe/Madrid", std::nullopt}, Case{"Etc/GMT+5", std::nullopt}}) {
        EXPECT_EQ(FixedOffsetHoursWest(c.text), c.hoursWest) << c.text;
    }
}

// Any other text that starts as an offset is refused by the time-zone box,
// not passed on as a zone name or to the main window's TIME ZONE.
TEST(FixedOffsetHoursWest, RefusesEveryOtherOffsetText) {
    struct Case {
        const char* text;
        const char* reasonEnd;
    };
    constexpr const char* kNotAnOffset =
        " is not a fixed offset UTC+H, UTC-H, UTC+H:MM or UTC-H:MM (such as UTC-8 or UTC+05:30)";
    constexpr const char* kTooFar = " is beyond +-14 hours; use an IANA name, such as Pacific/Kiritimati for UTC+14";
    for (const Case& c : {Case{"UTC--5", kNotAnOffset}, Case{"UTC+-5:30", kNotAnOffset}, Case{"UTC+5:-1", kNotAnOffset},
                          Case{"UTC+-15", kNotAnOffset}, Case{"UTC+-99", kNotAnOffset}, Case{"UTC+5:75", kNotAnOffset},
                          Case{"UTC+05:3", kNotAnOffset}, Case{"UTC+05:300", kNotAnOffset},
                          Case{"UTC+005", kNotAnOffset}, Case{"UTC5", kNotAnOffset}, Case{"UTC+", kNotAnOffset},
                          Case{"UTC+ 5", kNotAnOffset}, Case{"UTC+05:30x", kNotAnOffset}, Case{"UTC+14:30", kTooFar},
                          Case{"UTC-15", kTooFar}, Case{"UTC+99", kTooFar}}) {
        try {
            FixedOffsetHoursWest(c.text);
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const night::NightInputError& e) {
            EXPECT_EQ(e.input(), night::NightInputKind::kTz) << c.text;
            EXPECT_EQ(std::string(e.reason()), "\"" + std::string(c.text) + "\"" + c.reasonEnd);
        }
    }
}

TEST(MainWindowZoneChoice, ShowsTheTimeZoneFieldAsAnOffsetFromUtc) {
    struct Case {
        const char* zone;
        const char* choice;
    };
    // The reverse direction: 9.75 hours west shows as 9:45 behind a minus sign, and -5.5 as +5:30.
    // Text that is no number counts as zero, while 20, too large for an offset, is shown as typed.
    for (const Case& c : {Case{"8",
                               "From the main window (UTC\xE2\x88\x92"
                               "8)"},
                          Case{"-5.5", "From the main window (UTC+5:30)"},
                          Case{"9.75",
                               "From the main window (UTC\xE2\x88\x92"
                               "9:45)"},
                          Case{"0", "From the main window (UTC)"}, Case{"abc", "From the main window (UTC)"},
                          Case{"20", "From the main window (20)"}}) {
        FieldTexts fields = DefaultFieldTexts();
        fields[kTimeZoneField] = c.zone;
        EXPECT_EQ(MainWindowZoneChoice(fields), c.choice) << c.zone;
    }
}

TEST(NightRequestFromFields, TakesTheFieldsTheBoxesAndTheClock) {
    FieldTexts fields = DefaultFieldTexts();
    fields[kDateField] = "2024.0305";
    const FixedClock clock(kTestClockReading);
    const night::NightRequest plain = NightRequestFromFields(fields, {"", 120.0, 40.0, "", 0.0}, clock);
    EXPECT_EQ(plain.longitude, "122.50514");
    EXPECT_EQ(plain.latitude, "53.45289");
    EXPECT_EQ(plain.zone, "8");
    EXPECT_FALSE(plain.tzName.has_value());
    EXPECT_EQ(plain.date, "2024.0305");
    EXPECT_EQ(plain.time, "17.5557");
    EXPECT_EQ(plain.twilight, "-10");
    ASSERT_EQ(plain.targets.size(), 1u);
    EXPECT_EQ(plain.targets[0].ra, "12.34");
    EXPECT_EQ(plain.targets[0].dec, "56.28");
    EXPECT_EQ(plain.targets[0].epoch, "2000.0");
    EXPECT_EQ(plain.heightM, 120.0);
    EXPECT_EQ(plain.minAltitudeDeg, 40.0);
    EXPECT_FALSE(plain.clock.has_value());
    EXPECT_EQ(plain.presentInstant, kTestClockInstant);
    EXPECT_FALSE(plain.zoneHoursWest.has_value());

    const night::NightRequest fixed = NightRequestFromFields(fields, {"UTC+05:30", 0.0, 30.0, "", 0.0}, clock);
    EXPECT_EQ(fixed.zoneHoursWest, -5.5);
    EXPECT_FALSE(fixed.tzName.has_value());
    const night::NightRequest named = NightRequestFromFields(fields, {"Europe/Madrid", 0.0, 30.0, "", 0.0}, clock);
    EXPECT_EQ(named.tzName, "Europe/Madrid");
    EXPECT_FALSE(named.zoneHoursWest.has_value());

    // A body of the target box replaces the fields' target; the separation box is passed on.
    const night::NightRequest planet = NightRequestFromFields(fields, {"", 0.0, 30.0, "Saturn", 25.0}, clock);
    ASSERT_EQ(planet.targets.size(), 1u);
    EXPECT_EQ(planet.targets[0].name, "Saturn");
    EXPECT_TRUE(planet.targets[0].ra.empty());
    EXPECT_EQ(planet.moonSeparationDeg, 25.0);
}

// The fields the planner reads otherwise than Calculate: sexagesimal texts
// and hemisphere letters, where Calculate reads the leading number.
TEST(ReadingDifferenceLines, SayWhereThePlannerReadsAFieldOtherwise) {
    FieldTexts fields = DefaultFieldTexts();
    EXPECT_TRUE(ReadingDifferenceLines(fields).empty());
    fields[kRightAscensionField] = "05:35:17";
    fields[kDeclinationField] = "-05:23:28";
    fields[kLatitudeField] = "53.4529 N";   // the same value either way
    fields[kLongitudeField] = "122.50514";  // packed: read alike
    fields[kTimeField] = "N53";             // refused by the planner, which says so itself
    const std::vector<std::string> lines = ReadingDifferenceLines(fields);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "RIGHT ASCENSION \"05:35:17\" is planned as 05h35m17.00s; Calculate reads it as 05h00m00.00s");
    EXPECT_EQ(lines[1],
              "DECLINATION \"-05:23:28\" is planned as -05\u00B023\u203228.0\u2033; Calculate reads it as "
              "-05\u00B000\u203200.0\u2033");
}

TEST(RefusalLine, NamesTheFieldOrBoxInsteadOfTheOption) {
    using Kind = night::NightInputKind;
    struct Case {
        Kind input;
        const char* reason;
        const char* line;
    };
    for (const Case& c :
         {Case{Kind::kLatitude, "\"100\" is beyond +-90 degrees", "LATITUDE (+ to N): \"100\" is beyond +-90 degrees"},
          Case{Kind::kDate, "the year 2200 is outside 1900 to 2100",
               "DATE (YYYY.MMDD): the year 2200 is outside 1900 to 2100"},
          Case{Kind::kTz, "unknown zone \"Mars/Olympus\"", "Time-zone box: unknown zone \"Mars/Olympus\""},
          Case{Kind::kHeight, "too high", "Height box: too high"}}) {
        EXPECT_EQ(RefusalLine(night::NightInputError(c.input, c.reason)), c.line) << c.line;
    }
}

// Every input the planner may refuse has an option of the tool and a place
// in the window, each its own: renaming one cannot leave a refusal unnamed.
TEST(NightInputNames, EveryInputHasAnOptionAndACaption) {
    std::set<int> kinds;
    std::set<std::string_view> options;
    std::set<std::string_view> captions;
    for (const night::NightInputKind input : night::kNightInputKinds) {
        kinds.insert(static_cast<int>(input));
        const std::string_view option = NightInputOption(input);
        const std::string_view caption = NightInputCaption(input);
        EXPECT_TRUE(option.starts_with("--") && option.size() > 2) << static_cast<int>(input);
        EXPECT_FALSE(caption.empty()) << static_cast<int>(input);
        options.insert(option);
        captions.insert(caption);
    }
    // The list holds each kind from the first to the last once.
    const std::size_t count = std::size(night::kNightInputKinds);
    EXPECT_EQ(kinds.size(), count);
    EXPECT_EQ(*kinds.begin(), 0);
    EXPECT_EQ(*kinds.rbegin(), static_cast<int>(count) - 1);
    EXPECT_EQ(options.size(), count);
    EXPECT_EQ(captions.size(), count);
}

}  // namespace
}  // namespace orrivane
