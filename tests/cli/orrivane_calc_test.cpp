#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "body_place_fields.hpp"
#include "night/body_place.hpp"
#include "support/decimal_comma_locale.hpp"
#include "support/scratch_folder.hpp"
#include "support/text_lines.hpp"

namespace {

using orrivane::Lines;
using orrivane::ScratchFolder;

struct Result {
    int status;
    std::string out;
    std::string err;
};

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs orrivane-calc (the one built, or a copy at program) with arguments
// (already quoted for the shell) in folder.
Result RunCalc(const std::string& arguments, const std::filesystem::path& folder,
               const std::filesystem::path& program = ORRIVANE_CALC) {
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() / ("orrivane-calc-stderr-" + std::to_string(getpid()));
    const std::string command =
        "cd '" + folder.string() + "' && '" + program.string() + "' " + arguments + " 2>'" + errors.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    Result result{-1, {}, {}};
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = Contents(errors);
    std::filesystem::remove(errors);
    return result;
}

// Runs orrivane-calc with arguments in an empty folder of its own.
Result RunCalc(const std::string& arguments) {
    const ScratchFolder folder("calc-run");
    return RunCalc(arguments, folder.path());
}

TEST(OrrivaneCalc, FieldsPrintsTwentySevenLinesWithTheClockDate) {
    const Result r = RunCalc("--fields --clock '03-05-2024 21:05:34'");
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "Text1=Kestrel Ridge Astr. Observatory");
    EXPECT_EQ(lines[4], "Text5=2024.0305");
    EXPECT_EQ(lines[5], "Text6=21.0534");
    EXPECT_EQ(lines[19].rfind("Text20=", 0), 0u);
}

TEST(OrrivaneCalc, FieldsAloneRunsOnTheSystemClockAndPrintsTwentySevenLines) {
    EXPECT_EQ(Lines(RunCalc("--fields").out).size(), 27u);
}

TEST(OrrivaneCalc, FriendlyOptionsAndSetReachTheirFields) {
    const Result r = RunCalc("--fields --date 2000.0621 --time 22 --set 'Text27=-10' --dec=56.28 --ra 12.34");
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[24], "Text25= 22.3506");
    EXPECT_EQ(lines[25], "Text26= 1.49175");
    EXPECT_EQ(lines[19], "Text20=UMa");  // the shipped boundary table beside the tool
    EXPECT_EQ(lines[20], "Text21= 127.4151");
}

constexpr const char* kClock = " --clock '03-05-2024 21:05:34'";

TEST(OrrivaneCalc, JsonFieldsAreObjectsWithNumbersAScriptCanUse) {
    const Result r = RunCalc("--json --date 2000.0621 --time 22");
    EXPECT_EQ(r.status, 0);
    const auto report = nlohmann::json::parse(r.out);
    ASSERT_EQ(report["fields"].size(), 27u);
    const auto& dusk = report["fields"]["Text25"];
    EXPECT_EQ(dusk["text"], " 22.3506");
    EXPECT_EQ(dusk["caption"], "Local Time of Dusk");
    EXPECT_EQ(dusk["unit"], "H.MS");
    EXPECT_EQ(dusk["value"], 22.3506);
    EXPECT_NEAR(dusk["decimal"].get<double>(), 22 + 35.0 / 60 + 6.0 / 3600, 1e-9);
    EXPECT_EQ(report["fields"]["Text1"]["text"], "Kestrel Ridge Astr. Observatory");
    EXPECT_TRUE(report["fields"]["Text1"]["value"].is_null());
    EXPECT_EQ(report["fields"]["Text4"]["caption"], "TIME ZONE (PST=8)");
    EXPECT_EQ(report["fields"]["Text5"]["date"], "2000-06-21");
    EXPECT_EQ(report["fields"]["Text13"]["value"], 2451717.75);
    EXPECT_FALSE(report["fields"]["Text13"].contains("decimal"));
    const auto& constellation = report["fields"]["Text20"];
    EXPECT_EQ(constellation["text"], "UMa");
    EXPECT_TRUE(constellation["value"].is_null());
    EXPECT_EQ(constellation["name"], "Ursa Major");
    EXPECT_EQ(constellation["genitive"], "Ursae Majoris");
    EXPECT_EQ(report["notes"], nlohmann::json::array());
}

// A month or a day past its end: the decoded date is the one the run
// counted, a note says so, and the field keeps its legacy text.
TEST(OrrivaneCalc, RolledOverDatesAreDecodedAsTheRunCountsThem) {
    const struct {
        const char* typed;
        const char* text;  // the field's text after the run
        const char* date;
        const char* note;  // none where the date is real
    } cases[] = {
        {"2025.1315", "2025.1315", "2026-01-15", "2025.1315 was read as 2026-01-15"},
        {"2025.0230", "2025.023", "2025-03-02", "2025.0230 was read as 2025-03-02"},
        {"2024.0230", "2024.023", "2024-03-01", "2024.0230 was read as 2024-03-01"},
        {"2025.0431", "2025.0431", "2025-05-01", "2025.0431 was read as 2025-05-01"},
        {"1582.1010", "1582.101", "1582-10-04", "1582.1010 was read as 1582-10-04"},
        {"2024.0229", "2024.0229", "2024-02-29", nullptr},
        {"2000.0621", "2000.0621", "2000-06-21", nullptr},
    };
    const ScratchFolder scratch("calc-rolled");
    const std::filesystem::path& folder = scratch.path();
    std::ofstream batch(folder / "nights.csv");
    batch << "date,time\n";
    for (const auto& c : cases) batch << c.typed << ",22\n";
    batch.close();
    const auto rows = Lines(RunCalc("--batch nights.csv --json", folder).out);
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const Result single = RunCalc(std::string("--json --time 22 --date ") + c.typed);
        ASSERT_EQ(single.status, 0) << c.typed;
        for (const auto& report : {nlohmann::json::parse(single.out), nlohmann::json::parse(rows[i])}) {
            EXPECT_EQ(report["fields"]["Text5"]["text"], c.text) << c.typed;
            EXPECT_EQ(report["fields"]["Text5"]["date"], c.date) << c.typed;
            const nlohmann::json notes =
                c.note ? nlohmann::json::array({{{"field", "Text5"}, {"text", c.note}}}) : nlohmann::json::array();
            EXPECT_EQ(report["notes"], notes) << c.typed;
        }
    }
}

