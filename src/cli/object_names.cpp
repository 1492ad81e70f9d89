/*
 * Turns a typed name into one catalogue object, or into an error message that offers names to try
 * instead. LookUpTarget sorts the match into three cases: resolved, fitting several objects
 * without being resolved, and fitting none. A resolved match that fits several stars also carries
 * a remark naming the others; the other two cases throw, the last with the text of
 * NoObjectMessage.
 */
#include "cli/object_names.hpp"

#include <vector>

#include "catalogue/object_lookup.hpp"
#include "numeric/quoted_text.hpp"

namespace orrivane {

namespace {

// The remark that typed, which fits the stars `objects` (brightest first,
// more than one), was taken as the first of them: each star called by the
// name that tells it from the others (catalogue::DistinctName), at most
// kOfferedNameCount of the others named.
std::string BrightestTakenRemark(const catalogue::Catalogue& catalogue, const std::string& typed,
                                 const std::vector<const catalogue::CatalogueObject*>& objects) {
    std::vector<std::string> others;
    for (auto other = objects.begin() + 1; other != objects.end(); ++other) {
        // Only the names listed are capped; the count in the sentence below is that of all the
        // stars, so it can exceed the names shown.
        if (others.size() == catalogue::kOfferedNameCount) break;
        others.push_back(catalogue::DistinctName(catalogue, **other, typed));
    }
    return "the object name " + QuotedText(typed) + " was taken as " +
           QuotedText(catalogue::DistinctName(catalogue, *objects.front(), typed)) + ", the brightest of " +
           std::to_string(objects.size()) + " stars of that name (" +
           (objects.size() == 2 ? "the other: " : "the others: ") + QuotedTextList(others) + ")";
}

}  // namespace

NamedObject LookUpTarget(const catalogue::Catalogue& catalogue, const std::string& typed) {
    const catalogue::ObjectMatch match = catalogue::LookUpObject(catalogue, typed);
    if (match.resolved) {
        // The result refers to the object and holds no copy of it, so the object must live as long
        // as the result is used.
        if (match.objects.size() == 1) return {*match.objects.front(), std::nullopt};
        return {*match.objects.front(), BrightestTakenRemark(catalogue, typed, match.objects)};
    }
    if (!match.objects.empty()) {
        std::vector<std::string> names;
        for (const catalogue::CatalogueObject* object : match.objects) {
            if (names.size() == catalogue::kOfferedNameCount) break;
            // Each object needs at least one name here, since front() of an empty list is
            // undefined.
            names.push_back(object->names.front());
        }
        throw ObjectLookupError("the object name " + QuotedText(typed) + " fits " +
                                std::to_string(match.objects.size()) + " objects: " + QuotedTextList(names));
    }
    throw ObjectLookupError(NoObjectMessage(typed, match.nearestNames));
}

std::string NoObjectMessage(const std::string& typed, const std::vector<std::string>& nearestNames) {
    std::string message = "no object " + QuotedText(typed) + " in the catalogue";
    if (!nearestNames.empty()) message += "; the nearest names: " + QuotedTextList(nearestNames);
    return message;
}

}  // namespace orrivane
