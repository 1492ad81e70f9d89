// The options that say where and what the night planner plans, alike for
// `night` and `nights`: the fields, the site, the zone, the height, the
// targets, the altitude limit and the Moon separation, read into a night
// request.
#include "cli/night_site_options.hpp"

#include <iostream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "app/run/field_texts.hpp"
#include "app/run/night_request_fields.hpp"
#include "app/run/target_place_texts.hpp"
#include "catalogue/catalogue.hpp"
#include "cli/night_input_option.hpp"
#include "cli/object_names.hpp"
#include "cli/site_lookup.hpp"
#include "cli/tool_run.hpp"
#include "night/solar_system_bodies.hpp"
#include "night/targets_file.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/trimmed_text.hpp"

namespace orrivane {

namespace {

// The blanks around a targets file's header cells and names: blanks and tabs.
constexpr std::string_view kCellBlanks = " \t";

// The targets file's name that stands for standard input.
constexpr std::string_view kStandardInputName = "-";

// The date the stars named as targets are carried to along their proper
// motion: the date field's text, and the clock a date of 0 reads.
struct CarryDate {
    const std::string& text;
    const Clock& clock;
};

// A target of the catalogue by name: its primary name and its place at the
// date, packed, at the epoch 2000.
night::TargetText CatalogueTarget(const catalogue::CatalogueObject& object, const CarryDate& date) {
    FieldTexts texts;
    PutCatalogueObjectPlace(object, date.text, date.clock, texts);
    return {object.names.front(), texts[kRightAscensionField], texts[kDeclinationField], texts[kAboveEpochField]};
}

// The catalogue, read the first time a target is named.
class LazyCatalogue {
public:
    const catalogue::Catalogue& Get() {
        if (!catalogue_) catalogue_.emplace(catalogue::LoadCatalogue());
        return *catalogue_;
    }

private:
    std::optional<catalogue::Catalogue> catalogue_;
};

// The target a name of the catalogue stands for, the remark on the other
// stars of its name added to warnings; NightInputError of the input that
// named it when the name finds none or several.
night::TargetText NamedTarget(LazyCatalogue& objects, const std::string& name, const CarryDate& date,
                              night::NightInputKind input, std::vector<std::string>& warnings) {
    try {
        NamedObject named = LookUpTarget(objects.Get(), name);
        if (named.othersRemark) warnings.push_back(std::move(*named.othersRemark));
        return CatalogueTarget(named.object, date);
    } catch (const ObjectLookupError& e) {
        throw night::NightInputError(input, e.what());
    }
}

// The rows of the targets file at path, or of standard input for "-".  A
// row with a name alone, its ra and dec empty, is the catalogue's object of
// that name at the date, refused when the name finds none
// or several; the remarks on the other stars of such names follow the
// file's own warnings.
night::TargetsList ReadTargetsOption(const std::string& path, const std::string& defaultEpoch, LazyCatalogue& objects,
                                     const CarryDate& date) {
    std::vector<std::string> remarks;
    const night::NamedTargetLookup lookUp = [&objects, &date, &remarks](const std::string& name) {
        return NamedTarget(objects, name, date, night::NightInputKind::kTargets, remarks);
    };
    night::TargetsList list = path == kStandardInputName ? night::ReadTargets(std::cin, path, defaultEpoch, lookUp)
                                                         : night::ReadTargetsFile(path, defaultEpoch, lookUp);
    list.warnings.insert(list.warnings.end(), std::make_move_iterator(remarks.begin()),
                         std::make_move_iterator(remarks.end()));
    return list;
}

// The field texts: defaults, then the site of --site (kept in siteRow),
// then the typed options.
FieldTexts NightFieldTexts(const NightSiteOptions& options, const std::filesystem::path& executableDir,
                           std::optional<SiteRow>& siteRow) {
    FieldTexts texts = DefaultFieldTexts();
    if (options.site) {
        const SiteFile file = LoadSiteFile(options.locations, executableDir);
        const Location& site = LookUpSite(file, *options.site);
        siteRow = SiteRow{site.name, static_cast<std::size_t>(&site - file.table.rows.data()) + 1, file.name};
        ApplySite(site, texts);
    }
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        if (options.friendly[i]) texts[kFriendlyNames[i].field] = *options.friendly[i];
    }
    return texts;
}

// Whether the field's friendly option was typed.
bool Typed(const NightSiteOptions& options, int field) {
    for (std::size_t i = 0; i < kFriendlyNames.size(); ++i) {
        if (kFriendlyNames[i].field == field) return options.friendly[i].has_value();
    }
    return false;
}

// The request of the field texts and the options: the fields' target,
// named by --name, unless --object names targets or --targets a targets
// file, whose rows land in *targets and whose warnings the plan's join.
// The remarks on names that fit several stars are warnings of the plan.
night::NightRequest NightRequestOf(const NightSiteOptions& options, const FieldTexts& texts, const Clock& clock,
                                   night::TargetsList* targets) {
    night::NightRequest request = NightRequestOfFields(texts, options.name);
    request.presentInstant = clock.PresentInstant();
    request.tzName = options.tz;
    request.timeTyped = TimeCountsAsTyped(texts, Typed(options, kTimeField));
    request.heightM = options.heightM;
    request.minAltitudeDeg = options.minAltitudeDeg;
    request.clock = options.clock;
    request.moonSeparationDeg = options.moonSeparationDeg;
    LazyCatalogue objects;
    // A star is carried along its proper motion to the observation's date:
    // the date field's, else (a date of 0) that of --clock or the clock.
    ClockReading fixed;
    const bool fixedClock = options.clock && ParseClockReading(*options.clock, fixed);
    const FixedClock optionClock(fixed);
    const CarryDate date{texts[kDateField], fixedClock ? static_cast<const Clock&>(optionClock) : clock};
    if (!options.objects.empty()) {
        request.targets.clear();
        for (const std::string& name : options.objects) {
            // The Moon and the planets move: the planner places them.
            if (night::BodyOfTypedName(name)) {
                request.targets.push_back({std::string(TrimmedText(name, " ")), "", "", texts[kAboveEpochField]});
            } else {
                request.targets.push_back(
                    NamedTarget(objects, name, date, night::NightInputKind::kObject, request.warnings));
            }
        }
    }
    if (options.targets) {
        *targets = ReadTargetsOption(*options.targets, texts[kAboveEpochField], objects, date);
        request.targets.clear();
        for (const night::TargetsRow& row : targets->rows) request.targets.push_back(row.target);
        request.warnings = targets->warnings;
        request.targetsFromFile = true;
    }
    return request;
}

// The field of the site's row that sets a planner input; none for inputs
// a site does not give.
std::optional<int> SiteField(night::NightInputKind input) {
    switch (input) {
        case night::NightInputKind::kLongitude:
            return kLongitudeField;
        case night::NightInputKind::kLatitude:
            return kLatitudeField;
        case night::NightInputKind::kZone:
            return kTimeZoneField;
        default:
            return std::nullopt;
    }
}

}  // namespace

