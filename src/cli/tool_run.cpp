#include "cli/tool_run.hpp"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

#include "app/run/field_names.hpp"
#include "app/run/read_inputs.hpp"
#include "catalogue/catalogue.hpp"
#include "cli/batch.hpp"
#include "cli/exit_status.hpp"
#include "cli/named_target.hpp"
#include "cli/object_names.hpp"
#include "cli/parallel_batch.hpp"
#include "cli/reports.hpp"
#include "cli/site_lookup.hpp"
#include "cli/usable_cpus.hpp"
#include "clock/date_reads_clock.hpp"
#include "coords/constellation_names.hpp"
#include "install/install_layout.hpp"
#include "locations/site_texts.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/quoted_text.hpp"

namespace orrivane {

namespace {

// The first of a data file's places, by the executable's folder
// executableDir, that holds a file that loads: load reads a path into a
// result whose fault is empty when it loaded.  A file that is there but
// does not load (an empty Constell.dat in the working folder) is reported
// on err as the kind of file it is (what) and passed over for the next;
// nothing when none loads.
template <typename Load>
auto LoadFirstCandidate(const std::filesystem::path& executableDir, std::string_view fileName, std::string_view what,
                        Load load, std::ostream& err) -> std::optional<decltype(load(std::filesystem::path()))> {
    for (const std::filesystem::path& candidate : DataFileCandidates(executableDir, fileName)) {
        if (!std::filesystem::exists(candidate)) continue;
        auto loaded = load(candidate);
        if (loaded.fault.empty()) return loaded;
        err << "orrivane-calc: the " << what << " \"" << candidate.string() << "\" is passed over: " << loaded.fault
            << '\n';
    }
    return std::nullopt;
}

// The constellation names from the same places as the boundary table, by
// the same rule; none, with a message, when no names file loads.
ConstellationNames LoadNames(const std::filesystem::path& executableDir, std::ostream& err) {
    std::optional<ConstellationNamesFile> file = LoadFirstCandidate(
        executableDir, kConstellationNamesFileName, "constellation names file", LoadConstellationNames, err);
    if (file) return std::move(file->names);
    err << "orrivane-calc: no constellation names loaded; the constellation's name and genitive stay null\n";
    return {};
}

// False, with a message, when a text for a field holds a line break: a
// text box holds one line.
bool IsOneLine(const std::string& text, const std::string& option, std::ostream& err) {
    if (text.find_first_of("\r\n") == std::string::npos) return true;
    err << "orrivane-calc: " << option << " takes one line of text, not " << QuotedText(text) << '\n';
    return false;
}

// The texts --set TextN=TEXT and the friendly options give, the friendly
// options last; nothing, after a message, for a malformed --set or a text
// of more than one line.
std::optional<FieldSettings> OptionSettings(const CalculationOptions& options, std::ostream& err) {
    FieldSettings settings;
    for (const std::string& setting : options.settings) {
        const std::size_t equals = setting.find('=');
        const std::optional<int> field = FieldByName(setting.substr(0, equals));
        if (equals == std::string::npos || !field) {
            err << "orrivane-calc: --set takes TextN=TEXT with N from 1 to 27, not " << QuotedText(setting) << "\n";
            return std::nullopt;
        }
        if (!IsOneLine(setting.substr(equals + 1), "--set", err)) return std::nullopt;
        settings[*field] = setting.substr(equals + 1);
    }
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        if (!options.friendly[i]) continue;
        if (!IsOneLine(*options.friendly[i], "--" + std::string(kFriendlyNames[i].name), err)) return std::nullopt;
        settings[kFriendlyNames[i].field] = *options.friendly[i];
    }
    return settings;
}

// Runs the batch file named (- for standard input) on jobs threads, its
// rows written to out; the exit status, with a message on err unless 0.
int RunBatchFile(const std::string& name, unsigned jobs, const BatchSettings& settings, std::ostream& out,
                 std::ostream& err) {
    std::ifstream file;
    if (name != "-") {
        if (std::filesystem::is_directory(name)) {
            err << "orrivane-calc: the batch file \"" << name << "\" is a folder, not a file\n";
            return kExitUsage;
        }
        file.open(name, std::ios::binary);
        if (!file) {
            err << "orrivane-calc: cannot open the batch file \"" << name << "\"\n";
            return kExitUsage;
        }
    }
    std::istream& in = name == "-" ? std::cin : file;
    try {
        const long long refused = jobs == 1 ? RunBatch(in, out, settings) : RunBatchInParallel(in, out, settings, jobs);
        if (refused > 0) {
            err << "orrivane-calc: " << refused << " row(s) refused; see the error column\n";
            return kExitFailure;
        }
    } catch (const BatchHeaderError& e) {
        err << "orrivane-calc: " << e.what() << '\n';
        return kExitUsage;
    }
    return 0;
}

// Puts --object's target into base beneath the options' texts; the note
// on its place (a body's instant, or the other stars of its name), unless
// the options type over both its coordinates.
std::vector<Note> PutObjectOption(const std::string& name, const FieldSettings& settings, const Clock& clock,
                                  FieldTexts& base) {
    std::optional<catalogue::Catalogue> objects;
    const auto catalogue = [&objects]() -> const catalogue::Catalogue& {
        if (!objects) objects.emplace(catalogue::LoadCatalogue());
        return *objects;
    };
    const UpperLayers options = [&settings](FieldTexts& texts) {
        ApplyFieldSettings(settings, texts);
        return settings.contains(kTimeField);
    };
    std::optional<Note> note = PutTargetBeneath(TargetNamed(name, catalogue), options, clock, base);
    if (!note) return {};
    return {std::move(*note)};
}

// Puts the clock's date into DATE, for a date that reads as 0, when the
// time counts as typed (see TimeCountsAsTyped); true when it did.
bool PutClockDateForTypedTime(FieldTexts& typed, bool timeGiven, const Clock& clock) {
    if (!TimeCountsAsTyped(typed, timeGiven)) return false;
    typed[kDateField] = DateTextFromClock(clock.Now());
    return true;
}

}  // namespace