// Each case: a command line and a note it must give, on its field.
TEST(OrrivaneCalc, NotesSayWhatTheTextsCannot) {
    struct Case {
        std::string arguments;
        const char* field;
        const char* text;
    };
    const Case cases[] = {
        {"--ra 12h30m --date 2000.0621", "Text7", "RIGHT ASCENSION \"12h30m\" was read as 12 (\"h30m\" ignored)"},
        {"--dec abc --date 2000.0621", "Text8", "DECLINATION \"abc\" holds no number and was read as 0"},
        {"--ra '' --date 2000.0621", "Text7", "RIGHT ASCENSION \"\" is blank and was read as 0"},
        {"--dec ' ' --date 2000.0621", "Text8", "DECLINATION \" \" is blank and was read as 0"},
        // A sign or a point without a digit is no number.
        {"--dec=. --date 2000.0621", "Text8", "DECLINATION \".\" holds no number and was read as 0"},
        {"--dec=+ --date 2000.0621", "Text8", "DECLINATION \"+\" holds no number and was read as 0"},
        {"--ra=-. --date 2000.0621", "Text7", "RIGHT ASCENSION \"-.\" holds no number and was read as 0"},
        {"--time '' --date 2000.0621", "Text6", "TIME (local) \"\" is blank and was read as 0"},
        {"--twilight '' --date 2000.0621", "Text27",
         "DEFINITION OF TWILIGHT: Sun altitude = \"\" is blank and was read as 0"},
        {"--date 2000.0621 --time abc", "Text6", "TIME (local) \"abc\" holds no number and was read as 0"},
        {"--date 0 --time abc" + std::string(kClock), "Text6",
         "TIME (local) \"abc\" holds no number and was not used: the date 0 took the clock's time"},
        {"--time abc" + std::string(kClock), "Text6",
         "TIME (local) \"abc\" holds no number and was not used: the date 0 took the clock's time"},
        {"--date 0" + std::string(kClock), "Text5",
         "the date 0 read the clock: 2024-03-05 21:05:34 was taken as local time at the site (time zone 8), the "
         "instant 2024-03-06 05:05:34 UT"},
        {"--time 22" + std::string(kClock), "Text5",
         "no date was given with the time: the date is the clock's, 2024.0305"},
        {"--date 2000.0621 --latitude 70", "Text25",
         "the sun stays above -10° from 16h to 1h local: no dusk in the window (the time shown is the window's end)"},
        {"--date 2000.0621 --latitude 70", "Text26",
         "the sun is already above -10° at 0h local and stays so to 9h: no dawn in the window (the time shown is "
         "the window's start)"},
        // The twilight altitude as plain number text, whatever its typed form.
        {"--date 2000.0621 --latitude 70 --twilight ' -10.50'", "Text25",
         "the sun stays above -10.5° from 16h to 1h local: no dusk in the window (the time shown is the window's end)"},
        {"--date 2000.1221 --latitude 70", "Text25",
         "the sun is already below -10° at 16h local and stays so to 1h: no dusk in the window (the time shown is "
         "the window's start)"},
        {"--date 2000.0621 --time 22 --dec -80", "Text18",
         "the target is below the horizon (true zenith angle 136.7°): the air mass is negative by the secant "
         "formula and means nothing"},
        // A longitude or a zone typed with the east's sign: both count positive to the west.
        {"--date 2000.0621 --longitude -13.24 --zone 1", "Text4",
         "LONGITUDE (+ to W) -13.24 and TIME ZONE (PST=8) 1 are 1.9 h apart, the site's mean solar time being "
         "UTC+00:54 and the zone's UTC-01:00: both count positive to the west (a longitude of -13 is 13 degrees "
         "east, a zone of 1 is UTC-01:00), and the other sign of either would bring them within an hour"},
        {"--date 2000.0621 --longitude 13.24 --zone -1", "Text4",
         "LONGITUDE (+ to W) 13.24 and TIME ZONE (PST=8) -1 are 1.9 h apart, the site's mean solar time being "
         "UTC-00:54 and the zone's UTC+01:00: both count positive to the west (a longitude of -13 is 13 degrees "
         "east, a zone of 1 is UTC-01:00), and the other sign of either would bring them within an hour"},
        {"--date 2000.0621 --time 22 --ra 12.34 --dec -24", "Text17",
         "the target is within 3° of the horizon (true zenith angle 88.7°): the refraction and air-mass "
         "formulas are outside their range, so the zenith angle and air mass are unreliable"},
    };
    for (const Case& c : cases) {
        const Result r = RunCalc("--json " + c.arguments);
        ASSERT_EQ(r.status, 0) << c.arguments;
        const auto notes = nlohmann::json::parse(r.out)["notes"];
        const nlohmann::json expected = {{"field", c.field}, {"text", c.text}};
        EXPECT_NE(std::find(notes.begin(), notes.end(), expected), notes.end()) << c.arguments << "\n" << notes.dump(1);
    }
    // The readable table lists them under the results; --fields stays 27 lines.
    const std::string table = RunCalc("--date 2000.0621 --ra 12h30m").out;
    EXPECT_NE(table.find("  H.MS\n\nNotes:\n  RIGHT ASCENSION \"12h30m\" was read as 12"), std::string::npos) << table;
    EXPECT_EQ(Lines(RunCalc("--fields --ra 12h30m").out).size(), 27u);
}

// Each case: a command line and the fields of all the notes it gives, in
// order: none where a text already tells the truth, and field order where
// the notes on the results come before some on the inputs.
TEST(OrrivaneCalc, NoNoteWhereTheTextIsTrue) {
    const struct {
        std::string arguments;
        std::vector<std::string> fields;
    } cases[] = {
        // Latitude 65 at midsummer, 11 degrees east of the zone's meridian:
        // the sun is above the horizon at both ends of the dusk search, sets
        // at 21h 49m and rises at 0h 42m.
        {"--latitude 65 --longitude 108.45 --date 2000.0621 --time 22 --twilight 0", {}},
        // A sign, and a point with digits on one side only, are read whole.
        {"--date 2000.0621 --time 22 --ra=12. --dec=+56 --twilight=-.5", {}},
        // A blank date leaves the date and time to the clock, as a date of 0
        // does, and the clock's time replaces a blank time: only the clock's
        // instant is noted.
        {"--date ''" + std::string(kClock), {"Text5"}},
        {"--time ''" + std::string(kClock), {"Text5"}},
        {"--date 0 --time ''" + std::string(kClock), {"Text5"}},
        // Every text that reads as 0 is a date of 0.
        {"--date=-0.00" + std::string(kClock), {"Text5"}},
        {"--date=+0" + std::string(kClock), {"Text5"}},
        {"--date 0 --dec abc" + std::string(kClock), {"Text5", "Text8"}},
        {"--date 2000.0621 --latitude 70 --twilight -10x", {"Text25", "Text26", "Text27"}},
        // Zones that agree with the longitude, and the wide ones: Berlin,
        // Kashgar on China's time, Madrid on its summer time.
        {"--date 2000.0621 --time 22 --longitude -13.24 --zone -1 --latitude 52", {}},
        {"--date 2000.0621 --time 22 --longitude -75.59 --zone -8 --latitude 39.28", {}},
        {"--date 2000.0621 --time 22 --longitude 3.4124 --zone -2 --latitude 40.25", {}},
    };
    for (const auto& c : cases) {
        const Result r = RunCalc("--json " + c.arguments);
        ASSERT_EQ(r.status, 0) << c.arguments;
        const auto notes = nlohmann::json::parse(r.out)["notes"];
        std::vector<std::string> fields;
        for (const auto& note : notes) fields.push_back(note["field"]);
        EXPECT_EQ(fields, c.fields) << c.arguments << "\n" << notes.dump(1);
    }
}

