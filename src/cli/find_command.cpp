/*
 * Runs the find subcommand: looks a typed name up among the solar system bodies and in the
 * catalogue, then prints the matches as a table or as JSON. RunFindCommand settles the clock and
 * the body first, then loads the data, and hands the body and the catalogue's matches to
 * ListingOf, which applies the limit. The writers work from that Listing alone, adding each
 * object's constellation from the boundary table. A Listing points to catalogue objects without
 * owning them, so the catalogue has to stay alive until the output is written.
 */
#include "cli/find_command.hpp"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/run/body_target_place.hpp"
#include "catalogue/object_constellation.hpp"
#include "catalogue/object_lookup.hpp"
#include "catalogue/object_type_words.hpp"
#include "cli/calculation_options.hpp"
#include "cli/exit_status.hpp"
#include "cli/object_names.hpp"
#include "cli/reports.hpp"
#include "cli/tool_run.hpp"
#include "night/body_place.hpp"
#include "night/night_request.hpp"
#include "night/solar_system_bodies.hpp"
#include "numeric/fixed_point_text.hpp"
#include "numeric/rounded_sexagesimal.hpp"
#include "time/julian_date.hpp"

namespace orrivane {

namespace {

using catalogue::CatalogueObject;

constexpr double kDegreesPerHour = 15.0;
// Reported for catalogue objects and bodies alike, which is why a body's place is taken for J2000
// too.
constexpr int kCatalogueEpoch = 2000;
constexpr const char* kColumnGap = "  ";

// Whole units, minutes and seconds of a magnitude, the seconds rounded to
// `decimals` digits: "14h 15m 39.67s" or "19° 10′ 56.7″".
std::string Sexagesimal(double units, int decimals, const char* unit, const char* minute, const char* second) {
    const RoundedSexagesimal parts = RoundSexagesimal(units, decimals);
    std::string fraction = std::to_string(parts.fraction);
    // Restores the zeros that a plain number loses: a fraction of 5 at two decimals becomes "05",
    // so 39.05 does not read as 39.5. The fraction always has at least one digit, so decimals must
    // be 1 or more, or the subtraction wraps.
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    const auto twoDigits = [](std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return std::to_string(parts.whole) + unit + " " + twoDigits(parts.minutes) + minute + " " +
           twoDigits(parts.seconds) + "." + fraction + second;
}

// Rounding can carry a value just under a full circle up to 24 hours: 359.99999° is 23h 59m
// 59.9976s, which rounds to 24h 00m 00.00s and is written as 0h instead.
std::string RaText(double raDeg) {
    std::string text = Sexagesimal(raDeg / kDegreesPerHour, 2, "h", "m", "s");
    return text.starts_with("24h") ? "0h 00m 00.00s" : text;
}

// The sign comes from the declination itself and not from its whole degrees, so -0.5 keeps its
// minus although its degrees are 0.
std::string DecText(double decDeg) { return (decDeg < 0 ? "-" : "+") + Sexagesimal(decDeg, 1, "°", "′", "″"); }

std::string MagnitudeText(const CatalogueObject& object) {
    return object.magnitude ? FixedPointText(*object.magnitude, 2) : "";
}

// The names after the primary, separated by ", ".
std::string OtherNames(const CatalogueObject& object) {
    std::string names;
    // Starts at 1 because the first name is the primary, which has a column of its own.
    for (std::size_t i = 1; i < object.names.size(); ++i) {
        if (!names.empty()) names += ", ";
        names += object.names[i];
    }
    return names;
}

// The characters of a UTF-8 text, for aligning columns.
std::size_t Width(const std::string& text) {
    std::size_t width = 0;
    for (char c : text) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so "°" (two bytes)
        // and "′" (three bytes) take one column each.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
    }
    return width;
}

// Needs at least one row, and no row longer than the first, since the first row sets the number of
// columns. A first pass finds the widest cell of each column, and a second one pads to it.
void WriteTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], Width(row[i]));
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // The last cell gets no padding. The subtraction cannot wrap, as widths[i] is the
            // greatest width in the column.
            if (i + 1 < row.size()) line += std::string(widths[i] - Width(row[i]), ' ') + kColumnGap;
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << '\n';
    }
}

