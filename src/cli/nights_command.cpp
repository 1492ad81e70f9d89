// orrivane-calc nights: reads the options into a calendar of nights, plans
// them in chunks of consecutive dates on worker threads and writes them in
// night order.
#include "cli/nights_command.hpp"

#include <array>
#include <charconv>
#include <cstdio>
#include <set>
#include <vector>

#include "cli/checked_output.hpp"
#include "cli/exit_status.hpp"
#include "cli/ordered_chunks.hpp"
#include "cli/parallel_batch.hpp"
#include "cli/site_lookup.hpp"
#include "cli/usable_cpus.hpp"
#include "clock/clock.hpp"
#include "night/night_calendar.hpp"
#include "night/nights_writer.hpp"

namespace orrivane {

namespace {

// Fields a calendar does not use: each night has its own instant, and the typed epoch is kept.
constexpr std::array<std::string_view, 3> kNightsUnusedOptions{"date", "time", "new-epoch"};

// Consecutive evening dates a worker plans at a time: abutting nights share the series.
constexpr int kDatesPerChunk = 16;

constexpr int kMonthsPerYear = 12;

// The footer prints this text followed by the examples. The default of 1 hour written here and in
// the help of --min-hours repeats kDefaultMinHours, and the exit statuses repeat what
// RunNightsCommand returns, so a change to either has to be made in these texts too.
constexpr const char* kNightsDescription =
    "Plans a calendar of nights, one row per night from --from to --to (evening dates, both included, up to "
    "3660), or of a --month or a --year. The night of a date is the span that night plans for it: from the "
    "sun's upper transit at the site to the next, named by the local date at its start; each row has the "
    "events that night gives for an instant inside it. Per night: sunset, astronomical dusk and dawn, sunrise "
    "(local times or states), the dark hours (the sun below --twilight) and those with the Moon below the "
    "horizon, the Moon's illuminated fraction at the night's middle and its rises and sets; per target: the "
    "transit and its altitude, the dark hours above --min-altitude, the Moon-free ones among them (the Moon "
    "below the horizon or, with --moon-separation DEG, at least DEG away) and the best time.\n\n"
    "Output: a readable table, or --csv (one row per night and target), or --json; each is written night by "
    "night. --summary month adds one line per local month and target: the nights with at least --min-hours "
    "Moon-free dark hours (default 1) above the limit, and the best night; with --csv the month rows replace "
    "the night rows.\n\n"
    "--chart FILE.png|FILE.svg draws the observability chart: evening dates along x, the local clock from the "
    "evening up to the morning, the sun's bands, the Moon's time above the horizon and each target's time above "
    "the limit in its own colour (with one target, its Moon-free dark hours darker).\n\n"
    "--jobs N plans on N threads (default: the CPUs this process may use); the output stays in night "
    "order.\n\nExit status: 0 success; 1 the output or the chart could not be written; 2 usage error (the message "
    "names "
    "the option).";

constexpr const char* kNightsExamples =
    "Examples:\n"
    "  A month at a site of the location file, one target:\n"
    "    orrivane-calc nights --site palomar --tz America/Los_Angeles --month 2024.03 --ra 5.3517 "
    "--dec -5.2328\n"
    "  A year of the targets of targets.csv with one line a month and target:\n"
    "    orrivane-calc nights --site palomar --tz America/Los_Angeles --year 2024 --targets targets.csv "
    "--summary month\n"
    "  Ten nights as JSON:\n"
    "    orrivane-calc nights --site palomar --tz America/Los_Angeles --from 2024.0301 --to 2024.0310 --json\n";

// A whole number of exactly `digits` digits.
std::optional<int> Digits(std::string_view text, std::size_t digits) {
    // The length is compared first because from_chars takes a number of any length: without this
    // "24" would pass as a year.
    if (text.size() != digits) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that cannot belong to the number,
    // so the end has to be compared too: "20a4" reads as 20 with two characters left over and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A usage error naming the option.
struct UsageError {
    // Written with its dashes, since RunNightsCommand prints it as it stands in front of the
    // reason.
    std::string option;
    std::string reason;
};

// Turns whichever of the three range options was typed into a first and a last date. `error` is
// filled exactly when nothing is returned, so the caller may read it only then. --to is not
// counted among the three, because the parser accepts it only together with --from.
std::optional<EveningRange> RangeOfOptions(const NightsOptions& options, UsageError& error) {
    const int given = (options.from ? 1 : 0) + (options.month ? 1 : 0) + (options.year ? 1 : 0);
    // The parser keeps --month and --year each from going with --from, but not from going with
    // each other: typed together they make 2 here and are refused, as is a command line with none
    // of them. Past this check, with neither month nor year set, `from` is sure to hold a text and
    // can be dereferenced below.
    if (given != 1) {
        error = {"--from", "give one of --from (with --to), --month or --year"};
        return std::nullopt;
    }
    if (options.month) {
        const std::optional<EveningRange> range = ParseMonthRange(*options.month);
        if (!range) error = {"--month", "takes YYYY.MM, not \"" + *options.month + "\""};
        return range;
    }
    if (options.year) {
        const std::optional<EveningRange> range = ParseYearRange(*options.year);
        if (!range) error = {"--year", "takes YYYY, not \"" + *options.year + "\""};
        return range;
    }
    const std::optional<night::NightDate> first = ParseEveningDate(*options.from);
    if (!first) {
        error = {"--from", "takes a date YYYY.MMDD, not \"" + *options.from + "\""};
        return std::nullopt;
    }
    // --from alone means a calendar of one night, with the same date at both ends.
    if (!options.to) return EveningRange{*first, *first};
    const std::optional<night::NightDate> last = ParseEveningDate(*options.to);
    if (!last) {
        error = {"--to", "takes a date YYYY.MMDD, not \"" + *options.to + "\""};
        return std::nullopt;
    }
    // The two dates are not compared here. A refusal of kind kDate thrown later, while the
    // calendar is made or planned, is reported by RunNightsCommand under the option that gave the
    // range.
    return EveningRange{*first, *last};
}

// The site and target options with the date field set to the first
// evening: a catalogue star is carried along its proper motion to it.
NightSiteOptions WithDateOf(NightSiteOptions options, const night::NightDate& first) {
    // A four-digit year gives nine characters, as "2024.0301" for 1 March 2024, the same form that
    // ParseEveningDate reads.
    char packed[32];
    std::snprintf(packed, sizeof packed, "%04d.%02d%02d", first.year, first.month, first.day);
    // The texts in `friendly` stand in the order of kFriendlyNames, so the date's place is found
    // by its field number and not assumed. `options` is a copy, which leaves the caller's typed
    // options as they were.
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        if (kFriendlyNames[i].field == kDateField) options.friendly[i] = packed;
    }
    return options;
}

// The writer the options ask for.
std::unique_ptr<night::NightsWriter> WriterOf(const NightsOptions& options, std::ostream& out,
                                              const night::CalendarSettings& settings) {
    night::NightsOutput output;
    // The hours go to the writer only with --summary; otherwise monthMinHours keeps its initial
    // value, whatever minHours holds.
    if (options.summary) output.monthMinHours = options.minHours;
    if (options.json) return night::NightsJsonWriter(out, settings, output);
    if (options.csv) return night::NightsCsvWriter(out, settings, output);
    return night::NightsTableWriter(out, settings, output);
}

}  // namespace

// Splits at the first point: "2024.0305" gives the year 2024 and the rest "0305", which gives
// month 3 and day 5. Both take two digits, so "2024.305" is refused and not guessed at.
std::optional<night::NightDate> ParseEveningDate(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return std::nullopt;
    const std::optional<int> year = Digits(std::string_view(text).substr(0, point), 4);
    const std::string_view rest = std::string_view(text).substr(point + 1);
    const std::optional<int> month = Digits(rest.substr(0, 2), 2);
    // The size is tested before the day is cut out, because substr(2) throws on a rest shorter
    // than two characters, as in "2024.3". The test also refuses anything typed after the day.
    const std::optional<int> day = rest.size() == 4 ? Digits(rest.substr(2), 2) : std::nullopt;
    if (!year || !month || !day || !IsCalendarDate(*year, *month, *day)) return std::nullopt;
    return night::NightDate{*year, *month, *day};
}

std::optional<EveningRange> ParseMonthRange(const std::string& text) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return std::nullopt;
    const std::optional<int> year = Digits(std::string_view(text).substr(0, point), 4);
    const std::optional<int> month = Digits(std::string_view(text).substr(point + 1), 2);
    // The month is checked before DaysInMonth is asked for its length, so that function is only
    // called with 1 to 12.
    if (!year || !month || *month < 1 || *month > kMonthsPerYear) return std::nullopt;
    return EveningRange{{*year, *month, 1}, {*year, *month, DaysInMonth(*year, *month)}};
}

