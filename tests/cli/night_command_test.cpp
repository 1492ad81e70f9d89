// orrivane-calc night, parsed and run in the process: the JSON shape, the
// CSV samples, the summary, and usage errors that name the option.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "subcommand_run.hpp"
#include "support/machine_zone.hpp"
#include "support/scratch_folder.hpp"

namespace orrivane {
namespace {

// Runs the night command in the process by handing lists of option strings to RunNight, then
// checks the exit status, standard output and standard error that come back in a CommandResult.
// Many cases start from the option list below, which Palomar() copies and overlays with a few
// options, and cases that need a targets or location file first write one into a ScratchFolder.
// JSON output is parsed and compared by key, the summary and the CSV by their text. A refusal
// shows in one of two ways: status 2 with a message on standard error, or a CLI::ParseError thrown
// out of RunNight.
const std::vector<std::string> kPalomar{"--longitude", "116.5154", "--latitude", "33.2123", "--zone",
                                        "8",           "--date",   "2024.0305",  "--time",  "22",
                                        "--ra",        "5.3517",   "--dec",      "-5.2328"};

// The Palomar arguments with `more` added; an option of Palomar's that
// `more` gives again takes the new value.
std::vector<std::string> Palomar(const std::vector<std::string>& more) {
    // Works on a copy, so kPalomar keeps its values for the other tests.
    std::vector<std::string> arguments = kPalomar;
    for (std::size_t i = 0; i < more.size(); ++i) {
        // The base list alternates option and value, so the item after a found option is the value
        // to replace.
        const auto known = std::find(arguments.begin(), arguments.end(), more[i]);
        // With {"--date", "2024.1207"} the base's "2024.0305" is overwritten in place and i moves
        // past the new value. The length check keeps ++i inside `more` when the last item has
        // nothing after it.
        if (known != arguments.end() && i + 1 < more.size()) {
            *(known + 1) = more[++i];
        } else {
            // Takes flags such as --json and options the base lacks. The value of such an option
            // is appended on the next turn, so {"--step", "30"} goes in as two items in the same
            // order.
            arguments.push_back(more[i]);
        }
    }
    return arguments;
}

// Writes a file of the text into the folder.
std::filesystem::path WriteFile(const ScratchFolder& folder, const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder.path() / name;
    // The stream is a temporary, flushed and closed at the end of this statement, so the file is
    // complete before a test passes its path to the command. Binary mode leaves line endings and a
    // byte-order mark as the test wrote them.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// --name labels the target made from --ra and --dec in both the JSON and the summary. Without it
// the target is called "target", a name that the sample check in JsonHasTheNamedShape also relies
// on.
TEST(NightCommand, NameNamesTheTargetOfTheFields) {
    const CommandResult json = RunNight(Palomar({"--json", "--name", "Orion Nebula"}));
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(json.out)["targets"][0]["name"], "Orion Nebula");
    const CommandResult summary = RunNight(Palomar({"--name", "M42"}));
    EXPECT_NE(summary.out.find("Target M42\n"), std::string::npos) << summary.out;
    const CommandResult unnamed = RunNight(Palomar({"--json"}));
    EXPECT_EQ(nlohmann::json::parse(unnamed.out)["targets"][0]["name"], "target");
}

TEST(NightCommand, JsonHasTheNamedShape) {
    const CommandResult r = RunNight(Palomar({"--json", "--height", "1712"}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The parsed plan is const, so operator[] on it needs a key that exists and does not insert a
    // missing one. Keys that may be missing are therefore tested with contains().
    const auto plan = nlohmann::json::parse(r.out);
    for (const char* key : {"name", "longitude_west_deg", "latitude_deg", "height_m", "time_zone"}) {
        EXPECT_TRUE(plan["site"].contains(key)) << key;
    }
    // --zone counts hours west, so the base's 8 becomes an offset of -08:00.
    EXPECT_EQ(plan["site"]["time_zone"], "UTC-08:00");
    EXPECT_EQ(plan["night"]["date"], "2024-03-05");
    // From the sun's upper transit at Palomar to the next.
    EXPECT_EQ(plan["night"]["from"]["local"], "2024-03-05T11:58:43-08:00");
    // This is 11:58:29 local time on the next day, 14 seconds earlier on the clock than the start.
    // The span is thus 23 h 59 min 46 s and not a full day, because it follows the sun.
    EXPECT_EQ(plan["night"]["to"]["utc"], "2024-03-06T19:58:29Z");
    const auto& events = plan["sun"]["events"];
    // Five pairs of dusk and dawn make ten. The count also fails the test if an event is added
    // without its name being listed below.
    ASSERT_EQ(events.size(), 10u);
    for (const char* name : {"sunset", "sunrise", "civil_dusk", "civil_dawn", "nautical_dusk", "nautical_dawn",
                             "astronomical_dusk", "astronomical_dawn", "twilight_dusk", "twilight_dawn"}) {
        const auto& event = events[name];
        EXPECT_TRUE(event.contains("local") && event.contains("utc") && event["jd"].is_number()) << name;
    }
    // The Moon's events are a list with a kind in each entry, unlike the sun's, which are keyed by
    // name. The loop also passes for an empty list.
    for (const auto& event : plan["moon"]["events"]) EXPECT_TRUE(event["kind"] == "rise" || event["kind"] == "set");
    EXPECT_TRUE(plan["moon"]["illumination_midnight"].is_number());
    EXPECT_TRUE(plan["moon"]["illumination_at_time"].is_number());
    EXPECT_TRUE(plan["moon"]["phase_angle_midnight_deg"].is_number());
    ASSERT_EQ(plan["targets"].size(), 1u);
    const auto& target = plan["targets"][0];
    for (const char* key : {"name", "rise", "transit", "set", "dark_hours_above_limit", "best", "at_time"}) {
        EXPECT_TRUE(target.contains(key)) << key;
    }
    EXPECT_TRUE(target["transit"]["altitude_deg"].is_number());
    EXPECT_TRUE(target["best"]["altitude_deg"].is_number());
    for (const char* key :
         {"local", "utc", "jd", "alt_deg", "apparent_alt_deg", "az_deg", "airmass", "hour_angle_hours",
          "parallactic_deg", "moon_alt_deg", "moon_separation_deg", "bjd_tdb", "barycentric_correction_s"}) {
        EXPECT_TRUE(target["at_time"].contains(key)) << key;
    }
    // --time 22 on --date 2024.0305, in the zone of 8 hours west.
    EXPECT_EQ(target["at_time"]["local"], "2024-03-05T22:00:00-08:00");
    // Stops the test before samples[0] is read from an empty list.
    ASSERT_FALSE(plan["samples"].empty());
    const auto& sample = plan["samples"][0];
    for (const char* key : {"local", "utc", "jd", "last_hours", "sun_alt_deg", "moon_alt_deg"}) {
        EXPECT_TRUE(sample.contains(key)) << key;
    }
    EXPECT_EQ(sample["targets"][0]["target"], "target");
}

TEST(NightCommand, JsonStatesWhereTheSunNeverSetsAndNullsBelowTheHorizon) {
    // Longitude counts positive to the west, so -18.56 lies east of Greenwich. At latitude 69 in
    // late June the sun, at declination about 23.4, sinks no lower than 69 + 23.4 - 90 = 2.4
    // degrees above the horizon. The target at declination -30 climbs no higher than 90 - 69 - 30
    // = -9 degrees.
    const CommandResult r = RunNight({"--latitude", "69", "--longitude", "-18.56", "--tz", "Europe/Oslo", "--date",
                                      "2024.0621", "--time", "23", "--ra", "12", "--dec", "-30", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto plan = nlohmann::json::parse(r.out);
    EXPECT_EQ(plan["site"]["time_zone"], "Europe/Oslo");
    // Compares the whole object, so an event that does not happen must hold its state alone, with
    // no local, utc or jd beside it.
    EXPECT_EQ(plan["sun"]["events"]["sunset"], nlohmann::json({{"state", "always_above"}}));
    // A sun that stays above the horizon also stays above the lower limits of twilight, so these
    // events carry the same state.
    EXPECT_EQ(plan["sun"]["events"]["astronomical_dawn"]["state"], "always_above");
    const auto& target = plan["targets"][0];
    EXPECT_EQ(target["rise"]["state"], "always_below");
    // For a target below the horizon the keys stay in place with null as their value, so a reader
    // of the JSON can count on the same shape.
    EXPECT_TRUE(target["best"].is_null());
    EXPECT_TRUE(target["at_time"]["airmass"].is_null());
}

TEST(NightCommand, CsvHasOneRowPerInstantAndTarget) {
    const ScratchFolder folder("night-targets");
    // The second name holds a comma, so it needs quotes in the file and has to be quoted again in
    // the CSV that comes out.
    const std::filesystem::path targets = WriteFile(
        folder, "targets.csv", "name,ra,dec,epoch\nM42,5.3517,-5.2328,2000\n\"Vega, a Lyr\",18.3656,38.4701,2000\n");
    const CommandResult r = RunNight(Palomar({"--csv", "--step", "30", "--targets", targets.string()}));
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream in(r.out);
    std::string header;
    std::getline(in, header);
    // Rows end in CR LF and getline splits at the LF, which leaves the \r at the end of the header
    // and of the rows read below.
    EXPECT_EQ(header,
              "local,utc,jd,last_hours,sun_alt_deg,moon_alt_deg,target,alt_deg,apparent_alt_deg,az_deg,airmass,"
              "hour_angle_hours,parallactic_deg,moon_separation_deg\r");
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    ASSERT_FALSE(rows.empty());
    // Each instant gives one row per target, in the order of the file. With two targets the count
    // is even, and rows 0 and 1 belong to the first instant.
    EXPECT_EQ(rows.size() % 2, 0u);
    EXPECT_NE(rows[0].find(",M42,"), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find(",\"Vega, a Lyr\","), std::string::npos) << rows[1];
    // A local time with its offset, such as 2024-03-05T22:00:00-08:00, is 25 characters long.
    EXPECT_EQ(rows[0].substr(0, 25), rows[1].substr(0, 25));  // the same instant
}

TEST(NightCommand, TargetsFileFromASpreadsheetWithoutEpochColumn) {
    const ScratchFolder folder("night-spreadsheet");
    // A byte-order mark, blanks after the commas, no epoch column (the
    // --epoch text serves), a blank line.
    const std::filesystem::path targets = WriteFile(
        folder, "spreadsheet.csv", "\xEF\xBB\xBFname, ra, dec\r\n M42 , 5.3517, -5.2328\r\n\r\nM31,0.4244,41.1609\r\n");
    const CommandResult r = RunNight(Palomar({"--json", "--targets", targets.string(), "--epoch", "2000"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const auto plan = nlohmann::json::parse(r.out);
    // Two targets mean that the blank line made no row and that the --ra and --dec still present
    // in the base list added no third target.
    ASSERT_EQ(plan["targets"].size(), 2u);
    EXPECT_EQ(plan["targets"][0]["name"], "M42");
    EXPECT_EQ(plan["targets"][1]["name"], "M31");
    EXPECT_EQ(plan["samples"][0]["targets"].size(), 2u);
}

// The place that was planned, so that a misread shows: typed texts in
// every form come back in degrees and as h m s and degrees, minutes and seconds.
TEST(NightCommand, PlannedPlaceIsShownInTheJsonAndTheSummary) {
    const struct {
        const char* ra;
        const char* dec;
        // The plan gives degrees rounded to five places. 05:35:17 is 5.588056 hours, times 15 is
        // 83.820833, shown as 83.82083. In the last case 359.999996 and 89.999997 round up to
        // 360.0 and 90.0.
        double raDeg, decDeg;
        // Right ascension is rounded to 0.01 s before it is split, so 23:59:59.999 carries through
        // to 24h00m00.00s. It neither shows 60 seconds nor wraps to 00h.
        const char* raHms;
        // Declination is rounded to 0.1 arcsecond with the same carry. The sign is held apart from
        // the degrees, so -0:30:00 keeps its minus although its degrees are zero.
        const char* decDms;
    } cases[] = {
        {"05:35:17", "-05:23:28", 83.82083, -5.39111, "05h35m17.00s", "-05\u00B023\u203228.0\u2033"},
        {"5h35m17.3s", "-0:30:00", 83.82208, -0.5, "05h35m17.30s", "-00\u00B030\u203200.0\u2033"},
        {"5.3517", "-5.2328", 83.82083, -5.39111, "05h35m17.00s", "-05\u00B023\u203228.0\u2033"},
        {"23:59:59.999", "+89 59 59.99", 360.0, 90.0, "24h00m00.00s", "+90\u00B000\u203200.0\u2033"},
    };
    for (const auto& c : cases) {
        // The third case is the packed form, where 5.3517 means 5 h 35 m 17 s and not a decimal
        // fraction of an hour. The coordinates come back as typed for epoch 1950, with no
        // precession applied.
        const CommandResult json = RunNight(Palomar({"--ra", c.ra, "--dec", c.dec, "--epoch", "1950", "--json"}));
        ASSERT_EQ(json.status, 0) << json.err;
        const auto place = nlohmann::json::parse(json.out)["targets"][0]["place"];
        // The tolerance is far below the fifth decimal place, so an unrounded value such as
        // 83.8208333 would fail against 83.82083.
        EXPECT_NEAR(place["ra_deg"].get<double>(), c.raDeg, 1e-9) << c.ra;
        EXPECT_NEAR(place["dec_deg"].get<double>(), c.decDeg, 1e-9) << c.dec;
        EXPECT_EQ(place["ra_hms"], c.raHms) << c.ra;
        EXPECT_EQ(place["dec_dms"], c.decDms) << c.dec;
        EXPECT_EQ(place["epoch"], 1950.0);
        const CommandResult summary = RunNight(Palomar({"--ra", c.ra, "--dec", c.dec, "--epoch", "1950"}));
        ASSERT_EQ(summary.status, 0) << summary.err;
        const std::string line = std::string("place (epoch 1950)    RA ") + c.raHms;
        EXPECT_NE(summary.out.find(line), std::string::npos) << summary.out;
        EXPECT_NE(summary.out.find(std::string("Dec ") + c.decDms), std::string::npos) << summary.out;
    }
}

TEST(NightCommand, BodiesByNameFromTheObjectOptionAndTheTargetsFile) {
    // The Moon and a planet by name in any case, their ra and dec unused,
    // beside a fixed target.
    const ScratchFolder folder("night-bodies");
    const std::filesystem::path targets =
        WriteFile(folder, "bodies.csv", "name,ra,dec\nmoon,,\nSATURN,1,2\nM42,5.3517,-5.2328\n");
    // No --epoch is needed here although the file has no epoch column, and the blank ra and dec of
    // the moon's row are not refused because a body's place is computed.
    const CommandResult file = RunNight(Palomar({"--json", "--targets", targets.string(), "--moon-separation", "20"}));
    ASSERT_EQ(file.status, 0) << file.err;
    const auto plan = nlohmann::json::parse(file.out);
    EXPECT_EQ(plan["settings"]["moon_separation_deg"], 20.0);
    ASSERT_EQ(plan["targets"].size(), 3u);
    const auto& moon = plan["targets"][0];
    EXPECT_EQ(moon["kind"], "moon");
    EXPECT_EQ(plan["targets"][1]["kind"], "planet");
    EXPECT_EQ(plan["targets"][2]["kind"], "fixed");
    for (const char* key : {"illumination", "phase_angle_deg", "diameter_arcsec", "elongation_deg", "distance_au",
                            "distance_km", "magnitude"}) {
        EXPECT_TRUE(moon["at_time"][key].is_number()) << key;
    }
    // The distance in kilometres belongs to the Moon. Planets still get a magnitude, and a fixed
    // target has neither.
    EXPECT_FALSE(plan["targets"][1]["at_time"].contains("distance_km"));
    EXPECT_TRUE(plan["targets"][1]["at_time"]["magnitude"].is_number());
    EXPECT_FALSE(plan["targets"][2]["at_time"].contains("magnitude"));
    for (const auto& target : plan["targets"]) {
        EXPECT_TRUE(target["moon_free_dark_hours"].is_number());
        // The hours free of the Moon are a part of the dark hours above the altitude limit, so
        // they can equal that figure but not exceed it.
        EXPECT_LE(target["moon_free_dark_hours"].get<double>(), target["dark_hours_above_limit"].get<double>());
        // Tested for presence alone, so a null would pass too.
        EXPECT_TRUE(target.contains("min_moon_separation_dark_deg"));
    }

    // A body's name in --object, blanks around it aside.
    for (const char* typed : {"Jupiter", " Jupiter "}) {
        // The name given here wins over the --ra and --dec of the base list, and the new date
        // replaces the base's.
        const CommandResult object = RunNight(Palomar({"--object", typed, "--date", "2024.1207"}));
        ASSERT_EQ(object.status, 0) << typed << ": " << object.err;
        EXPECT_NE(object.out.find("Target Jupiter (planet)"), std::string::npos) << object.out;
        EXPECT_NE(object.out.find("diameter"), std::string::npos) << object.out;
        EXPECT_NE(object.out.find("Moon down "), std::string::npos) << object.out;
    }
}

// Standard input in place of std::cin while it lives.
class StandardInputFrom {
public:
    // Members are built in the order they are declared, so text_ already has its buffer when the
    // initializer of kept_ installs it. rdbuf returns the buffer it replaces and clears the
    // stream's state, so an earlier end of file on std::cin does not carry over.
    explicit StandardInputFrom(const std::string& text) : text_(text), kept_(std::cin.rdbuf(text_.rdbuf())) {}
    // Runs before text_ is destroyed, so std::cin is not left pointing at a dead buffer. It also
    // clears the end-of-file state left by the run.
    ~StandardInputFrom() { std::cin.rdbuf(kept_); }
    // A copy would put the kept buffer back a second time, at the end of its own life, while the
    // first might still be in use.
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

private:
    // Has to stay above kept_, whose initializer uses it.
    std::istringstream text_;
    // The buffer std::cin had before. It is borrowed, not owned, and is not freed here.
    std::streambuf* kept_;
};

TEST(NightCommand, TargetsFileSkipsCommentLinesAndReadsStandardInputAndPipes) {
    // Comments before the header and between rows, one with a quote that
    // would otherwise open a quoted value across the lines after it.
    const std::string text =
        "# targets for tonight\nname,ra,dec,epoch\n#M31,0.4244,41.1609,2000 \"not tonight\n"
        "M42,5.3517,-5.2328,2000\n# end\n";
    const ScratchFolder folder("night-commented");
    const std::filesystem::path file = WriteFile(folder, "commented.csv", text);
    CommandResult fromFile = RunNight(Palomar({"--json", "--targets", file.string()}));
    CommandResult fromInput;
    {
        // Lives for this block, so std::cin has its own buffer back before the pipe is tried.
        const StandardInputFrom input(text);
        fromInput = RunNight(Palomar({"--json", "--targets", "-"}));
    }
    // A pipe by name, as the shell's <(...) gives, written while it is read.
    const std::filesystem::path pipe = folder.path() / "targets.fifo";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a FIFO for writing waits until someone opens it for reading. Writing from this
    // thread before the run would therefore block for good.
    std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << text; });
    const CommandResult fromPipe = RunNight(Palomar({"--json", "--targets", pipe.string()}));
    // Returns once the run has opened and read the pipe. It must come before the end of the test,
    // since the thread holds references to text and pipe and destroying a joinable std::thread
    // ends the program.
    writer.join();
    // The loop below checks the status of the file run, so equal output here shows that the pipe
    // run produced the same full plan.
    EXPECT_EQ(fromPipe.out, fromFile.out);
    for (const CommandResult* r : {&fromFile, &fromInput}) {
        ASSERT_EQ(r->status, 0) << r->err;
        const auto plan = nlohmann::json::parse(r->out);
        // One target, because the M31 row starts with # and is skipped as a comment.
        ASSERT_EQ(plan["targets"].size(), 1u);
        EXPECT_EQ(plan["targets"][0]["name"], "M42");
    }
    EXPECT_EQ(fromInput.out, fromFile.out);
}

TEST(NightCommand, SummaryShowsALineBreakInATargetsNameEscaped) {
    const ScratchFolder folder("night-broken-name");
    const std::filesystem::path targets =
        WriteFile(folder, "broken_name.csv", "name,ra,dec\n\"M42\nTarget forged\",5.3517,-5.2328\n");
    const CommandResult r = RunNight(Palomar({"--targets", targets.string()}));
    ASSERT_EQ(r.status, 0) << r.err;
    // The break inside the quoted name is printed as a backslash and an n, so the name stays on
    // one line.
    EXPECT_NE(r.out.find("\nTarget M42\\nTarget forged\n"), std::string::npos) << r.out;
    // The search string starts with a real line feed, so it would match if the second half of the
    // name began a line of its own and passed for another target.
    EXPECT_EQ(r.out.find("\nTarget forged"), std::string::npos) << r.out;
}

// A targets file's warning names the file and a row's name: an escape
// sequence or a bell in either reaches neither the summary's warning line
// nor standard error raw.
TEST(NightCommand, TargetsFileWarningsShowItsNamesEscaped) {
    const ScratchFolder folder("night-odd-names");
    const std::string oddRow = "\"M42\x1b[31m\a\",5.3517,-5.2328,2000\n";
    // The same row is written twice to bring about the warning for repeated objects, which quotes
    // both the file name and the row name.
    const std::filesystem::path targets = WriteFile(folder, "odd\x1b[2J.csv", "name,ra,dec,epoch\n" + oddRow + oddRow);
    const CommandResult r = RunNight(Palomar({"--targets", targets.string()}));
    ASSERT_EQ(r.status, 0) << r.err;
    // Starts at the file's own name because the folder before it differs from run to run. The
    // escape byte appears as the four characters \x1B and the bell as \x07.
    const std::string warning =
        "odd\\x1B[2J.csv\" names one object more than once, all rows kept: rows 1 and 2 (M42\\x1B[31m\\x07)\n";
    // Joining an empty path adds the closing separator, so this matches the folder part that the
    // expected text above leaves out.
    EXPECT_NE(r.out.find("\nWarning: \"" + (folder.path() / "").string()), std::string::npos) << r.out;
    for (const std::string* printed : {&r.out, &r.err}) {
        EXPECT_EQ(printed->find_first_of("\x1b\a"), std::string::npos) << *printed;
        EXPECT_NE(printed->find(warning), std::string::npos) << *printed;
    }
}

TEST(NightCommand, SummaryNamesTheSiteAndHasAnHourlyTable) {
    const CommandResult r = RunNight(Palomar({"--location", "Palomar"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Night of 2024-03-05 at Palomar"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("no polar motion"), std::string::npos);
    EXPECT_NE(r.out.find("\nHourly\n"), std::string::npos);
    EXPECT_NE(r.out.find("  2024-03-05 22:00"), std::string::npos);
}

// Nights past 2037, where the zone files' lists of changes may end and the
// zone's rule goes on: Berlin keeps summer time in July 2040, and its
// clocks go back from 03:00 +02:00 to 02:00 +01:00 at 01:00 UTC on 28
// October 2040 (zdump -v -c 2040,2041 Europe/Berlin; Python's zoneinfo).
// The span runs from one upper transit of the sun to the next, about
// 11:13 UTC in July and 10:50 UTC in October (the equation of time), and
// the samples keep their 10-minute steps through the change.
TEST(NightCommand, NightsAfter2037KeepTheZonesRules) {
    const struct {
        const char* what;
        const char* date;
        const char* from;
        const char* to;
        const char* midnight;
        const char* observation;
        const char* sample;      // a sample's local time
        const char* nextSample;  // the next sample's
    } cases[] = {
        {"summer time", "2040.0715", "2040-07-15T13:12:45+02:00", "2040-07-16T13:12:51+02:00",
         "2040-07-16T00:00:00+02:00", "2040-07-15T22:00:00+02:00", "2040-07-16T02:50:00+02:00",
         "2040-07-16T03:00:00+02:00"},
        {"the clocks going back", "2040.1027", "2040-10-27T12:50:28+02:00", "2040-10-28T11:50:23+01:00",
         "2040-10-28T00:00:00+02:00", "2040-10-27T22:00:00+02:00", "2040-10-28T02:50:00+02:00",
         "2040-10-28T02:00:00+01:00"},
    };
    // In the October case the clock readings of the span differ by 23 hours, but in UTC it runs
    // from 10:50:28 to 10:50:23 the next day, 5 seconds short of 24 hours.
    for (const auto& c : cases) {
        const CommandResult r = RunNight({"--longitude", "-13.2", "--latitude", "52.3", "--tz", "Europe/Berlin",
                                          "--date", c.date, "--time", "22", "--ra", "1", "--dec", "10", "--json"});
        ASSERT_EQ(r.status, 0) << c.what << r.err;
        const auto plan = nlohmann::json::parse(r.out);
        EXPECT_EQ(plan["night"]["from"]["local"], c.from) << c.what;
        EXPECT_EQ(plan["night"]["to"]["local"], c.to) << c.what;
        EXPECT_EQ(plan["night"]["midnight"]["local"], c.midnight) << c.what;
        EXPECT_EQ(plan["observation"]["local"], c.observation) << c.what;
        std::vector<std::string> samples;
        for (const auto& sample : plan["samples"]) samples.push_back(sample["local"]);
        // The strings carry the offset, so 02:50+02:00 is found and not the second 02:50 at
        // +01:00. The sample after it is 10 minutes later, from 00:50 to 01:00 UTC, while the
        // clock goes from 02:50 back to 02:00.
        const auto at = std::find(samples.begin(), samples.end(), c.sample);
        // The second test is reached when the first holds, so the iterator is not moved past the
        // end. It also makes sure there is a next sample to read below.
        ASSERT_TRUE(at != samples.end() && at + 1 != samples.end()) << c.what;
        EXPECT_EQ(*(at + 1), c.nextSample) << c.what;
    }
}

TEST(NightCommand, SiteFromTheLocationFile) {
    // A part of the name in lower case is enough to find the row. Its place and zone come from the
    // file, so neither is given here.
    const CommandResult r = RunNight({"--site", "palomar", "--date", "2024.0305", "--time", "22", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto plan = nlohmann::json::parse(r.out);
    EXPECT_EQ(plan["site"]["name"], "Palomar Observatory");
    EXPECT_NEAR(plan["site"]["latitude_deg"].get<double>(), 33.0 + 21.0 / 60 + 23.0 / 3600, 1e-9);
}

TEST(NightCommand, TimeWithoutDateKeepsTheTimeOnTheClocksDate) {
    // --clock is written month first. It supplies 5 March, and --time replaces its 09:15 with
    // 22:00, which shows that a date of 0 with a time is not the present instant.
    const CommandResult r = RunNight(
        {"--tz", "America/Los_Angeles", "--date", "0", "--time", "22", "--clock", "03-05-2024 09:15:00", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["observation"]["local"], "2024-03-05T22:00:00-08:00");
}

// A date of 0 plans the clock's present instant, shown in the site's zone
// whatever the machine's; --clock instead fixes the site's local clock.
TEST(NightCommand, DateZeroPlansThePresentInstantAtTheSite) {
    // The first two cases are one instant: 13:05:34 at -08:00 and 06:05:34 the next day at +09:00
    // are both 21:05:34 UTC. In the third, --clock is taken as Phoenix time as it stands, not
    // converted from the machine's Tokyo zone.
    const struct {
        const char* machineZone;
        std::vector<std::string> site;
        const char* local;
    } cases[] = {
        {"UTC", {"--zone", "8"}, "2024-03-05T13:05:34-08:00"},
        {"America/New_York", {"--tz", "Asia/Tokyo"}, "2024-03-06T06:05:34+09:00"},
        {"Asia/Tokyo", {"--tz", "America/Phoenix", "--clock", "03-05-2024 21:05:34"}, "2024-03-05T21:05:34-07:00"},
    };
    for (const auto& c : cases) {
        const MachineZone machine(c.machineZone);
        // Built without the Palomar list, because a --time there would override the present time
        // and each case brings its own zone.
        std::vector<std::string> arguments{"--longitude", "116.5154", "--latitude", "33.2123", "--date", "0", "--json"};
        arguments.insert(arguments.end(), c.site.begin(), c.site.end());
        const CommandResult r = RunNight(arguments);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)["observation"]["local"], c.local) << c.machineZone;
    }
}

TEST(NightCommand, BadInputIsAUsageErrorNamingTheOption) {
    const ScratchFolder folder("night-bad-row");
    // The first row is good and the second has a declination beyond 90, so one bad row is enough
    // to refuse the whole file.
    const std::filesystem::path badRow = WriteFile(folder, "bad_row.csv", "name,ra,dec\nA,1,2\nB,1,95\n");
    // A row with a name alone is looked up in the catalogue; one of its
    // coordinates alone is refused.
    const std::filesystem::path noRa = WriteFile(folder, "no_ra.csv", "name,ra,dec,epoch\nM42,,-5.2328,2000\n");
    // The dec cell of the second row holds a single blank, which counts as empty. Row numbers in
    // the messages leave out the header.
    const std::filesystem::path blankDec =
        WriteFile(folder, "blank_dec.csv", "name,ra,dec,epoch\nM31,0.4244,41.1609,2000\nM42,5.3517, ,2000\n");
    const std::filesystem::path shortRow = WriteFile(folder, "short_row.csv", "name,ra,dec\nM42,5.3517\n");
    // The Madrid case asks for 02:30, written 2.3, on the night the clocks jump from 02:00 to
    // 03:00, so that time does not exist there. It also shows --tz being taken over the --zone of
    // the base list.
    const struct {
        std::vector<std::string> arguments;
        const char* option;
        // Left empty, it makes the search for it succeed at position 0, so cases without a reason
        // check the option alone.
        const char* reason = "";  // also in the message
    } cases[] = {
        {Palomar({"--latitude", "91"}), "--latitude"},
        {Palomar({"--tz", "Atlantis/Capital"}), "--tz"},
        {Palomar({"--step", "0.5"}), "--step"},
        {Palomar({"--step", "121"}), "--step"},
        {Palomar({"--date", "2101.0101"}), "--date"},
        {Palomar({"--tz", "Europe/Madrid", "--date", "2024.0331", "--time", "2.3"}), "--time"},
        {Palomar({"--targets", "/nonexistent/targets.csv"}), "--targets"},
        {Palomar({"--targets", badRow.string()}), "--targets"},
        {Palomar({"--targets", noRa.string()}), "--targets", "row 1, column ra: the cell is empty"},
        {Palomar({"--targets", blankDec.string()}), "--targets", "row 2, column dec: the cell is empty"},
        {Palomar({"--targets", shortRow.string()}), "--targets", "row 1, column dec: the cell is empty"},
        {Palomar({"--targets", folder.path().string()}), "--targets", "is a folder"},
        {Palomar({"--site", "no such observatory"}), "--site"},
        {Palomar({"--object", "Pluto"}), "--object"},
        {Palomar({"--moon-separation", "181"}), "--moon-separation"},
        {Palomar({"--moon-separation", "-1"}), "--moon-separation"},
    };
    for (const auto& c : cases) {
        const CommandResult r = RunNight(c.arguments);
        // These values pass the parser and are refused by the command, which returns 2.
        // OptionThatIsNotANumberIsRefusedByTheParser covers those that throw instead.
        EXPECT_EQ(r.status, 2) << c.option;
        EXPECT_NE(r.err.find(std::string(c.option) + ":"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        // Nothing of a plan may have been printed before the refusal.
        EXPECT_TRUE(r.out.empty());
    }
}

// Blanks around the planner's number options are dropped on both sides.
TEST(NightCommand, NumberOptionsTakeBlanksOnEitherSide) {
    for (const char* step : {" 5", "5 ", " 5\t"}) {
        const CommandResult r =
            RunNight(Palomar({"--step", step, "--height", " 1712 ", "--min-altitude", "20 ", "--json"}));
        ASSERT_EQ(r.status, 0) << r.err;
        const auto plan = nlohmann::json::parse(r.out);
        // The setting is compared as a number, so this shows that the blanks, a tab among them,
        // were dropped and the value still read in full.
        EXPECT_EQ(plan["settings"]["step_minutes"], 5.0) << '"' << step << '"';
        EXPECT_EQ(plan["settings"]["min_altitude_deg"], 20.0);
        EXPECT_EQ(plan["site"]["height_m"], 1712.0);
    }
}

// The refusals that name the place the input came from: a site's row of
// the location file, not an option nobody typed, and a leap second.
TEST(NightCommand, RefusalsNameWhereTheInputCameFrom) {
    const ScratchFolder folder("night-far-sites");
    // The file starts with a title line before its header. Sites are counted from the first row of
    // data, so "Far" is site 2, and the blank after each comma shows up again in the quoted values
    // of the messages.
    const std::filesystem::path sites = WriteFile(
        folder, "far_sites.dat",
        "Sites\nname,lon,lat,zone\n\"Near\", 116.5154, 33.2123, 8\n\"Far\", 116.5154, 99, 8\n\"Zoned\", 116, 33, 99\n");
    const std::string file = sites.string();
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--site", "Far", "--locations", file},
         "--site: " + file + ": site 2 \"Far\": the latitude \" 99\" is beyond +-90"},
        {{"--site", "Zoned", "--locations", file},
         "--site: " + file + ": site 3 \"Zoned\": the zone \" 99\" is beyond"},
        // a typed option is named as typed
        {{"--site", "Near", "--locations", file, "--latitude", "91"}, "--latitude: \"91\" is beyond +-90"},
        {{"--date", "0", "--clock", "12-31-2016 23:59:60"},
         "--clock: takes no second 60: a leap second is not read (use 59 or the next minute), not \"12-31-2016 "
         "23:59:60\""},
        {{"--date", "0", "--clock", "12-32-2016 23:59:60"}, "--clock: takes a real date and time"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // Completes each case with a time and a target, so that the fault under test is what stops
        // the run.
        for (const char* more : {"--time", "22", "--ra", "5.3517", "--dec", "-5.2328"}) arguments.push_back(more);
        // The clock cases bring a date of 0, which makes the command read --clock. The others get
        // a fixed date, and a second --date is avoided. The last case has both a day 32 and a
        // second 60, and the message is about the date, not the leap second.
        if (std::find(arguments.begin(), arguments.end(), "--date") == arguments.end()) {
            arguments.insert(arguments.end(), {"--date", "2024.0305"});
        }
        const CommandResult r = RunNight(arguments);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find("orrivane-calc night: " + c.message), std::string::npos) << r.err;
    }
}

TEST(NightCommand, MoreTargetsThanANightTakesIsAUsageErrorNamingTheLimit) {
    std::string rows = "name,ra,dec\n";
    // Counting up to and including the limit writes kMaxTargets + 1 rows, the smallest number that
    // is refused.
    for (std::size_t i = 0; i <= night::kMaxTargets; ++i) rows += "t,1,2\n";
    const ScratchFolder folder("night-many-targets");
    const std::filesystem::path many = WriteFile(folder, "many.csv", rows);
    const CommandResult r = RunNight(Palomar({"--targets", many.string()}));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--targets: more than " + std::to_string(night::kMaxTargets) + " targets"), std::string::npos)
        << r.err;
    EXPECT_TRUE(r.out.empty());
}

TEST(NightCommand, OptionThatIsNotANumberIsRefusedByTheParser) {
    // The parser throws before the command runs, so there is no CommandResult to look at.
    EXPECT_THROW(RunNight(Palomar({"--step", "ten"})), CLI::ParseError);
    // The two output formats exclude each other, as do --object and --targets below.
    EXPECT_THROW(RunNight(Palomar({"--json", "--csv"})), CLI::ParseError);
    EXPECT_THROW(RunNight(Palomar({"--object", "Mars", "--targets", "targets.csv"})), CLI::ParseError);
}

// The remark on a name that several stars carry, of which the brightest,
// Rigil Kentaurus, is taken.
constexpr const char* kAlphaCenRemark =
    "the object name \"alpha Cen\" was taken as \"Rigil Kentaurus\", the brightest of 2 stars of that name (the "
    "other: \"Toliman\")";

// Names of the catalogue; one that several stars carry takes the brightest
// and names the others in a warning of the plan, on the error stream, in
// the JSON and in the summary.
TEST(NightObjects, NameTargetsOfTheCatalogue) {
    std::vector<std::string> arguments = Palomar({"--json"});
    // --object may be given several times, and the targets keep that order. The names are appended
    // here because Palomar() would find the first --object in its list and replace its value with
    // the next.
    for (const char* name : {"M42", "alpha Lyrae", "alpha Cen"}) arguments.insert(arguments.end(), {"--object", name});
    const CommandResult result = RunNight(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json plan = nlohmann::json::parse(result.out);
    ASSERT_EQ(plan["targets"].size(), 3u);
    // A name given by --object is shown in the catalogue's own form, so "M42" becomes "M 42" and
    // "alpha Lyrae" becomes "Vega".
    EXPECT_EQ(plan["targets"][0]["name"], "M 42");
    EXPECT_EQ(plan["targets"][1]["name"], "Vega");
    EXPECT_EQ(plan["targets"][2]["name"], "Rigil Kentaurus");
    // Equality with a list of one shows that the two names without rivals raised no warning.
    EXPECT_EQ(plan["warnings"], nlohmann::json::array({kAlphaCenRemark}));
    EXPECT_EQ(result.err, "orrivane-calc night: warning: " + std::string(kAlphaCenRemark) + "\n");
    const CommandResult summary = RunNight(Palomar({"--object", "alpha Cen"}));
    EXPECT_NE(summary.out.find("Warning: " + std::string(kAlphaCenRemark) + "\n"), std::string::npos) << summary.out;

    // Unlike "alpha Cen", this name is not settled by taking the brightest star. The run is
    // refused and the message lists candidates, M 17 among them.
    const CommandResult ambiguous = RunNight(Palomar({"--object", "Omega"}));
    EXPECT_EQ(ambiguous.status, 2);
    EXPECT_NE(ambiguous.err.find("--object"), std::string::npos) << ambiguous.err;
    EXPECT_NE(ambiguous.err.find("\"M 17\""), std::string::npos) << ambiguous.err;
}

TEST(NightObjects, ATargetsRowWithANameAloneIsLookedUp) {
    const ScratchFolder folder("night-named-targets");
    const std::filesystem::path file = folder.path() / "named_targets.csv";
    std::ofstream(file) << "name,ra,dec,epoch\nOrion Nebula,,,\nmine,5.3517,-5.2328,2000\nVegaa,,,\n";
    // One name that is not in the catalogue refuses the whole file, and the message offers a close
    // match, "Vega" for "Vegaa".
    const CommandResult unknown = RunNight(Palomar({"--targets", file.string()}));
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("\"Vega\""), std::string::npos) << unknown.err;
    // Opening the file again empties it first, so the same path now holds the corrected list.
    std::ofstream(file) << "name,ra,dec,epoch\nOrion Nebula,,,\nmine,5.3517,-5.2328,2000\nalpha Cen,,,\n";
    const CommandResult result = RunNight(Palomar({"--targets", file.string(), "--json"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json plan = nlohmann::json::parse(result.out);
    ASSERT_EQ(plan["targets"].size(), 3u);
    // A row keeps the name written in the file, where --object would show "M 42".
    EXPECT_EQ(plan["targets"][0]["name"], "Orion Nebula");
    // The remark on alpha Cen follows the file's own warnings; the name of
    // one object has none.
    ASSERT_FALSE(plan["warnings"].empty());
    EXPECT_EQ(plan["warnings"].back(), kAlphaCenRemark);
    // back() shows that the remark comes last, and this count shows that no other name in the file
    // drew one.
    EXPECT_EQ(std::count_if(plan["warnings"].begin(), plan["warnings"].end(),
                            [](const nlohmann::json& warning) {
                                return warning.get<std::string>().starts_with("the object name");
                            }),
              1);
    // M 42 is where the typed place of the second row is, within a few arcseconds.
    EXPECT_NEAR(plan["targets"][0]["at_time"]["alt_deg"].get<double>(),
                plan["targets"][1]["at_time"]["alt_deg"].get<double>(), 0.01);
}

}  // namespace
}  // namespace orrivane