// An ordered object keeps its keys in the order they are assigned, so the order of these lines is
// the order in the output. BodyJson follows the same order and must change with it.
nlohmann::ordered_json MatchJson(const CatalogueObject& object, const std::string& constellation) {
    nlohmann::ordered_json match;
    match["name"] = object.names.front();
    match["names"] = object.names;
    match["type"] = catalogue::TypeWords(object.type);
    // The value is wrapped because a plain double and nullptr have no common type for the
    // conditional. An unknown magnitude is written as null, and the key stays.
    match["magnitude"] = object.magnitude ? nlohmann::ordered_json(*object.magnitude) : nullptr;
    match["ra_deg"] = object.raDeg;
    match["dec_deg"] = object.decDeg;
    match["epoch"] = kCatalogueEpoch;
    match["constellation"] = constellation;
    if (object.majorArcmin) {
        // The size is a pair, major then minor, with null for an unknown minor axis; without a
        // major axis the whole value is null.
        match["size_arcmin"] = {*object.majorArcmin,
                                object.minorArcmin ? nlohmann::ordered_json(*object.minorArcmin) : nullptr};
    } else {
        match["size_arcmin"] = nullptr;
    }
    return match;
}

// A body named by the text, at its place for an instant.
struct BodyMatch {
    night::Body body = night::Body::kMoon;
    double jdUtc = 0.0;
    night::MeanPlace place;
};

// The body the text names, blanks around it aside, at the present instant
// of the clock; none for any other text.
std::optional<BodyMatch> BodyOfText(const std::string& text, const Clock& clock) {
    const std::optional<night::Body> body = night::BodyOfTypedName(text);
    // Returns before the clock is read, so the instant matters only when the text names a body.
    if (!body) return std::nullopt;
    const double jd = JulianDateOfUnix(static_cast<double>(clock.PresentInstant()));
    return BodyMatch{*body, jd, night::BodyJ2000Place(*body, jd)};
}

// Gives a body the same keys as MatchJson gives a catalogue object, so a script can read both
// alike; magnitude and size are null for a body.
nlohmann::ordered_json BodyJson(const BodyMatch& match, const std::string& constellation) {
    nlohmann::ordered_json json;
    json["name"] = night::BodyName(match.body);
    json["names"] = {night::BodyName(match.body)};
    json["type"] = night::BodyTypeWord(match.body);
    json["magnitude"] = nullptr;
    json["ra_deg"] = match.place.raDeg;
    json["dec_deg"] = match.place.decDeg;
    json["epoch"] = kCatalogueEpoch;
    json["constellation"] = constellation;
    json["size_arcmin"] = nullptr;
    return json;
}

}  // namespace

CLI::App* AddFindCommand(CLI::App& app, FindOptions& options) {
    CLI::App* find = app.add_subcommand("find", "List the catalogue's objects that a name stands for");
    find->add_option("TEXT", options.text, "A name: M31, NGC 7000, Vega, alpha Cen, HR 7001, orion neb")->required();
    find->add_flag("--json", options.json, "Print the matches as JSON");
    // The lower bound of 1 matters beyond the help text: ListingOf subtracts one from the number
    // shown when a body is listed, which would wrap for a limit of 0.
    find->add_option("--limit", options.limit, "List at most N matches (default 20)")
        ->check(CLI::Range(std::size_t{1}, std::size_t{100000}))
        ->type_name("N");
    find->add_option("--clock", options.clock,
                     "The instant of a body's place, UTC: \"MM-DD-YYYY HH:MM:SS\" (default: the present)");
    return find;
}