// Each --set takes one value, any number of times; "--x=" sets the empty
// text and never takes the next argument.
TEST(OrrivaneCalc, RepeatedSetsAndEmptyValues) {
    const auto lines =
        Lines(RunCalc("--fields --date 2000.0621 --set Text1=A --set Text9=1950 --set 'Text27=-12'").out);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[0], "Text1=A");
    EXPECT_EQ(lines[8], "Text9=1950");
    EXPECT_EQ(lines[26], "Text27=-12");

    // A value that ends in "=" is a value, not an empty one.
    const auto ending = Lines(RunCalc("--fields --date 2000.0621 --location=a= --set=Text9= --set=Text10=2000").out);
    ASSERT_EQ(ending.size(), 27u);
    EXPECT_EQ(ending[0], "Text1=a=");
    EXPECT_EQ(ending[8], "Text9=0");
    EXPECT_EQ(ending[9], "Text10=2000");

    const struct {
        const char* option;
        std::size_t line;  // the field's line in --fields
        const char* text;  // what the run makes of the empty text
    } cases[] = {
        {"location", 0, "Text1="},      {"longitude", 1, "Text2=0"},
        {"latitude", 2, "Text3=0"},     {"zone", 3, "Text4=0"},
        {"date", 4, "Text5=2024.0305"}, {"time", 5, "Text6=21.0534"},
        {"ra", 6, "Text7=0"},           {"dec", 7, "Text8=0"},
        {"epoch", 8, "Text9=0"},        {"new-epoch", 9, "Text10=2024.179"},
        {"twilight", 26, "Text27="},
    };
    for (const auto& c : cases) {
        // The empty value must leave --set Text9=1950 after it in force.
        const Result r = RunCalc(std::string("--fields --") + c.option + "= --set Text9=1950" + kClock);
        ASSERT_EQ(r.status, 0) << c.option;
        const auto fields = Lines(r.out);
        ASSERT_EQ(fields.size(), 27u) << c.option;
        EXPECT_EQ(fields[c.line], c.text) << c.option;
        if (c.line != 8) {
            EXPECT_EQ(fields[8], "Text9=1950") << c.option;
        }
    }
}

TEST(OrrivaneCalc, TableShowsCaptionsAndUnits) {
    const Result r = RunCalc("--date 2000.0621 --time 22");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Local Time of Dusk                       22.3506  H.MS"), std::string::npos) << r.out;
}

TEST(OrrivaneCalcFind, ListsTheMatchesAsATable) {
    const Result m31 = RunCalc("find 'ngc 0224'");
    ASSERT_EQ(m31.status, 0) << m31.err;
    const std::vector<std::string> lines = Lines(m31.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("name  other names")) << lines[0];
    for (const char* part :
         {"M 31", "NGC 224, Andromeda Galaxy", "galaxy", "3.44", "0h 42m 44.35s", "+41° 16′ 08.6″", "And"}) {
        EXPECT_NE(lines[1].find(part), std::string::npos) << part << " in " << lines[1];
    }
    // A Bayer letter without its index lists the components, brightest first.
    const std::vector<std::string> cen = Lines(RunCalc("find 'alpha Cen'").out);
    ASSERT_EQ(cen.size(), 4u);
    EXPECT_TRUE(cen[1].starts_with("Rigil Kentaurus")) << cen[1];
    EXPECT_TRUE(cen[2].starts_with("Toliman")) << cen[2];
    EXPECT_EQ(cen[3], "Taken as a target: Rigil Kentaurus (the brightest)");
}

TEST(OrrivaneCalcFind, JsonGivesEachMatchsPlaceAndSize) {
    const Result result = RunCalc("find M42 --json");
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["query"], "M42");
    ASSERT_EQ(json["matches"].size(), 1u);
    const nlohmann::json& m42 = json["matches"][0];
    EXPECT_EQ(m42["name"], "M 42");
    EXPECT_EQ(m42["names"][1], "NGC 1976");
    EXPECT_EQ(m42["type"], "star cluster with nebula");
    EXPECT_DOUBLE_EQ(m42["magnitude"].get<double>(), 4.0);
    EXPECT_NEAR(m42["ra_deg"].get<double>(), 83.818667, 1e-6);
    EXPECT_NEAR(m42["dec_deg"].get<double>(), -5.389667, 1e-6);
    EXPECT_EQ(m42["epoch"], 2000);
    EXPECT_EQ(m42["constellation"], "Ori");
    EXPECT_EQ(m42["size_arcmin"], nlohmann::json::array({90.0, 60.0}));
}

TEST(OrrivaneCalcFind, LimitsTheListAndOffersNearestNames) {
    const Result omega = RunCalc("find Omega --limit 1");
    ASSERT_EQ(omega.status, 0);
    const std::vector<std::string> lines = Lines(omega.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "(1 more; --limit N lists more)");
    const Result none = RunCalc("find Betelgeuze");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("the nearest names: \"Betelgeuse\""), std::string::npos) << none.err;
    EXPECT_EQ(RunCalc("find M31 --limit 0").status, 2);
}

TEST(OrrivaneCalcObject, FillsTheTargetFieldsAndAFieldOptionWins) {
    const Result m42 = RunCalc("--object M42 --date 2025.0101 --time 22 --fields");
    ASSERT_EQ(m42.status, 0) << m42.err;
    const std::vector<std::string> lines = Lines(m42.out);
    EXPECT_EQ(lines[6], "Text7=5.351648");
    EXPECT_EQ(lines[7], "Text8=-5.23228");
    EXPECT_EQ(lines[8], "Text9=2000");
    const std::vector<std::string> typed = Lines(RunCalc("--object M42 --dec 1.5 --date 2025.0101 --fields").out);
    EXPECT_EQ(typed[6], "Text7=5.351648");
    EXPECT_EQ(typed[7], "Text8=1.5");
    // Arcturus is carried along its proper motion to the observation date,
    // the date read as the run reads it: a sign, blanks, an exponent and a
    // year before 1 AD included.
    const struct {
        const char* date;  // quoted for the shell
        const char* ra;
    } carried[] = {
        {"2000.0101", "Text7=14.153967"},   {"2025.0101", "Text7=14.153774"},
        {"+2025.0101", "Text7=14.153774"},  {"\"$(printf '\\t2025.0101')\"", "Text7=14.153774"},
        {"2.0250101D3", "Text7=14.153774"}, {"-1000.0101", "Text7=14.193425"},
    };
    for (const auto& c : carried) {
        const Result run = RunCalc(std::string("--object Arcturus --date=") + c.date + " --fields");
        ASSERT_EQ(run.status, 0) << c.date << ": " << run.err;
        EXPECT_EQ(Lines(run.out)[6], c.ra) << c.date;
    }
}

