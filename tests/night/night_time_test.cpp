// The planner's time zones against zdump and Python's zoneinfo: offsets in
// force and local times around the clock changes of 2040, 2070 and 2099,
// from the reference tables that fixtures/make_zone_fixtures.py writes;
// zone names read from the database's list, and the names suggested for a
// mistyped one.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "fixture_table.hpp"
#include "night/instant_text.hpp"
#include "night/internal/night_time.hpp"
#include "night/night_request.hpp"
#include "night/zone_names.hpp"

namespace orrivane::night {
namespace {

// "2040-03-25T02:30:00" as a local date and time.
LocalDateTime LocalOf(const std::string& text) {
    // Numbers are read in decimal, so a leading zero is harmless: "08" gives 8.
    LocalDateTime local;
    // Takes the "-", "T" or ":" between two numbers. Left in the stream, the "-" of "-03" would be
    // read as the sign of the month.
    char separator = 0;
    std::istringstream in(text);
    in >> local.year >> separator >> local.month >> separator >> local.day >> separator >> local.hour >> separator >>
        local.minute >> separator >> local.second;
    return local;
}

// Any word but these two falls through to kUnique, so a new kind of fit in the table needs its own
// line here.
LocalTimeFit FitOf(const std::string& name) {
    if (name == "repeated") return LocalTimeFit::kLater;
    if (name == "skipped") return LocalTimeFit::kNonexistent;
    return LocalTimeFit::kUnique;
}

TEST(NamedZone, OffsetsAndLocalTextsAgreeWithZdumpAndZoneinfo) {
    const std::vector<FixtureRow> rows = ReadFixtureTable("zone_offsets.csv");
    // An empty table would let the loop below run zero times and the test pass having compared
    // nothing.
    ASSERT_FALSE(rows.empty());
    for (const FixtureRow& row : rows) {
        const SiteZone zone = NamedZone(row.at("zone"));
        const std::int64_t unix = std::stoll(row.at("unix"));
        EXPECT_EQ(OffsetEastAt(zone, unix), std::stoll(row.at("offset_east_s"))) << row.at("local");
        // The instant carries its own offset, so the local text depends on both values. A Julian
        // date near 2.5 million in a double resolves about 40 microseconds, fine enough to name
        // the whole second.
        const NightInstant instant{JulianDateOfUnix(static_cast<double>(unix)), OffsetEastAt(zone, unix)};
        EXPECT_EQ(LocalIsoText(instant), row.at("local")) << row.at("zone");
    }
}

// The reverse direction: a local time goes in, and both the instant and the kind of fit must
// match.
TEST(NamedZone, LocalTimesAroundClockChangesAgreeWithZoneinfo) {
    const std::vector<FixtureRow> rows = ReadFixtureTable("zone_local_times.csv");
    ASSERT_FALSE(rows.empty());
    for (const FixtureRow& row : rows) {
        const LocalToUtc utc = UtcOfLocal(NamedZone(row.at("zone")), LocalOf(row.at("local")));
        const std::string what = row.at("zone") + " " + row.at("local");
        // Compared for skipped times too, so every row needs a number in its unix column;
        // std::stoll throws on an empty cell.
        EXPECT_EQ(utc.unixSeconds, std::stoll(row.at("unix"))) << what;
        EXPECT_EQ(utc.fit, FitOf(row.at("fit"))) << what;
    }
}

// Case counts: "europe/madrid" is refused although it differs from a listed name in case alone.
TEST(NamedZone, RefusesNamesOutsideTheListAndSuggestsTheMeantOnes) {
    struct Case {
        const char* name;
        const char* reasonEnd;
    };
    for (const Case& c : {
             Case{"europe/madrid", "; did you mean Europe/Madrid?"},
             Case{"EUROPE/MADRID", "; did you mean Europe/Madrid?"},
             Case{"Europe/Madird", "; did you mean Europe/Madrid?"},
             Case{"madrid", "; did you mean Europe/Madrid?"},
             Case{"america/new york", "; did you mean America/New_York?"},
             Case{"Mars/Olympus_Mons", " (use an IANA name like Europe/Madrid)"},
             // the zone library's own forms and paths are not names of the list
             Case{"localtime", " (use an IANA name like Europe/Madrid)"},
             Case{"/usr/share/zoneinfo/Europe/Berlin", " (use an IANA name like Europe/Madrid)"},
             Case{"right/Europe/Berlin", " (use an IANA name like Europe/Madrid)"},
             Case{"Fixed/UTC+05:00:00", " (use an IANA name like Europe/Madrid)"},
         }) {
        try {
            NamedZone(c.name);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const NightInputError& e) {
            EXPECT_EQ(e.input(), NightInputKind::kTz);
            // The whole reason is compared, the name quoted as typed: unknown time zone "madrid";
            // did you mean Europe/Madrid?
            EXPECT_EQ(std::string(e.reason()), "unknown time zone \"" + std::string(c.name) + "\"" + c.reasonEnd);
        }
    }
    // A name holding control bytes is shown escaped, never sent to the terminal as typed.
    try {
        NamedZone("Eu\x1b[31mrope");
        ADD_FAILURE() << "a name with an escape: accepted";
    } catch (const NightInputError& e) {
        // The one escape byte becomes four visible characters, a backslash and x1B, while the
        // harmless "[31m" stays.
        EXPECT_EQ(std::string(e.reason()),
                  "unknown time zone \"Eu\\x1B[31mrope\" (use an IANA name like Europe/Madrid)");
    }
}

TEST(ZoneNamesOf, ReadsTheZoneAndLinkLinesOfTheList) {
    // A Z line names its zone in the second field, an L line its link in the third. The R line and
    // the continuation line starting with "1" must add no name.
    std::istringstream zi(
        "# version 2025b\n"
        "R E 1981 ma - Mar lSu 1u 1 S\n"
        "Z Europe/Berlin 0:53:28 - LMT 1893 Ap\n"
        "1 c CE%sT 1945 May 24 2\n"
        "Z Etc/UTC 0 - UTC\n"
        "L Etc/UTC UTC\n"
        "L Europe/Berlin Arctic/Longyearbyen\n");
    // Berlin comes first in the text but third here, so the result must be sorted.
    EXPECT_EQ(ZoneNamesOf(zi), (std::vector<std::string>{"Arctic/Longyearbyen", "Etc/UTC", "Europe/Berlin", "UTC"}));

    // The system's list varies with the installed database, so only a few names and the order are
    // checked.
    const std::vector<std::string>& system = SystemZoneNames();
    for (const char* name : {"Europe/Berlin", "America/Santiago", "US/Eastern", "UTC"}) {
        EXPECT_TRUE(HasZoneName(system, name)) << name;
    }
    EXPECT_TRUE(std::is_sorted(system.begin(), system.end()));
}

TEST(ZoneSuggestions, CaseFirstThenCloseNamesNearestFirst) {
    const std::vector<std::string> names{"America/Sao_Paulo", "Asia/Dubai",  "Europe/Madrid", "Europe/Malta",
                                         "Europe/Riga",       "Europe/Rome", "US/Pacific"};
    struct Case {
        const char* text;
        std::vector<std::string> suggestions;
    };
    // "Europe/Rime" is one letter from Rome and two from Riga, hence that order. "sao paulo" shows
    // that the region may be left out and a space may stand for the underscore. A text close to
    // nothing, or empty, gets no suggestion.
    for (const Case& c : {
             Case{"EUROPE/MALTA", {"Europe/Malta"}},
             Case{"Europe/Rime", {"Europe/Rome", "Europe/Riga"}},
             Case{"sao paulo", {"America/Sao_Paulo"}},
             Case{"Asia/Dubia", {"Asia/Dubai"}},
             Case{"madird", {"Europe/Madrid"}},
             Case{"Mars", {}},
             Case{"", {}},
         }) {
        // Vectors compare element by element, so the order of the suggestions is tested as well.
        EXPECT_EQ(ZoneSuggestions(names, c.text), c.suggestions) << c.text;
    }
}

}  // namespace
}  // namespace orrivane::night
