#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_tables.hpp"

namespace orrivane::catalogue {

namespace {

constexpr char kColumn = '\t';
constexpr char kNameSeparator = '|';
constexpr char kComment = '#';

// The deep-sky table's columns: names, type, magnitude, RA, Dec, axes.
constexpr std::size_t kDeepSkyColumns = 7;
// The star table's: HIP, HR, HD, Flamsteed, Bayer, constellation, proper
// name, V, RA, Dec, proper motion in RA and in Dec.
constexpr std::size_t kStarColumns = 12;
// The alias table's: alias, the star's Bayer designation.
constexpr std::size_t kAliasColumns = 2;

// Room made at the start for the shipped tables' 22 246 objects and 63 211
// name entries, so that filling them moves nothing.
constexpr std::size_t kObjectsReserved = 23000;
constexpr std::size_t kEntriesReserved = 66000;

// The types as the deep-sky table writes them.
constexpr std::array<std::pair<std::string_view, ObjectType>, 19> kTypeCodes{{
    {"galaxy", ObjectType::Galaxy},
    {"galaxy-pair", ObjectType::GalaxyPair},
    {"galaxy-triplet", ObjectType::GalaxyTriplet},
    {"galaxy-group", ObjectType::GalaxyGroup},
    {"open", ObjectType::OpenCluster},
    {"globular", ObjectType::GlobularCluster},
    {"cluster-nebula", ObjectType::ClusterWithNebula},
    {"association", ObjectType::StellarAssociation},
    {"planetary", ObjectType::PlanetaryNebula},
    {"emission", ObjectType::EmissionNebula},
    {"hii", ObjectType::HiiRegion},
    {"reflection", ObjectType::ReflectionNebula},
    {"nebula", ObjectType::Nebula},
    {"dark", ObjectType::DarkNebula},
    {"remnant", ObjectType::SupernovaRemnant},
    {"nova", ObjectType::Nova},
    {"star", ObjectType::Star},
    {"double", ObjectType::DoubleStar},
    {"other", ObjectType::Other},
}};

// The rows of a table: its lines that are neither blank nor comments, each
// split at tabs, with the line's number for messages.
template <typename Row>
void ForEachRow(std::string_view table, std::string_view tableName, std::size_t columns, Row row) {
    std::size_t number = 0;
    std::vector<std::string_view> fields;
    while (!table.empty()) {
        const std::size_t end = table.find('\n');
        std::string_view line = table.substr(0, end);
        table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
        ++number;
        if (line.empty() || line.front() == kComment) continue;
        fields.clear();
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find(kColumn, start);
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        if (fields.size() != columns) {
            throw CatalogueError(std::string(tableName) + " line " + std::to_string(number) + " has " +
                                 std::to_string(fields.size()) + " columns, not " + std::to_string(columns));
        }
        row(fields, number);
    }
}

[[noreturn]] void RefuseRow(std::string_view tableName, std::size_t number, std::string_view why) {
    throw CatalogueError(std::string(tableName) + " line " + std::to_string(number) + ": " + std::string(why));
}

// The number a field holds, none when it is empty; refused when it holds
// anything else.  Read without the locale.
std::optional<double> OptionalNumber(std::string_view field, std::string_view tableName, std::size_t number) {
    if (field.empty()) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) {
        RefuseRow(tableName, number, "\"" + std::string(field) + "\" is not a number");
    }
    return value;
}

double Number(std::string_view field, std::string_view tableName, std::size_t number) {
    const std::optional<double> value = OptionalNumber(field, tableName, number);
    if (!value) RefuseRow(tableName, number, "a place is missing");
    return *value;
}

// The catalogue as it is filled: objects and their name entries.
class CatalogueBuilder {
public:
    explicit CatalogueBuilder(const NameKeys& keys) : keys_(keys) {
        objects_.reserve(kObjectsReserved);
        entries_.reserve(kEntriesReserved);
    }

    // Adds a name of the object at objectIndex; word for a common or proper
    // name, which is filed under its plain key as well when it reads as a
    // star designation ("Omega Centauri" begins with "omega" too).
    void AddNameOf(std::uint32_t objectIndex, std::string name, bool word) {
        CatalogueObject& object = objects_[objectIndex];
        const auto nameIndex = static_cast<std::uint16_t>(object.names.size());
        std::string key = keys_.Key(name);
        if (word) {
            std::string plain = NameKeys::PlainKey(name);
            if (plain != key) {
                entries_.push_back({std::move(key), objectIndex, nameIndex, false});
                key = std::move(plain);
            }
        }
        entries_.push_back({std::move(key), objectIndex, nameIndex, word});
        object.names.push_back(std::move(name));
    }

    // Adds a name of the last object, as AddNameOf.
    void AddName(std::string name, bool word) {
        AddNameOf(static_cast<std::uint32_t>(objects_.size() - 1), std::move(name), word);
    }

    // Files the last name of the last object under one more key as well.
    void AddKey(std::string key) {
        const CatalogueObject& object = objects_.back();
        entries_.push_back({std::move(key), static_cast<std::uint32_t>(objects_.size() - 1),
                            static_cast<std::uint16_t>(object.names.size() - 1), false});
    }