// In a batch, --object's star is carried to each row's own date; a name
// that stands for no one object is still a usage error.
TEST(OrrivaneCalcObject, ABatchCarriesTheStarToEachRowsDate) {
    const ScratchFolder scratch("calc-batch-object");
    std::ofstream(scratch.path() / "dates.csv") << "date\n2000.0101\n2025.0101\n";
    const Result r = RunCalc("--batch dates.csv --object Arcturus", scratch.path());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> rows = Lines(r.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NE(rows[1].find(",14.153967,"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find(",14.153774,"), std::string::npos) << rows[2];
    const Result unknown = RunCalc("--batch dates.csv --object Betelgeuze", scratch.path());
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("--object: no object \"Betelgeuze\""), std::string::npos) << unknown.err;
}

// A name that several stars carry takes the brightest, as its own name
// would, and names the others in a note on RIGHT ASCENSION, the typed text
// shown escaped; the run is otherwise the brightest's.  A name of one star
// has no such note.
TEST(OrrivaneCalcObject, ANameOfSeveralStarsTakesTheBrightestAndNamesTheOthers) {
    const struct {
        const char* typed;  // quoted for the shell
        const char* taken;  // a name of the brightest alone, quoted for the shell
        const char* note;   // empty for none
    } cases[] = {
        {"'alpha Cen'", "'Rigil Kentaurus'",
         "the object name \"alpha Cen\" was taken as \"Rigil Kentaurus\", the brightest of 2 stars of that name "
         "(the other: \"Toliman\")"},
        {"\"$(printf 'alpha\\tcen')\"", "'Rigil Kentaurus'",
         "the object name \"alpha\\tcen\" was taken as \"Rigil Kentaurus\", the brightest of 2 stars of that name "
         "(the other: \"Toliman\")"},
        {"'pi Ori'", "Tabit",
         "the object name \"pi Ori\" was taken as \"Tabit\", the brightest of 6 stars of that name (the others: "
         "\"3 Ori\", \"8 Ori\", \"Al Taj\", \"10 Ori\", \"7 Ori\")"},
        {"'alf1 Cen'", "'Rigil Kentaurus'", ""},
    };
    for (const auto& c : cases) {
        const std::string dated = " --date 2025.0101 --time 22 --json";
        const Result typed = RunCalc(std::string("--object ") + c.typed + dated);
        ASSERT_EQ(typed.status, 0) << c.typed << ": " << typed.err;
        const Result taken = RunCalc(std::string("--object ") + c.taken + dated);
        const nlohmann::json run = nlohmann::json::parse(typed.out);
        nlohmann::json expected = nlohmann::json::parse(taken.out);
        if (*c.note != '\0') {
            nlohmann::json& notes = expected["notes"];
            // The note comes first of those on RIGHT ASCENSION and after.
            const auto first = std::find_if(notes.begin(), notes.end(), [](const nlohmann::json& note) {
                return std::stoi(note["field"].get<std::string>().substr(std::string_view("Text").size())) >=
                       orrivane::kRightAscensionField;
            });
            notes.insert(first, nlohmann::json{{"field", "Text7"}, {"text", c.note}});
        }
        EXPECT_EQ(run, expected) << c.typed;
    }
    const std::string table = RunCalc("--object 'alpha Cen' --date 2025.0101 --time 22").out;
    EXPECT_NE(table.find("Notes:\n  " + std::string(cases[0].note) + "\n"), std::string::npos) << table;
}

// The body's place at the run's instant, as the fields take it.
std::array<std::string, 2> BodyPlaceTexts(orrivane::night::Body body, double jdUtc) {
    const orrivane::FieldTexts texts = orrivane::BodyPlaceFields(body, jdUtc);
    return {"Text7=" + texts[orrivane::kRightAscensionField], "Text8=" + texts[orrivane::kDeclinationField]};
}

TEST(OrrivaneCalcObject, ABodyTakesItsPlaceAtTheRunsInstantWithANote) {
    using orrivane::night::Body;
    // The name in any case, blanks around it aside.
    for (const char* typed : {"MARS", "' Mars'"}) {  // quoted for the shell
        const Result mars = RunCalc(std::string("--object ") + typed + " --date 2025.0116 --time 23 --zone 7 --fields");
        ASSERT_EQ(mars.status, 0) << typed << ": " << mars.err;
        const std::vector<std::string> lines = Lines(mars.out);
        const std::array<std::string, 2> expected = BodyPlaceTexts(Body::kMars, orrivane::kEveningJd);
        EXPECT_EQ(lines[6], expected[0]) << typed;
        EXPECT_EQ(lines[7], expected[1]) << typed;
        EXPECT_EQ(lines[8], "Text9=2000") << typed;
    }
    // An hour later the Moon stands elsewhere among the stars.
    const std::vector<std::string> moon =
        Lines(RunCalc("--object moon --date 2025.0116 --time 24 --zone 7 --fields").out);
    EXPECT_EQ(moon[6], BodyPlaceTexts(Body::kMoon, orrivane::kEveningJd + 1.0 / 24.0)[0]);

    const std::string note = "Mars moves: its place is for 2025-01-16 23:00 local time";
    const Result json = RunCalc("--object Mars --date 2025.0116 --time 23 --zone 7 --json");
    const nlohmann::json notes = nlohmann::json::parse(json.out)["notes"];
    EXPECT_NE(std::find(notes.begin(), notes.end(), nlohmann::json{{"field", "Text7"}, {"text", note}}), notes.end())
        << notes.dump(1);
    EXPECT_NE(RunCalc("--object Mars --date 2025.0116 --time 23 --zone 7").out.find("Notes:\n  " + note),
              std::string::npos);
    // A date of 0 with a typed time: the clock's date, the typed time.
    EXPECT_NE(RunCalc("--object Mars --time 23 --zone 7 --clock '01-16-2025 08:00:00'").out.find(note),
              std::string::npos);
}

TEST(OrrivaneCalcObject, FieldOptionsBesideABodyWinAndDropItsNote) {
    const Result dec = RunCalc("--object Mars --dec 1.5 --date 2025.0116 --time 23 --zone 7 --json");
    const nlohmann::json decJson = nlohmann::json::parse(dec.out);
    EXPECT_EQ(decJson["fields"]["Text8"]["text"], "1.5");
    EXPECT_NE(decJson["notes"].dump().find("Mars moves"), std::string::npos);  // its RA still stands
    const Result both = RunCalc("--object Mars --ra 1.5 --dec 1.5 --date 2025.0116 --time 23 --zone 7 --json");
    const nlohmann::json bothJson = nlohmann::json::parse(both.out);
    EXPECT_EQ(bothJson["fields"]["Text7"]["text"], "1.5");
    EXPECT_EQ(bothJson["notes"].dump().find("Mars moves"), std::string::npos);

    const Result early = RunCalc("--object Mars --date 1850.0101 --fields");
    EXPECT_EQ(early.status, 2);
    EXPECT_NE(early.err.find("--object: the place of Mars: the year 1850 is outside 1900 to 2100"), std::string::npos)
        << early.err;
}

TEST(OrrivaneCalcFind, ABodyIsListedFirstAtTheClocksInstant) {
    using orrivane::night::Body;
    const Result table = RunCalc("find mars --clock '01-17-2025 06:00:00'");
    ASSERT_EQ(table.status, 0) << table.err;
    const std::vector<std::string> lines = Lines(table.out);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_TRUE(lines[1].starts_with("Mars ")) << lines[1];
    EXPECT_NE(lines[1].find(" planet "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("7h 52m 53.83s"), std::string::npos) << lines[1];
    EXPECT_EQ(lines.back(), "Mars moves: its place is for 2025-01-17 06:00 UTC");

    const Result json = RunCalc("find ' Moon ' --json --clock '01-17-2025 06:00:00'");
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json found = nlohmann::json::parse(json.out);
    const nlohmann::json& moon = found["matches"][0];
    const nlohmann::json m42 = nlohmann::json::parse(RunCalc("find M42 --json").out)["matches"][0];
    std::vector<std::string> moonKeys, m42Keys;
    for (const auto& [key, value] : moon.items()) moonKeys.push_back(key);
    for (const auto& [key, value] : m42.items()) m42Keys.push_back(key);
    EXPECT_EQ(moonKeys, m42Keys);
    EXPECT_EQ(moon["name"], "Moon");
    EXPECT_EQ(moon["type"], "moon");
    EXPECT_EQ(moon["epoch"], 2000);
    const orrivane::night::MeanPlace place = orrivane::night::BodyJ2000Place(Body::kMoon, orrivane::kEveningJd);
    EXPECT_NEAR(moon["ra_deg"].get<double>(), place.raDeg, 1e-9);
    EXPECT_NEAR(moon["dec_deg"].get<double>(), place.decDeg, 1e-9);
    EXPECT_EQ(found["notes"], nlohmann::json::array({"Moon moves: its place is for 2025-01-17 06:00 UTC"}));
    EXPECT_EQ(nlohmann::json::parse(RunCalc("find M42 --json").out)["notes"], nlohmann::json::array());

    EXPECT_EQ(RunCalc("find Mars --clock 'tomorrow'").status, 2);
    EXPECT_EQ(RunCalc("find Mars --clock '01-01-1850 00:00:00'").status, 2);
}

TEST(OrrivaneCalcObject, UnknownOrAmbiguousNamesAreUsageErrors) {
    const Result ambiguous = RunCalc("--object Omega --fields");
    EXPECT_EQ(ambiguous.status, 2);
    EXPECT_NE(ambiguous.err.find("\"NGC 5139\", \"M 17\""), std::string::npos) << ambiguous.err;
    const Result unknown = RunCalc("--object 'Andromeda Galaxxy' --fields");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("\"Andromeda Galaxy\""), std::string::npos) << unknown.err;
}

TEST(OrrivaneCalc, ExitStatusTellsRefusalsAndUsageErrors) {
    const struct {
        const char* arguments;
        int status;
    } cases[] = {
        {"--zone 40000", 1},
        {"--set Text99=1", 2},
        {"--clock yesterday", 2},
        {"--no-such-option", 2},
        {"--help", 0},
        {"--version", 0},
        {"--site Nowhere", 2},
        {"--site Observatory", 2},
        {"--site Palomar", 0},
        {"--locations /nonexistent/sites.dat --site Palomar", 2},
        {"--list-sites", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RunCalc(c.arguments).status, c.status) << c.arguments;
    EXPECT_EQ(RunCalc("--version").out, "orrivane-calc " ORRIVANE_VERSION "\n");
}

// Each worked example of "night --help" runs as written, in a folder that
// holds the targets.csv the examples name.
TEST(OrrivaneCalc, NightAndNightsHelpExamplesRunAsWritten) {
    const ScratchFolder scratch("night-examples");
    const std::filesystem::path& folder = scratch.path();
    std::ofstream(folder / "targets.csv")
        << "name,ra,dec,epoch\nM42,5.3517,-5.2328,2000\nM13,16.4141,36.2737,2000\nM31,0.4244,41.1609,2000\n";
    const std::string command = "    orrivane-calc ";
    for (const auto& [subcommand, least] : {std::pair{"night", 4u}, std::pair{"nights", 3u}}) {
        const Result help = RunCalc(std::string(subcommand) + " --help");
        ASSERT_EQ(help.status, 0) << subcommand;
        std::vector<std::string> examples;
        for (const std::string& line : Lines(help.out)) {
            if (line.rfind(command, 0) == 0) examples.push_back(line.substr(command.size()));
        }
        ASSERT_GE(examples.size(), least) << help.out;
        for (const std::string& example : examples) {
            const Result r = RunCalc(example, folder);
            EXPECT_EQ(r.status, 0) << example << "\n" << r.err;
            EXPECT_EQ(r.err, "") << example;
        }
    }
}

// --time with no date keeps the typed time and takes the clock's date.
TEST(OrrivaneCalc, TimeWithoutDateKeepsTheTypedTime) {
    for (const std::string date : {"", " --date 0", " --date=", " --set Text5=x"}) {
        const auto lines = Lines(RunCalc("--fields --time 22" + date + kClock).out);
        ASSERT_EQ(lines.size(), 27u) << date;
        EXPECT_EQ(lines[4], "Text5=2024.0305") << date;
        EXPECT_EQ(lines[5], "Text6=22") << date;
    }
}

// Output that cannot be written is a failure with a message, never a
// silent success.
TEST(OrrivaneCalc, OutputThatCannotBeWrittenFails) {
    for (const std::string arguments :
         {"--fields", "--json", "", "--help", "nights --longitude 1 --latitude 50 --month 2024.03 --ra 5 --dec 5"}) {
        const std::string command = "'" ORRIVANE_CALC "' " + arguments + " >/dev/full 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << arguments;
    }
    const std::filesystem::path nights =
        std::filesystem::temp_directory_path() / ("orrivane-full-" + std::to_string(getpid()) + ".csv");
    std::ofstream(nights) << "date\n2000.0621\n";
    const std::string command = "'" ORRIVANE_CALC "' --batch '" + nights.string() + "' 2>&1 >/dev/full";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    const std::string message(buffer.data(), fread(buffer.data(), 1, buffer.size(), pipe));
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_NE(message.find("the output cannot be written: No space left on device"), std::string::npos) << message;
    std::filesystem::remove(nights);
}

TEST(OrrivaneCalc, BatchWithOneBadRow) {
    const ScratchFolder scratch("calc-batch");
    const std::filesystem::path& folder = scratch.path();
    std::ofstream(folder / "nights.csv") << "date,time,zone,ra\n2000.0621,22,8,12.34\n2000.0621,22,40000,12.34\n";
    const Result r = RunCalc("--batch nights.csv --clock '03-05-2024 21:05:34'", folder);
    EXPECT_EQ(r.status, 1);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("Text1,Text2,", 0), 0u);
    EXPECT_NE(lines[1].find(" 22.3506"), std::string::npos);
    EXPECT_NE(lines[2].find("TIME ZONE (PST=8): 40000 is outside -32768 to 32767"), std::string::npos);
}

// Row i of a mixed batch: dates typed and read from the clock (0, with
// the typed time kept and a note saying so), month and year roll-overs,
// precession and the epoch of the date, quoted locations, sites from the
// shipped location file, letters, and rows refused for a time zone beyond
// 16 bits, a number too large for a double, an unknown site, or a value
// more than the header has.
std::string MixedBatchRow(int i) {
    const std::string date = i % 11 == 0 ? "0"
                                         : "20" + std::to_string(10 + i % 15) + ".0" + std::to_string(i % 9 + 1) +
                                               std::to_string(10 + i % 19);
    const std::string zone = i % 97 == 5 ? "40000" : std::to_string(i % 25 - 12) + (i % 4 == 0 ? ".5" : "");
    const std::string ra = i % 89 == 7 ? "1e400" : std::to_string(i % 24) + "." + std::to_string(10 + i % 50);
    const std::string dec = i % 13 == 0 ? "north" : std::to_string(i % 179 - 89) + ".3";
    const std::string location = i % 5 == 0 ? "\"Site " + std::to_string(i) + ", ridge\"" : "";
    const std::string newEpoch = i % 3 == 0 ? "0" : "2000.0";
    const std::string site = i % 53 == 20 ? "Nowhere" : (i % 7 == 0 ? "Palomar" : "");
    std::string row = date + "," + std::to_string(i % 24) + ".5," + zone + "," + ra + "," + dec + "," + location + "," +
                      newEpoch + "," + site;
    if (i % 101 == 50) row += ",surplus";
    return row + "\r\n";
}

TEST(OrrivaneCalc, BatchOnFourThreadsWritesTheBytesOfOneThread) {
    const ScratchFolder scratch("calc-jobs");
    const std::filesystem::path& folder = scratch.path();
    {
        std::ofstream csv(folder / "mixed.csv", std::ios::binary);
        csv << "date,time,zone,ra,dec,location,new-epoch,site\r\n";
        for (int i = 0; i < 12000; ++i) csv << MixedBatchRow(i);
    }
    const std::string common = "--batch mixed.csv --clock '03-05-2024 21:05:34' --jobs ";
    const Result one = RunCalc(common + "1", folder);
    const Result four = RunCalc(common + "4", folder);
    EXPECT_EQ(one.status, 1);
    EXPECT_EQ(four.status, one.status);
    EXPECT_EQ(Lines(one.out).size(), 12001u);
    EXPECT_TRUE(four.out == one.out) << "the outputs differ";
    for (const char* part : {"40000 is outside", "is too large to compute with", "more values than the header",
                             "no site \"\"Nowhere\"\"", "Palomar", "the date is the clock's"}) {
        EXPECT_NE(one.out.find(part), std::string::npos) << part;
    }
}

TEST(OrrivaneCalc, JobsTakesAWholeNumberOfThreadsForABatch) {
    for (const char* jobs : {"0", "x", "-2", "1.5", "257"}) {
        EXPECT_EQ(RunCalc(std::string("--batch - --jobs ") + jobs + " < /dev/null").status, 2) << jobs;
    }
    EXPECT_EQ(RunCalc("--jobs 2 --fields").status, 2);
}

// A folder of its own with a location file and a batch file in a
// subfolder; the tool must find both by relative paths, so it must not move
// into the location file's folder.
class SitesFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "club");
        std::ofstream(folder_ / "club" / "sites.dat") << "Club sites\nName, W longitude, latitude, zone\n"
                                                         "\"Hill site, north slope\",114.17,51.03,7\n"
                                                         "\"Kestrel Ridge\",122.50514,53.45289,8\n";
    }
    const ScratchFolder scratch_{std::string("calc-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    const std::filesystem::path folder_ = scratch_.path();
};

TEST_F(SitesFolder, SiteFillsTheFourFieldsAsTheChooserDoes) {
    const Result r = RunCalc("--fields --locations club/sites.dat --site hill --date 2000.0621", folder_);
    ASSERT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    EXPECT_EQ(lines[0], "Text1=Hill site, north slope");
    EXPECT_EQ(lines[1], "Text2=114.17");
    EXPECT_EQ(lines[3], "Text4=7");
    // An option beats --site, field by field.
    EXPECT_EQ(Lines(RunCalc("--fields --locations club/sites.dat --site hill --zone 6", folder_).out)[3], "Text4=6");
}

TEST_F(SitesFolder, RelativeBatchAndBoundaryPathsStillResolve) {
    std::ofstream(folder_ / "club" / "nights.csv") << "site,date,time\nKestrel Ridge,2000.0621,22\n";
    std::filesystem::copy_file(ORRIVANE_DATA_DIR "/Constell.dat", folder_ / "club" / "Constell.dat");
    const Result r =
        RunCalc("--locations club/sites.dat --batch club/nights.csv --boundaries club/Constell.dat", folder_);
    EXPECT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("Kestrel Ridge,122.50514,53.45289,8,2000.0621,22,", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find(",UMa,"), std::string::npos);
}

TEST_F(SitesFolder, ARefusedLocationFileHereIsAUsageErrorNotTheSample) {
    std::ofstream(folder_ / "location.dat") << "0,24,88,UMi\n";
    EXPECT_EQ(RunCalc("--site Palomar", folder_).status, 2);
    EXPECT_EQ(RunCalc("--list-sites", folder_).status, 2);
    std::filesystem::remove(folder_ / "location.dat");
    EXPECT_EQ(RunCalc("--site Palomar", folder_).status, 0);  // the shipped sample
}

TEST_F(SitesFolder, ListSitesAsTableAndJson) {
    const auto table = Lines(RunCalc("--list-sites --locations club/sites.dat", folder_).out);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], "NAME                    LONGITUDE   LATITUDE    ZONE");
    EXPECT_EQ(table[1], "Hill site, north slope   114.17      51.03       7");

    const auto report = nlohmann::json::parse(RunCalc("--list-sites --json --locations club/sites.dat", folder_).out);
    EXPECT_EQ(report["file"], "club/sites.dat");
    ASSERT_EQ(report["sites"].size(), 2u);
    EXPECT_EQ(
        report["sites"][1],
        (nlohmann::json{{"name", "Kestrel Ridge"}, {"longitude", 122.50514}, {"latitude", 53.45289}, {"zone", 8.0}}));
}