namespace {

// What find lists: the body the text names, if any, and the catalogue's
// objects shown, with the count left out and whether the text was taken
// as one of them.
struct Listing {
    // When this is empty, bodyConstellation and bodyNote stay empty too.
    std::optional<BodyMatch> body;
    std::string bodyConstellation;
    std::string bodyNote;
    std::vector<const CatalogueObject*> objects;
    std::size_t more = 0;
    bool takenBrightest = false;  // the text resolved to the brightest of several
};

Listing ListingOf(const FindOptions& options, const catalogue::ObjectMatch& match, std::optional<BodyMatch> body,
                  const BoundaryTable& boundaries) {
    Listing listing;
    // The body counts as one match and takes the first place. With a body, 30 objects and a limit
    // of 20, listed is 31 and shown is 20, so 19 objects are kept and more is 11.
    const std::size_t listed = match.objects.size() + (body ? 1 : 0);
    const std::size_t shown = std::min(options.limit, listed);
    listing.objects.assign(match.objects.begin(),
                           match.objects.begin() + static_cast<std::ptrdiff_t>(body ? shown - 1 : shown));
    listing.more = listed - shown;
    // Stays false when a body is listed, so the closing line about the brightest object never
    // appears beside a body.
    listing.takenBrightest = !body && match.resolved && match.objects.size() > 1;
    if (body) {
        listing.bodyConstellation = catalogue::ConstellationOf(boundaries, body->place.raDeg, body->place.decDeg);
        listing.bodyNote = BodyMovesUtcText(body->body, body->jdUtc);
    }
    // Moved last, because the constellation and the note above are made from the body.
    listing.body = std::move(body);
    return listing;
}

void WriteJsonListing(std::ostream& out, const std::string& query, const Listing& listing,
                      const BoundaryTable& boundaries) {
    nlohmann::ordered_json matches = nlohmann::ordered_json::array();
    if (listing.body) matches.push_back(BodyJson(*listing.body, listing.bodyConstellation));
    for (const CatalogueObject* object : listing.objects) {
        matches.push_back(MatchJson(*object, catalogue::ConstellationOf(boundaries, object->raDeg, object->decDeg)));
    }
    nlohmann::ordered_json result;
    result["query"] = query;
    result["matches"] = std::move(matches);
    // Always an array, empty without a body, so a reader needs no test for a missing key.
    result["notes"] =
        listing.body ? nlohmann::ordered_json::array({listing.bodyNote}) : nlohmann::ordered_json::array();
    out << JsonText(result, 2) << '\n';
}

void WriteTableListing(std::ostream& out, const Listing& listing, const BoundaryTable& boundaries) {
    // The header row also guarantees WriteTable the row it needs; the rows added below must keep
    // its seven cells in the same order.
    std::vector<std::vector<std::string>> rows{
        {"name", "other names", "type", "magnitude", "RA (J2000)", "Dec (J2000)", "constellation"}};
    if (const std::optional<BodyMatch>& body = listing.body) {
        rows.push_back({std::string(night::BodyName(body->body)), "", std::string(night::BodyTypeWord(body->body)), "",
                        RaText(body->place.raDeg), DecText(body->place.decDeg), listing.bodyConstellation});
    }
    for (const CatalogueObject* object : listing.objects) {
        rows.push_back({object->names.front(), OtherNames(*object), std::string(catalogue::TypeWords(object->type)),
                        MagnitudeText(*object), RaText(object->raDeg), DecText(object->decDeg),
                        catalogue::ConstellationOf(boundaries, object->raDeg, object->decDeg)});
    }
    WriteTable(out, rows);
    if (listing.more > 0) out << "(" << listing.more << " more; --limit N lists more)\n";
    if (listing.body) out << listing.bodyNote << '\n';
    if (listing.takenBrightest) {
        // The front object exists here: takenBrightest needs more than one match and no body, and
        // the limit keeps at least one of them.
        out << "Taken as a target: " << listing.objects.front()->names.front() << " (the brightest)\n";
    }
}

// Says that nothing matched, with the nearest names, on err; an empty
// listing on out for JSON.
void WriteNoMatch(const FindOptions& options, const catalogue::ObjectMatch& match, std::ostream& out,
                  std::ostream& err) {
    // The message goes to err in both forms, so with --json the output stays a parsable document
    // with the usual keys.
    err << "orrivane-calc: " << NoObjectMessage(options.text, match.nearestNames) << '\n';
    if (options.json) {
        out << JsonText({{"query", options.text},
                         {"matches", nlohmann::ordered_json::array()},
                         {"notes", nlohmann::ordered_json::array()}},
                        2)
            << '\n';
    }
}

}  // namespace

int RunFindCommand(const FindOptions& options, const std::filesystem::path& executableDir, std::ostream& out,
                   std::ostream& err) {
    const std::unique_ptr<Clock> clock = ClockOfOption(options.clock, err);
    // ClockOfOption has already written its message, and stopping here spares the loading of the
    // catalogue.
    if (!clock) return kExitUsage;
    std::optional<BodyMatch> body;
    try {
        body = BodyOfText(options.text, *clock);
    } catch (const night::NightInputError& e) {
        err << "orrivane-calc: --clock: " << e.what() << '\n';
        return kExitUsage;
    }
    const catalogue::Catalogue catalogue = catalogue::LoadCatalogue();
    const BoundaryTable boundaries = LoadFirstBoundaryCandidate(executableDir, err);
    const catalogue::ObjectMatch match = catalogue::LookUpObject(catalogue, options.text);
    // Either kind of match is enough: a body's name succeeds even when the catalogue has nothing
    // under it.
    if (match.objects.empty() && !body) {
        WriteNoMatch(options, match, out, err);
        return 1;
    }
    // The body is moved into the listing, so the local one must not be read after this.
    const Listing listing = ListingOf(options, match, std::move(body), boundaries);
    if (options.json) {
        WriteJsonListing(out, options.text, listing, boundaries);
    } else {
        WriteTableListing(out, listing, boundaries);
    }
    return 0;
}

}  // namespace orrivane