    CatalogueObject& NewObject() { return objects_.emplace_back(); }
    std::vector<CatalogueObject>& Objects() { return objects_; }
    std::vector<NameEntry>& Entries() { return entries_; }
    const NameKeys& Keys() const { return keys_; }

private:
    const NameKeys& keys_;
    std::vector<CatalogueObject> objects_;
    std::vector<NameEntry> entries_;
};

ObjectType TypeOfCode(std::string_view code, std::size_t number) {
    for (const auto& [text, type] : kTypeCodes) {
        if (text == code) return type;
    }
    RefuseRow("deep-sky.tsv", number, "unknown type \"" + std::string(code) + "\"");
}

void ReadDeepSky(CatalogueBuilder& builder) {
    constexpr std::string_view kTable = "deep-sky.tsv";
    ForEachRow(DeepSkyTable(), kTable, kDeepSkyColumns, [&](const std::vector<std::string_view>& f, std::size_t n) {
        CatalogueObject& object = builder.NewObject();
        object.kind = ObjectKind::DeepSky;
        object.type = TypeOfCode(f[1], n);
        object.magnitude = OptionalNumber(f[2], kTable, n);
        object.raDeg = Number(f[3], kTable, n);
        object.decDeg = Number(f[4], kTable, n);
        object.majorArcmin = OptionalNumber(f[5], kTable, n);
        object.minorArcmin = OptionalNumber(f[6], kTable, n);
        std::string_view names = f[0];
        while (!names.empty()) {
            const std::size_t bar = names.find(kNameSeparator);
            const std::string_view name = names.substr(0, bar);
            // A name without digits is a common name; one with them, a designation.
            const bool word = name.find_first_of("0123456789") == std::string_view::npos;
            builder.AddName(std::string(name), word);
            names.remove_prefix(bar == std::string_view::npos ? names.size() : bar + 1);
        }
        if (object.names.empty()) RefuseRow(kTable, n, "the object has no name");
    });
}

// "alf1" as "α1"; a Latin letter as it is.
std::string BayerText(std::string_view code) {
    std::size_t letterEnd = code.find_first_of("0123456789");
    if (letterEnd == std::string_view::npos) letterEnd = code.size();
    const std::string_view greek = GreekLetter(code.substr(0, letterEnd));
    return greek.empty() ? std::string(code) : std::string(greek) + std::string(code.substr(letterEnd));
}

void ReadStars(CatalogueBuilder& builder, std::unordered_map<std::string, std::uint32_t>& byBayer) {
    constexpr std::string_view kTable = "stars.tsv";
    ForEachRow(StarTable(), kTable, kStarColumns, [&](const std::vector<std::string_view>& f, std::size_t n) {
        CatalogueObject& object = builder.NewObject();
        object.kind = ObjectKind::Star;
        object.type = ObjectType::Star;
        object.magnitude = OptionalNumber(f[7], kTable, n);
        object.raDeg = Number(f[8], kTable, n);
        object.decDeg = Number(f[9], kTable, n);
        const std::optional<double> pmRa = OptionalNumber(f[10], kTable, n);
        const std::optional<double> pmDec = OptionalNumber(f[11], kTable, n);
        object.motion = ProperMotion{pmRa.value_or(0.0), pmDec.value_or(0.0)};
        const std::string_view constellation = f[5];
        if (!f[6].empty()) builder.AddName(std::string(f[6]), true);
        if (!f[4].empty() && !constellation.empty()) {
            builder.AddName(BayerText(f[4]) + " " + std::string(constellation), false);
            const std::string key = builder.Entries().back().key;  // "alf1cen" for α1 Cen
            byBayer.emplace(key, static_cast<std::uint32_t>(builder.Objects().size() - 1));
            const std::string withoutIndex = NameKeys::WithoutIndex(key);
            if (withoutIndex != key) builder.AddKey(withoutIndex);
        }
        if (!f[3].empty() && !constellation.empty()) {
            builder.AddName(std::string(f[3]) + " " + std::string(constellation), false);
        }
        if (!f[1].empty()) builder.AddName("HR " + std::string(f[1]), false);
        if (!f[2].empty()) builder.AddName("HD " + std::string(f[2]), false);
        builder.AddName("HIP " + std::string(f[0]), false);
    });
}

// Each alias becomes a proper name of the star its Bayer designation names.
void ReadAliases(CatalogueBuilder& builder, const std::unordered_map<std::string, std::uint32_t>& byBayer) {
    constexpr std::string_view kTable = "star-aliases.tsv";
    ForEachRow(StarAliasTable(), kTable, kAliasColumns, [&](const std::vector<std::string_view>& f, std::size_t n) {
        const auto star = byBayer.find(builder.Keys().Key(f[1]));
        if (star == byBayer.end()) RefuseRow(kTable, n, "no star is " + std::string(f[1]));
        builder.AddNameOf(star->second, std::string(f[0]), true);
    });
}

}  // namespace

Catalogue LoadCatalogue() {
    ConstellationNamesFile names = ReadConstellationNames(ConstellationNamesTable());
    if (!names.fault.empty()) throw CatalogueError("constellation-names.txt: " + names.fault);
    NameKeys keys(names.names);
    CatalogueBuilder builder(keys);
    ReadDeepSky(builder);
    std::unordered_map<std::string, std::uint32_t> byBayer;
    ReadStars(builder, byBayer);
    ReadAliases(builder, byBayer);

    NameIndex index(std::move(builder.Entries()));
    return {std::move(builder.Objects()), std::move(index), std::move(keys)};
}

}  // namespace orrivane::catalogue