// A site name holding an escape sequence (clear the screen, red) reaches
// the terminal escaped in every readable report.
TEST_F(SitesFolder, ControlCharactersOfANameAreShownEscaped) {
    std::ofstream(folder_ / "club" / "odd.dat") << "Odd sites\nName, W longitude, latitude, zone\n"
                                                   "\"Odd\x1b[2J\x1b[31m site\",114.17,51.03,7\n";
    for (const char* arguments :
         {"--list-sites --locations club/odd.dat", "--locations club/odd.dat --site odd --date 2000.0621 --time 22",
          "night --locations club/odd.dat --site odd --date 2024.0305 --time 22"}) {
        const Result r = RunCalc(arguments, folder_);
        EXPECT_EQ(r.status, 0) << arguments << r.err;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << arguments;
        EXPECT_NE(r.out.find("Odd\\x1B[2J\\x1B[31m site"), std::string::npos) << arguments << r.out;
    }
}

// The programs started from here run in a German environment (decimal
// comma), with the locale built for them when the system lacks it; the
// environment is put back when this goes out of scope.
class DecimalCommaEnvironment {
public:
    DecimalCommaEnvironment() : folder_(orrivane::BuiltLocaleFolder()) {
        if (!orrivane::BuildDecimalCommaLocale(folder_)) return;
        setenv("LOCPATH", folder_.c_str(), 1);
        setenv("LC_ALL", orrivane::kDecimalCommaLocale, 1);
    }
    DecimalCommaEnvironment(const DecimalCommaEnvironment&) = delete;
    DecimalCommaEnvironment& operator=(const DecimalCommaEnvironment&) = delete;
    ~DecimalCommaEnvironment() {
        unsetenv("LC_ALL");
        unsetenv("LOCPATH");
        std::filesystem::remove_all(folder_);
    }