void AddNightSiteOptions(CLI::App& command, NightSiteOptions& options, std::span<const std::string_view> skipped) {
    AddFriendlyOptions(command, options.friendly, skipped);
    AddSiteOption(command, options.site);
    command
        .add_option("--locations", options.locations,
                    "Location file for --site (default: location.dat here, else the shipped sample)")
        ->type_name("FILE");
    command
        .add_option("--tz", options.tz, "IANA time zone (Europe/Madrid); replaces --zone and follows daylight saving")
        ->type_name("NAME");
    command.add_option("--height", options.heightM, "Site height above sea level, metres (default 0)")
        ->transform(TrimmedNumber)
        ->type_name("M");
    command
        .add_option("--min-altitude", options.minAltitudeDeg, "Altitude limit of the dark hours, degrees (default 30)")
        ->transform(TrimmedNumber)
        ->type_name("DEG");
    auto* nameOption =
        command.add_option("--name", options.name, "Name of the target of --ra and --dec (default \"target\")")
            ->type_name("TEXT");
    CLI::Option* targets =
        command
            .add_option("--targets", options.targets,
                        "CSV of targets: name,ra,dec[,epoch][,chart] (- for standard input), at most " +
                            std::to_string(night::kMaxTargets) + " rows; replaces --ra/--dec")
            ->type_name("FILE")
            ->excludes(nameOption);
    command
        .add_option("--object", options.objects,
                    "A target by name: the Moon or a planet (Mars), or an object of the catalogue (M31, Vega, "
                    "alpha Cen), called by its primary name; repeatable; replaces --ra/--dec")
        ->type_name("NAME")
        ->allow_extra_args(false)
        ->excludes(targets)
        ->excludes(nameOption);
    command
        .add_option("--moon-separation", options.moonSeparationDeg,
                    "Moon-free dark hours also count the Moon up but at least DEG away (default 0: only the Moon "
                    "below the horizon)")
        ->transform(TrimmedNumber)
        ->type_name("DEG");
}

std::string TrimmedNumber(std::string text) { return std::string(TrimmedText(text, kCellBlanks)); }

night::NightRequest NightRequestOfOptions(const NightSiteOptions& options, const std::filesystem::path& executableDir,
                                          const Clock& clock, std::optional<SiteRow>& siteRow,
                                          night::TargetsList* targets) {
    night::TargetsList unused;
    return NightRequestOf(options, NightFieldTexts(options, executableDir, siteRow), clock,
                          targets ? targets : &unused);
}

// The message of a refusal.  A site input that the location file's row
// gave, not an option, is blamed on that row rather than on an option
// nobody typed.
std::string RefusalMessage(const night::NightInputError& refusal, const NightSiteOptions& options,
                           const std::optional<SiteRow>& siteRow) {
    const std::string_view option = NightInputOption(refusal.input());
    const std::optional<int> field = SiteField(refusal.input());
    if (!siteRow || !field || Typed(options, *field)) return std::string(option) + ": " + refusal.reason();
    return "--site: " + siteRow->file + ": site " + std::to_string(siteRow->row) + " " + QuotedText(siteRow->name) +
           ": the " + std::string(option.substr(2)) + " " + refusal.reason();
}

}  // namespace orrivane
