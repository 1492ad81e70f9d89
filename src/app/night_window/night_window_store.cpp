/*
 * Keeps the observing list and the sites' zones and heights in one INI file through QSettings.
 * Each call opens its own QSettings on the path from NightWindowStorePath, so nothing is held in
 * memory here between calls. The list and the sites are QSettings arrays, removed and written
 * whole whenever they are stored. Storing one site therefore reads all the sites first and writes
 * them back with that one changed or added.
 */
#include "app/night_window/night_window_store.hpp"

#include <algorithm>
#include <utility>

#include <QSettings>
#include <QStandardPaths>

#include "catalogue/object_type_words.hpp"

namespace orrivane {

namespace {

constexpr const char* kStoreFile = "/orrivane/night-window.ini";
constexpr const char* kListArray = "list";
constexpr const char* kMainChartedKey = "mainCharted";
constexpr const char* kSitesArray = "sites";
constexpr const char* kNameKey = "name";
constexpr const char* kRaKey = "ra";
constexpr const char* kDecKey = "dec";
constexpr const char* kEpochKey = "epoch";
constexpr const char* kChartKey = "chart";
constexpr const char* kTypeKey = "type";
constexpr const char* kMagnitudeKey = "magnitude";
constexpr const char* kZoneKey = "zone";
constexpr const char* kHeightKey = "height";

QString Key(const char* key) { return QString::fromLatin1(key); }

// A missing key gives an invalid QVariant, whose string is empty, so an absent text and an empty
// one read alike.
std::string Text(const QSettings& store, const char* key) { return store.value(Key(key)).toString().toStdString(); }

// Every site kept, in the order kept; one kept without a name by an
// earlier version is left out, and so dropped when the sites are next kept.
std::vector<std::pair<std::string, StoredSite>> StoredSites(QSettings& store) {
    std::vector<std::pair<std::string, StoredSite>> sites;
    // The count is 0 when no array was stored, so the loop is skipped and the result is empty.
    const int count = store.beginReadArray(Key(kSitesArray));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        std::string name = Text(store, kNameKey);
        if (name.empty()) continue;
        sites.emplace_back(std::move(name), StoredSite{Text(store, kZoneKey), store.value(Key(kHeightKey)).toDouble()});
    }
    // Must close the array before returning: StoreSite goes on with the same QSettings, and its
    // keys would otherwise land inside this group.
    store.endArray();
    return sites;
}

}  // namespace

QString NightWindowStorePath() {
    // GenericConfigLocation holds no application name, so the folder comes from kStoreFile, whose
    // leading slash joins the two parts.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String(kStoreFile);
}

void StoreList(const StoredList& list) {
    QSettings store(NightWindowStorePath(), QSettings::IniFormat);
    store.setValue(Key(kMainChartedKey), list.mainCharted);
    // Without the removal, storing 3 rows over 5 would leave the keys of the last two behind, and
    // a row without an object would inherit the type and magnitude formerly kept at its index.
    store.remove(Key(kListArray));
    store.beginWriteArray(Key(kListArray), static_cast<int>(list.rows.size()));
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        const night::TargetsRow& row = list.rows[i].row;
        store.setArrayIndex(static_cast<int>(i));
        if (const std::optional<CatalogueFacts>& object = list.rows[i].object) {
            // The type is kept as its words, which StoredObservingList turns back with
            // TypeOfWords. The object's other names are not written, so a row read back has none.
            const std::string_view type = catalogue::TypeWords(object->type);
            store.setValue(Key(kTypeKey), QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size())));
            if (object->magnitude) store.setValue(Key(kMagnitudeKey), *object->magnitude);
        }
        store.setValue(Key(kNameKey), QString::fromStdString(row.target.name));
        store.setValue(Key(kRaKey), QString::fromStdString(row.target.ra));
        store.setValue(Key(kDecKey), QString::fromStdString(row.target.dec));
        store.setValue(Key(kEpochKey), QString::fromStdString(row.target.epoch));
        store.setValue(Key(kChartKey), row.charted);
    }
    store.endArray();
}

StoredList StoredObservingList() {
    QSettings store(NightWindowStorePath(), QSettings::IniFormat);
    StoredList list;
    list.mainCharted = store.value(Key(kMainChartedKey), true).toBool();
    const int count = store.beginReadArray(Key(kListArray));
    for (int i = 0; i < count; ++i) {
        store.setArrayIndex(i);
        // The texts are taken unchecked; ObservingList::restore is where an unreadable place
        // throws. A row without a chart key counts as charted.
        StoredRow row{{{Text(store, kNameKey), Text(store, kRaKey), Text(store, kDecKey), Text(store, kEpochKey)},
                       store.value(Key(kChartKey), true).toBool()},
                      std::nullopt};
        // A type this version does not know leaves the row a place alone.
        if (const std::optional<catalogue::ObjectType> type = catalogue::TypeOfWords(Text(store, kTypeKey))) {
            row.object = CatalogueFacts{*type, std::nullopt, {}};
            bool isNumber = false;
            // isNumber tells a missing magnitude from a stored 0, which is a real magnitude and is
            // kept.
            const double magnitude = store.value(Key(kMagnitudeKey)).toDouble(&isNumber);
            if (isNumber) row.object->magnitude = magnitude;
        }
        list.rows.push_back(std::move(row));
    }
    store.endArray();
    return list;
}

void StoreSite(const std::string& siteName, const StoredSite& site) {
    if (siteName.empty()) return;
    QSettings store(NightWindowStorePath(), QSettings::IniFormat);
    std::vector<std::pair<std::string, StoredSite>> sites = StoredSites(store);
    const auto known =
        std::find_if(sites.begin(), sites.end(), [&](const auto& kept) { return kept.first == siteName; });
    // A known site is changed in its place, so the order kept stays the same; a new one goes to
    // the end.
    if (known != sites.end()) {
        known->second = site;
    } else {
        sites.emplace_back(siteName, site);
    }
    store.remove(Key(kSitesArray));
    store.beginWriteArray(Key(kSitesArray), static_cast<int>(sites.size()));
    for (std::size_t i = 0; i < sites.size(); ++i) {
        store.setArrayIndex(static_cast<int>(i));
        // The site name is stored as a value and not as a key, so a slash in it does not open a
        // settings group.
        store.setValue(Key(kNameKey), QString::fromStdString(sites[i].first));
        store.setValue(Key(kZoneKey), QString::fromStdString(sites[i].second.zone));
        store.setValue(Key(kHeightKey), sites[i].second.heightM);
    }
    store.endArray();
}

std::optional<StoredSite> StoredSiteChoice(const std::string& siteName) {
    QSettings store(NightWindowStorePath(), QSettings::IniFormat);
    for (const auto& [name, site] : StoredSites(store)) {
        // Names are compared exactly, letter case included, so "Home" and "home" keep separate
        // choices.
        if (name == siteName) return site;
    }
    return std::nullopt;
}

}  // namespace orrivane