    // True when a program started here writes one and a half as "1,5".
    static bool WritesADecimalComma() {
        FILE* pipe = popen("env printf '%.1f' 1.5", "r");
        if (pipe == nullptr) return false;
        std::array<char, 16> text{};
        const std::size_t n = fread(text.data(), 1, text.size(), pipe);
        pclose(pipe);
        return std::string(text.data(), n) == "1,5";
    }

private:
    std::filesystem::path folder_;
};

// Runs orrivane-calc with arguments in folder, as "orrivane-calc ... | head
// -c1" does: one byte of the output is read, then the pipe is closed.  The
// wait status of the tool, and what it wrote on stderr.
std::pair<int, std::string> RunIntoClosedPipe(const std::string& arguments, const std::filesystem::path& folder) {
    const std::filesystem::path errors =
        std::filesystem::temp_directory_path() / ("orrivane-calc-stderr-" + std::to_string(getpid()));
    const std::string command =
        "cd '" + folder.string() + "' && exec '" ORRIVANE_CALC "' " + arguments + " 2>'" + errors.string() + "'";
    int output[2];
    if (pipe(output) != 0) return {-1, {}};
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        signal(SIGPIPE, SIG_DFL);  // as a shell's pipeline leaves it
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    char first = 0;
    const bool read = ::read(output[0], &first, 1) == 1;
    close(output[0]);
    int status = -1;
    waitpid(child, &status, 0);
    const std::string message = Contents(errors);
    std::filesystem::remove(errors);
    return {read ? status : -1, message};
}

