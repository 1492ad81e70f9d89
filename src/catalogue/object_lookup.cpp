/*
 * Resolves a typed name against the catalogue's name index in steps of falling strictness,
 * stopping at the first that finds an object. Each step filters index entries into object indexes,
 * which are then sorted by magnitude and returned as pointers into the catalogue, so the catalogue
 * must outlive the match. Names are ranked by distance only when no step finds anything.
 */
#include "catalogue/object_lookup.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "numeric/name_distance.hpp"

namespace orrivane::catalogue {

namespace {

using Found = std::vector<std::uint32_t>;  // object indexes

// The objects of the entries from first to last, each once, in entry order.
template <typename Iterator, typename Fits>
Found ObjectsOf(const Catalogue& catalogue, Iterator first, Iterator last, Fits fits) {
    // The iterators run over positions in Entries(), not over objects, and an object with several
    // fitting names is kept at its first.
    Found found;
    for (; first != last; ++first) {
        const NameEntry& entry = catalogue.index.Entries()[*first];
        if (fits(entry) && std::find(found.begin(), found.end(), entry.object) == found.end()) {
            found.push_back(entry.object);
        }
    }
    return found;
}

// The magnitude an object is ordered by: unknown ones after every known one.
double OrderingMagnitude(const CatalogueObject& object) {
    return object.magnitude.value_or(std::numeric_limits<double>::infinity());
}

// The objects as pointers, brightest first, ties in table order.
std::vector<const CatalogueObject*> Brightest(const Catalogue& catalogue, Found found) {
    std::stable_sort(found.begin(), found.end(), [&](std::uint32_t a, std::uint32_t b) {
        return OrderingMagnitude(catalogue.objects[a]) < OrderingMagnitude(catalogue.objects[b]);
    });
    std::vector<const CatalogueObject*> objects;
    for (std::uint32_t i : found) objects.push_back(&catalogue.objects[i]);
    return objects;
}

// The names nearest the typed key, one name an object.
std::vector<std::string> NearestNames(const Catalogue& catalogue, const std::string& key) {
    // Position i in keys is entry i, so what NearestFirst returns can index Entries() directly.
    std::vector<std::string_view> keys;
    keys.reserve(catalogue.index.Entries().size());
    for (const NameEntry& entry : catalogue.index.Entries()) keys.push_back(entry.key);
    std::vector<std::string> names;
    std::vector<std::uint32_t> offered;
    for (std::size_t i : NearestFirst(key, keys)) {
        if (names.size() == kOfferedNameCount) break;
        const NameEntry& entry = catalogue.index.Entries()[i];
        const std::string& name = catalogue.objects[entry.object].names[entry.name];
        // Skips a further name of an object already offered, and the same name carried by another
        // object. Skipped entries do not count towards the limit.
        if (std::find(offered.begin(), offered.end(), entry.object) != offered.end() ||
            std::find(names.begin(), names.end(), name) != names.end()) {
            continue;
        }
        offered.push_back(entry.object);
        names.push_back(name);
    }
    return names;
}

}  // namespace

ObjectMatch LookUpObject(const Catalogue& catalogue, std::string_view typed) {
    const std::string key = catalogue.keys.Key(typed);
    const std::vector<std::uint32_t> sameKey = catalogue.index.OfKey(key);
    const auto exactly = [&](const NameEntry& entry) {
        return catalogue.objects[entry.object].names[entry.name] == typed;
    };
    const auto any = [](const NameEntry&) { return true; };
    // The exact list comes first, so a name spelt as typed wins over others that merely share its
    // key. Each list is copied into found because the elements of an initializer list are const,
    // and found is changed and moved from below.
    for (Found found : {ObjectsOf(catalogue, sameKey.begin(), sameKey.end(), exactly),
                        ObjectsOf(catalogue, sameKey.begin(), sameKey.end(), any)}) {
        if (found.empty()) continue;
        // A star's name wins over a nebula's that is named after it.
        const auto isStar = [&](std::uint32_t i) { return catalogue.objects[i].kind == ObjectKind::Star; };
        if (std::any_of(found.begin(), found.end(), isStar)) {
            found.erase(std::remove_if(found.begin(), found.end(), [&](std::uint32_t i) { return !isStar(i); }),
                        found.end());
        }
        // By now found holds either stars alone or no star, so several stars resolve to the
        // brightest, while several other objects stay unresolved.
        const bool oneTarget = found.size() == 1 || std::all_of(found.begin(), found.end(), isStar);
        return {Brightest(catalogue, std::move(found)), oneTarget, {}};
    }
    // An empty key is contained in every key, so without this test the substring step would return
    // the object of every word.
    if (!key.empty()) {
        const std::vector<std::uint32_t> starting = catalogue.index.WordsStartingWith(key);
        Found found = ObjectsOf(catalogue, starting.begin(), starting.end(), any);
        if (found.empty()) {
            found = ObjectsOf(catalogue, catalogue.index.Words().begin(), catalogue.index.Words().end(),
                              [&](const NameEntry& entry) { return entry.key.find(key) != std::string::npos; });
        }
        if (!found.empty()) {
            // Read before the move, which may empty found. Unlike above, several stars that share
            // only part of a name do not resolve.
            const bool one = found.size() == 1;
            return {Brightest(catalogue, std::move(found)), one, {}};
        }
    }
    return {{}, false, NearestNames(catalogue, key)};
}

const std::string& DistinctName(const Catalogue& catalogue, const CatalogueObject& object, std::string_view typed) {
    const std::string key = catalogue.keys.Key(typed);
    for (const std::string& name : object.names) {
        // For a typed "alpha Cen" (key "alfcen"), the name "α1 Cen" has the key "alf1cen", which
        // loses its index and matches, so it is passed over too.
        const std::string nameKey = catalogue.keys.Key(name);
        if (nameKey != key && NameKeys::WithoutIndex(nameKey) != key) return name;
    }
    // The object must have at least one name. The reference returned points into the object.
    return object.names.front();
}

}  // namespace orrivane::catalogue