std::optional<EveningRange> ParseYearRange(const std::string& text) {
    const std::optional<int> year = Digits(text, 4);
    if (!year) return std::nullopt;
    // December has 31 days in every year, so the last date needs no lookup: "2024" becomes
    // 2024.0101 to 2024.1231.
    return EveningRange{{*year, 1, 1}, {*year, kMonthsPerYear, 31}};
}

// The parser keeps references to the members of `options` and fills them when the command line is
// parsed, so `options` must outlive the parsing by `app`.
CLI::App* AddNightsCommand(CLI::App& app, NightsOptions& options) {
    CLI::App* nights =
        app.add_subcommand("nights", "Plan a calendar of nights: dark hours, the Moon and targets, night by night");
    nights->footer(std::string(kNightsDescription) + "\n\n" + kNightsExamples);
    AddNightSiteOptions(*nights, options.where, kNightsUnusedOptions);
    auto* from = nights->add_option("--from", options.from, "First evening date, YYYY.MMDD")->type_name("DATE");
    nights->add_option("--to", options.to, "Last evening date, YYYY.MMDD (default: --from)")
        ->type_name("DATE")
        ->needs(from);
    nights->add_option("--month", options.month, "The nights of a month, YYYY.MM")->type_name("MONTH")->excludes(from);
    nights->add_option("--year", options.year, "The nights of a year, YYYY")->type_name("YEAR")->excludes(from);
    auto* summary = nights->add_option("--summary", options.summary, "month: one line per local month and target")
                        ->type_name("month")
                        ->check(CLI::IsMember({"month"}));
    // The blanks are trimmed before the range check sees the text, so a number typed with blanks
    // around it is judged by its value alone.
    nights
        ->add_option("--min-hours", options.minHours,
                     "Moon-free dark hours above the limit that make a night count in the month lines (default 1)")
        ->transform(TrimmedNumber)
        ->type_name("H")
        ->needs(summary)
        ->check(CLI::Range(0.0, 24.0));
    nights->add_option("--jobs", options.jobs, "Worker threads (default: the CPUs this process may use)")
        ->type_name("N")
        ->check(CLI::Range(1U, kMostBatchJobs));
    auto* csvFlag = nights->add_flag("--csv", options.csv, "Print CSV, one row per night and target");
    nights->add_flag("--json", options.json, "Print JSON, one night object a line")->excludes(csvFlag);
    AddNightChartOptions(*nights, options.chart);
    return nights;
}