// A reader that stops early ends the tool by SIGPIPE, in silence: no
// message, whether one thread writes the batch or four do.
TEST(OrrivaneCalc, ClosedPipeEndsTheToolQuietly) {
    const ScratchFolder scratch("calc-closed-pipe");
    const std::filesystem::path& folder = scratch.path();
    {
        std::ofstream csv(folder / "mixed.csv", std::ios::binary);
        csv << "date,time,zone,ra,dec,location,new-epoch,site\r\n";
        for (int i = 0; i < 3000; ++i) csv << MixedBatchRow(i);  // some 1 MB of output, far beyond a pipe's buffer
    }
    for (const char* jobs : {"1", "4"}) {
        const auto [status, message] =
            RunIntoClosedPipe("--batch mixed.csv" + std::string(kClock) + " --jobs " + jobs, folder);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << jobs << " jobs: status " << status;
        EXPECT_EQ(message, "") << jobs << " jobs";
    }
}

// The tool's numeric locale stays "C" in a German environment: every text
// of a run, the numbers of its JSON and a whole batch keep their ".", byte
// for byte as in the "C" locale, and numbers typed with "." read as such.
TEST(OrrivaneCalc, DecimalCommaEnvironmentChangesNoOutput) {
    const ScratchFolder scratch("calc-decimal-comma");
    const std::filesystem::path& folder = scratch.path();
    {
        std::ofstream csv(folder / "mixed.csv", std::ios::binary);
        csv << "date,time,zone,ra,dec,location,new-epoch,site\r\n";
        for (int i = 0; i < 600; ++i) csv << MixedBatchRow(i);
    }
    const std::string runs[] = {
        "--fields --ra 12.34 --dec -5.2330 --zone 7.5" + std::string(kClock),
        "--json --longitude 122.50514 --twilight -12.5" + std::string(kClock),
        "--batch mixed.csv" + std::string(kClock),
    };
    std::vector<Result> inC;
    for (const std::string& run : runs) inC.push_back(RunCalc(run, folder));
    const DecimalCommaEnvironment german;
    ASSERT_TRUE(DecimalCommaEnvironment::WritesADecimalComma())
        << "the locale " << orrivane::kDecimalCommaLocale << " could not be set or built";
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        const Result underComma = RunCalc(runs[i], folder);
        EXPECT_EQ(underComma.status, inC[i].status) << runs[i];
        EXPECT_TRUE(underComma.out == inC[i].out) << runs[i] << ": the outputs differ";
        EXPECT_EQ(underComma.err, inC[i].err) << runs[i];
    }
    EXPECT_NE(inC[0].out.find("Text7=12.34\n"), std::string::npos) << inC[0].out;
    EXPECT_NE(inC[0].out.find("Text13= 2460375.7"), std::string::npos) << inC[0].out;
}

struct UsageCase {
    const char* arguments;
    const char* message;
};

