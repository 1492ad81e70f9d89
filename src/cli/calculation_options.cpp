/*
 * Binds the command-line options of a single calculation or a batch to the members of
 * CalculationOptions, and makes the clock that a run reads. AddCalculationOptions only registers:
 * the CLI library writes through the stored references while it parses, so the options object must
 * outlive the app's parse. Shared options come from the helpers that field_options declares.
 * ClockOfOption comes after parsing, since it needs the text typed for --clock.
 */
#include "cli/calculation_options.hpp"

#include <charconv>

#include "cli/parallel_batch.hpp"
#include "numeric/quoted_text.hpp"

namespace orrivane {

namespace {

// Accepts a whole number of worker threads from 1 to kMostBatchJobs.
CLI::Validator JobsValidator() {
    const std::string wanted = "a whole number of threads from 1 to " + std::to_string(kMostBatchJobs);
    // The lambda holds its own copy of wanted, because the validator is kept by the option long
    // after this function returns.
    return CLI::Validator(
        [wanted](const std::string& text) {
            unsigned jobs = 0;
            // For an unsigned number from_chars takes no sign and no leading blank, and it stops
            // at the first character that is no digit. "4x" thus reads as 4 and is refused by the
            // test of end, while an empty or overflowing text is refused by the error code.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
            const bool whole = error == std::errc() && end == text.data() + text.size();
            // An empty result tells the CLI library that the value is accepted; any other text is
            // the message it reports.
            return whole && jobs >= 1 && jobs <= kMostBatchJobs ? std::string()
                                                                : "takes " + wanted + ", not \"" + text + "\"";
        },
        "1.." + std::to_string(kMostBatchJobs));
}

}  // namespace

void AddCalculationOptions(CLI::App& app, CalculationOptions& options) {
    // An option that fills a vector would otherwise also take the words after its first value;
    // this way each --set takes one text and repeated ones add up in the order typed.
    app.add_option("--set", options.settings, "Set a field's text exactly: TextN=TEXT (repeatable)")
        ->allow_extra_args(false)
        ->type_name("TextN=TEXT");
    AddFriendlyOptions(app, options.friendly);
    AddSiteOption(app, options.site);
    AddObjectOption(app, options.object);
    app.add_option(
           "--locations", options.locations,
           "Location file for --site and the batch's site column (default: location.dat here, else the shipped sample)")
        ->type_name("FILE");
    app.add_flag("--list-sites", options.listSites, "Print the location file's sites (as JSON with --json)");
    app.add_option("--clock", options.clock, "Fix the clock a date of 0 reads: \"MM-DD-YYYY HH:MM:SS\"");
    app.add_option("--boundaries", options.boundaries,
                   "Constellation boundary file (default: Constell.dat here, else the shipped copy)");
    auto* batchOption =
        app.add_option("--batch", options.batch, "Run one calculation per row of a CSV file (- for standard input)");
    app.add_option("--jobs", options.jobs, "Worker threads for --batch (default: the CPUs this process may use)")
        ->check(JobsValidator())
        ->needs(batchOption);
    auto* fieldsFlag = app.add_flag("--fields", options.fields, "Print the 27 field texts as TextN=<text>");
    app.add_flag("--json", options.json, "Print the fields as JSON objects with the notes; JSON Lines with --batch")
        ->excludes(fieldsFlag);
    app.add_flag("--version", options.version, "Print the program's name and version");
}

std::unique_ptr<Clock> ClockOfOption(const std::optional<std::string>& text, std::ostream& err) {
    // Without --clock the run follows the system's time. A null result appears only for a text
    // that does not parse, with the message already on err, so a caller has just to stop.
    if (!text) return std::make_unique<SystemClock>();
    ClockReading fixed;
    if (ParseClockReading(*text, fixed)) return std::make_unique<FixedClock>(fixed);
    err << "orrivane-calc: --clock " << ClockReadingRefusal(*text) << ", not " << QuotedText(*text) << "\n";
    return nullptr;
}

}  // namespace orrivane