int RunNightsCommand(const NightsOptions& options, const std::filesystem::path& executableDir, const Clock& clock,
                     std::ostream& out, std::ostream& err) {
    UsageError usage;
    const std::optional<EveningRange> range = RangeOfOptions(options, usage);
    if (!range) {
        err << "orrivane-calc nights: " << usage.option << ": " << usage.reason << '\n';
        return kExitUsage;
    }
    // A set, because the same warning can come with many nights: each text is printed once, after
    // the output, in alphabetical and not night order.
    std::set<std::string> warnings;
    std::vector<night::CalendarNight> charted;  // kept only for --chart
    // Declared outside the try block so that the handler below can still name the location file's
    // row when a refusal comes after the site was found.
    std::optional<SiteRow> siteRow;
    try {
        const night::NightRequest request =
            NightRequestOfOptions(WithDateOf(options.where, range->first), executableDir, clock, siteRow);
        const night::NightCalendar calendar(request, range->first, range->last);
        const std::unique_ptr<night::NightsWriter> writer = WriterOf(options, out, calendar.Settings());
        // Rounds up so that a partly filled last chunk counts: 31 dates give (31 + 15) / 16 = 2
        // chunks, and 366 dates give 23.
        const int chunks = (calendar.DateCount() + kDatesPerChunk - 1) / kDatesPerChunk;
        // A typed --jobs was held to kMostBatchJobs by the parser; the default has to be capped
        // here.
        const unsigned jobs = options.jobs.value_or(std::min(UsableCpuCount(), kMostBatchJobs));
        // No more threads are asked for than there are chunks, so a month of 2 chunks takes at
        // most 2. The first function plans a chunk on a worker and must keep to its own locals and
        // the calendar; the second touches the writer, the warnings and the charted nights without
        // a lock, and so relies on getting the chunks one at a time and in order.
        RunChunksInOrder<std::vector<night::CalendarNight>>(
            static_cast<std::size_t>(chunks), std::min(jobs, static_cast<unsigned>(chunks)),
            [&](std::size_t chunk) {
                std::vector<night::CalendarNight> nights;
                const int first = static_cast<int>(chunk) * kDatesPerChunk;
                // The last chunk may be short: with 31 dates, chunk 1 starts at date 16 and plans
                // min(16, 15) = 15 nights.
                calendar.PlanDates(first, std::min(kDatesPerChunk, calendar.DateCount() - first),
                                   [&](night::CalendarNight&& night) { nights.push_back(std::move(night)); });
                return nights;
            },
            [&](std::vector<night::CalendarNight>&& nights) {
                for (const night::CalendarNight& night : nights) {
                    writer->Night(night);
                    warnings.insert(night.plan.warnings.begin(), night.plan.warnings.end());
                }
                if (options.chart.path) charted.insert(charted.end(), nights.begin(), nights.end());
                // Checked after each chunk and not just at the end, so that an output that fails
                // is noticed while the calendar is still being planned.
                CheckOutput(out);
            });
        writer->Finish();
        // Called without --chart as well, with `charted` empty.
        DrawNightsChart(options.chart, charted, calendar.Settings(), executableDir);
    } catch (const night::NightInputError& e) {
        err << "orrivane-calc nights: ";
        // The date field was filled in by WithDateOf and not typed, so a refusal of the date names
        // the option that the range came from.
        if (e.input() == night::NightInputKind::kDate) {
            err << (options.month ? "--month" : options.year ? "--year" : "--from") << ": " << e.reason() << '\n';
        } else {
            // Takes the options as typed, not the copy with the date filled in, because the
            // message depends on which options were typed.
            err << RefusalMessage(e, options.where, siteRow) << '\n';
        }
        return kExitUsage;
    } catch (const SiteLookupError& e) {
        err << "orrivane-calc nights: --site: " << e.what() << '\n';
        return kExitUsage;
    } catch (const ChartWriteError& e) {
        // By now the nights have been written in full; the status tells of the chart alone, and
        // the collected warnings are not printed.
        err << "orrivane-calc nights: --chart: " << e.what() << '\n';
        return kExitFailure;
    }
    for (const std::string& warning : warnings) err << "orrivane-calc nights: warning: " << warning << '\n';
    return 0;
}

}  // namespace orrivane