// Files that cannot be read, instants that do not exist and texts of two
// lines are usage errors, each with a message that names what is wrong.
TEST(OrrivaneCalc, UnusableArgumentsAreUsageErrors) {
    const UsageCase cases[] = {
        {"--boundaries /nonexistent/Constell.dat",
         "--boundaries \"/nonexistent/Constell.dat\" cannot be read as a boundary table: the file does not exist"},
        {"--boundaries /tmp", "--boundaries \"/tmp\" cannot be read as a boundary table: it is a folder, not a file"},
        {"--boundaries /dev/zero", "cannot be read as a boundary table: it is not a regular file"},
        {"--boundaries '" ORRIVANE_CALC "'", "cannot be read as a boundary table: "},
        {"--boundaries /dev/null", "cannot be read as a boundary table: it is not a regular file"},
        {"--batch /tmp", "the batch file \"/tmp\" is a folder, not a file"},
        {"--batch /dev/zero", "the batch header is longer than 1048576 bytes"},
        {"--clock '02-30-2024 21:05:34'", "--clock takes a real date and time"},
        {"--clock '13-05-2024 21:05:34'", "--clock takes a real date and time"},
        {"--clock '03-05-2024 24:00:00'", "--clock takes a real date and time"},
        {"--clock '03-05-2024 21:60:00'", "--clock takes a real date and time"},
        {"--clock '12-31-2016 23:59:60'",
         "--clock takes no second 60: a leap second is not read (use 59 or the next minute), not \"12-31-2016 "
         "23:59:60\""},
        {"--clock '02-30-2016 23:59:60'", "--clock takes a real date and time"},
        {"--location \"$(printf 'x\\nText20=Ori')\" --fields",
         "--location takes one line of text, not \"x\\nText20=Ori\""},
        {"--set \"$(printf 'Text1=a\\rb')\"", "--set takes one line of text"},
    };
    for (const UsageCase& c : cases) {
        const Result r = RunCalc(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.arguments;
    }
}

// A small binary file, or one whose records name no constellation, named
// by --boundaries is a usage error, as any other file that is no table.
TEST(OrrivaneCalc, BoundaryFileThatIsNoTableIsAUsageError) {
    using namespace std::string_literals;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("orrivane-calc-binary-boundaries-" + std::to_string(getpid()));
    const struct {
        std::string contents;
        const char* fault;
    } cases[] = {
        {"\x00,\x01,\x02,\x03\n\x04,\x05,\x06,\x07\n"s, "it is not a text file (byte 1 is the control byte 0x00)"},
        {"\xF3\x9A,\xE1,,\xFF\n"s,
         "record 1 names its constellation \"\\xFF\", which is not an abbreviation of letters"},
    };
    for (const auto& c : cases) {
        std::ofstream(file, std::ios::binary) << c.contents;
        const Result r = RunCalc("--fields --boundaries '" + file.string() + "'");
        EXPECT_EQ(r.status, 2) << c.fault;
        EXPECT_EQ(r.err, "orrivane-calc: --boundaries \"" + file.string() +
                             "\" cannot be read as a boundary table: " + c.fault + "\n");
        EXPECT_EQ(r.out, "");
    }
    std::filesystem::remove(file);
}

// An unusable data file in the working folder is reported and passed over
// for the shipped copy: the boundary table and the constellation names
// alike.
TEST(OrrivaneCalc, FaultyDataFileHereFallsBackOnTheShippedCopy) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orrivane-calc-faulty-data-" + std::to_string(getpid()));
    const struct {
        const char* file;
        const char* contents;
        const char* message;
    } cases[] = {
        {"Constell.dat", "", "the boundary file \"Constell.dat\" is passed over: the file is empty"},
        {"constellation-names.txt", "Ori\tOrion\n",
         "the constellation names file \"constellation-names.txt\" is passed over: line 1 is not an abbreviation, "
         "a name and a genitive separated by tabs"},
        {"constellation-names.txt", "",
         "the constellation names file \"constellation-names.txt\" is passed over: it "
         "names no constellation"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / c.file) << c.contents;
        const Result r = RunCalc("--json --date 2000.0621", folder);
        EXPECT_EQ(r.status, 0) << c.file;
        const auto constellation = nlohmann::json::parse(r.out)["fields"]["Text20"];
        EXPECT_EQ(constellation["text"], "UMa") << c.file;
        EXPECT_EQ(constellation["name"], "Ursa Major") << c.file;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // Named, a faulty boundary file is a usage error.
    std::ofstream(folder / "Constell.dat");
    const Result named = RunCalc("--fields --boundaries Constell.dat", folder);
    EXPECT_EQ(named.status, 2);
    EXPECT_NE(named.err.find("cannot be read as a boundary table: the file is empty"), std::string::npos) << named.err;
    std::filesystem::remove_all(folder);
}

// A copy of the tool with no data files beside it and faulty ones in the
// working folder: both are reported, the run goes on, and the constellation
// and its names are left out.
TEST(OrrivaneCalc, NoDataFileThatLoadsLeavesTheConstellationOut) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orrivane-calc-no-data-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "bin");
    std::filesystem::copy_file(ORRIVANE_CALC, folder / "bin" / "orrivane-calc");
    std::ofstream(folder / "Constell.dat");
    std::ofstream(folder / "constellation-names.txt") << "Ori\tOrion\n";
    const Result r = RunCalc("--json --date 2000.0621", folder, folder / "bin" / "orrivane-calc");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(r.status, 0);
    const auto constellation = nlohmann::json::parse(r.out)["fields"]["Text20"];
    EXPECT_EQ(constellation["text"], "");
    EXPECT_TRUE(constellation["name"].is_null());
    EXPECT_EQ(r.err,
              "orrivane-calc: the boundary file \"Constell.dat\" is passed over: the file is empty\n"
              "orrivane-calc: no constellation boundary table loaded; the constellation stays empty\n"
              "orrivane-calc: the constellation names file \"constellation-names.txt\" is passed over: line 1 is not "
              "an abbreviation, a name and a genitive separated by tabs\n"
              "orrivane-calc: no constellation names loaded; the constellation's name and genitive stay null\n");
}

// Refusals on stderr name the field typed and keep the value's sign.
TEST(OrrivaneCalc, RefusalsSayWhatWasTyped) {
    const UsageCase cases[] = {
        {"--date 2024.0305 --time 32767.59",
         "TIME (local) and TIME ZONE (PST=8): the hour 32767 plus the zone 8 is 32775, outside -32768 to 32767"},
        {"--longitude -1e308", "LONGITUDE (+ to W): -1E+308 is outside -32767 to 32767"},
        {"--ra 40000", "RIGHT ASCENSION: 40000 is outside -32767 to 32767"},
        {"--ra 32767.99999999999", "RIGHT ASCENSION: 32768 is outside -32767 to 32767"},
    };
    for (const UsageCase& c : cases) {
        const Result r = RunCalc(c.arguments);
        EXPECT_EQ(r.status, 1) << c.arguments;
        EXPECT_EQ(r.err, std::string("orrivane-calc: ") + c.message + "\n") << c.arguments;
    }
}

}  // namespace
