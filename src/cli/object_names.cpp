#include "cli/object_names.hpp"

#include <vector>

#include "catalogue/object_lookup.hpp"
#include "numeric/quoted_text.hpp"

namespace orrivane {

const catalogue::CatalogueObject& LookUpTarget(const catalogue::Catalogue& catalogue, const std::string& typed) {
    const catalogue::ObjectMatch match = catalogue::LookUpObject(catalogue, typed);
    if (match.resolved) return *match.objects.front();
    if (!match.objects.empty()) {
        std::vector<std::string> names;
        for (const catalogue::CatalogueObject* object : match.objects) {
            if (names.size() == catalogue::kOfferedNameCount) break;
            names.push_back(object->names.front());
        }
        throw ObjectLookupError("the object name " + QuotedText(typed) + " fits " +
                                std::to_string(match.objects.size()) + " objects: " + QuotedTextList(names));
    }
    std::string message = "no object " + QuotedText(typed) + " in the catalogue";
    if (!match.nearestNames.empty()) message += "; the nearest names: " + QuotedTextList(match.nearestNames);
    throw ObjectLookupError(message);
}

}  // namespace orrivane