BoundaryTable LoadFirstBoundaryCandidate(const std::filesystem::path& executableDir, std::ostream& err) {
    return LoadFirstCandidate(executableDir, kBoundaryFileName, "boundary file", LoadBoundaryTable, err)
        .value_or(BoundaryTable{});
}

void ApplyFieldSettings(const FieldSettings& settings, FieldTexts& texts) {
    // An empty text in the settings also replaces the one beneath.
    for (const auto& [field, text] : settings) texts[field] = text;
}

void ApplySite(const Location& site, FieldTexts& texts) {
    SiteFieldTexts siteTexts = SiteFieldTextsOf(site);
    texts[kLocationField] = std::move(siteTexts.name);
    texts[kLongitudeField] = std::move(siteTexts.longitude);
    texts[kLatitudeField] = std::move(siteTexts.latitude);
    texts[kTimeZoneField] = std::move(siteTexts.zone);
}

bool TimeCountsAsTyped(const FieldTexts& texts, bool timeGiven) {
    return timeGiven && !SplitLeadingNumber(texts[kTimeField]).read.empty();
}

bool TakeClockDateForTypedTime(FieldTexts& typed, bool timeGiven, const Clock& clock) {
    // The date first: most dates are not 0, and then the time need not be cut.
    return DateReadsClock(typed[kDateField]) && PutClockDateForTypedTime(typed, timeGiven, clock);
}

ToolRun RunWithNotes(FieldTexts& typed, bool timeGiven, const Clock& clock, const BoundaryTable& boundaries,
                     std::vector<Note> given) {
    const bool typedDateReadsClock = DateReadsClock(typed[kDateField]);
    const bool clockDate = typedDateReadsClock && PutClockDateForTypedTime(typed, timeGiven, clock);
    // The clock's date is never 0: a run that takes it reads the clock no more.
    const bool dateReadsClock = typedDateReadsClock && !clockDate;
    if (clockDate) given.insert(given.begin(), ClockDateNote(typed[kDateField]));
    ToolRun run{Calculate(typed, clock, boundaries), {}};
    run.notes = RunNotes(typed, dateReadsClock, run.outcome, std::move(given));
    return run;
}

int RunCalculationCommand(const CalculationOptions& options, const std::filesystem::path& executableDir,
                          std::ostream& out, std::ostream& err) {
    std::optional<SiteFile> siteFile;
    const auto sites = [&]() -> const SiteFile& {
        if (!siteFile) siteFile = LoadSiteFile(options.locations, executableDir);
        return *siteFile;
    };
    try {
        if (options.listSites) {
            options.json ? WriteSiteJson(out, sites()) : WriteSiteTable(out, sites());
            return 0;
        }

        const std::optional<FieldSettings> settings = OptionSettings(options, err);
        if (!settings) return kExitUsage;
        FieldTexts base = DefaultFieldTexts();
        if (options.site) ApplySite(LookUpSite(sites(), *options.site), base);

        const std::unique_ptr<Clock> clock = ClockOfOption(options.clock, err);
        if (!clock) return kExitUsage;
        // A batch places --object's target at each row's own date and instant.
        const std::vector<Note> objectNotes = options.object && !options.batch
                                                  ? PutObjectOption(*options.object, *settings, *clock, base)
                                                  : std::vector<Note>{};

        // A named boundary file must load; only without one does the tool
        // fall back on the candidates.
        const BoundaryTable boundaries = options.boundaries ? LoadBoundaryTable(*options.boundaries)
                                                            : LoadFirstBoundaryCandidate(executableDir, err);
        if (options.boundaries && !boundaries.loaded) {
            err << "orrivane-calc: --boundaries \"" << *options.boundaries
                << "\" cannot be read as a boundary table: " << boundaries.fault << '\n';
            return kExitUsage;
        }
        if (!boundaries.loaded) {
            err << "orrivane-calc: no constellation boundary table loaded; the constellation stays empty\n";
        }
        const ConstellationNames names = options.json ? LoadNames(executableDir, err) : ConstellationNames{};

        if (options.batch) {
            // Rows typed at a terminal run one at a time, each answered as
            // it is typed; a worker would wait for a block of rows first.
            const bool typed = *options.batch == "-" && isatty(STDIN_FILENO) == 1;
            const unsigned jobs = options.jobs.value_or(typed ? 1U : std::min(UsableCpuCount(), kMostBatchJobs));
            return RunBatchFile(*options.batch, jobs,
                                {base, *settings, *clock, boundaries, names, sites, options.json, options.object}, out,
                                err);
        }

        FieldTexts typed = base;
        ApplyFieldSettings(*settings, typed);
        const ToolRun run = RunWithNotes(typed, settings->contains(kTimeField), *clock, boundaries, objectNotes);
        if (run.outcome.Refused()) {
            err << "orrivane-calc: " << run.outcome.error << '\n';
            return kExitFailure;
        }
        if (options.json) {
            WriteJson(out, run.outcome.fields, run.notes, names);
        } else if (options.fields) {
            WriteFieldLines(out, run.outcome.fields);
        } else {
            WriteTable(out, run.outcome.fields, run.notes);
        }
    } catch (const SiteLookupError& e) {
        err << "orrivane-calc: " << e.what() << '\n';
        return kExitUsage;
    } catch (const ObjectLookupError& e) {
        err << "orrivane-calc: --object: " << e.what() << '\n';
        return kExitUsage;
    }
    return 0;
}

}  // namespace orrivane
