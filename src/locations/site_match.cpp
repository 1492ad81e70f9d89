#include "locations/site_match.hpp"

#include <algorithm>
#include <functional>

#include "numeric/name_distance.hpp"

namespace orrivane {

namespace {

// The rows whose name satisfies fits, one row per distinct name (the first
// of each), in table order.
std::vector<const Location*> FirstOfEachName(const LocationTable& table,
                                             const std::function<bool(const std::string&)>& fits) {
    std::vector<const Location*> found;
    for (const Location& site : table.rows) {
        if (!fits(site.name)) continue;
        const bool seen =
            std::any_of(found.begin(), found.end(), [&](const Location* s) { return s->name == site.name; });
        if (!seen) found.push_back(&site);
    }
    return found;
}

// The names of the rows, at most kCloseNameCount of them.
std::vector<std::string> NamesOf(const std::vector<const Location*>& sites) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sites.size() && i < kCloseNameCount; ++i) names.push_back(sites[i]->name);
    return names;
}

// The names nearest the typed one, case aside: first by the edits that
// make it a part of the name ("kit peek" is 2 from "Kitt Peak National
// Observatory"), then by the edits that make it the whole name, then in
// table order.
std::vector<std::string> NearestNames(const LocationTable& table, const std::string& lowerTyped) {
    const std::vector<const Location*> sites = FirstOfEachName(table, [](const std::string&) { return true; });
    std::vector<std::string> lowerNames;
    lowerNames.reserve(sites.size());
    for (const Location* site : sites) lowerNames.push_back(AsciiLower(site->name));
    const std::vector<std::string_view> names(lowerNames.begin(), lowerNames.end());
    std::vector<const Location*> nearest;
    for (std::size_t i : NearestFirst(lowerTyped, names)) nearest.push_back(sites[i]);
    return NamesOf(nearest);
}

}  // namespace

SiteMatch MatchSite(const LocationTable& table, std::string_view typed) {
    const std::string lowerTyped = AsciiLower(typed);
    // The whole-name steps take the first site that fits; the part-name
    // steps must find one name.
    struct Step {
        std::function<bool(const std::string&)> fits;
        bool firstWins;
    };
    const Step steps[] = {
        {[&](const std::string& name) { return name == typed; }, true},
        {[&](const std::string& name) { return AsciiLower(name) == lowerTyped; }, true},
        {[&](const std::string& name) { return AsciiLower(name).starts_with(lowerTyped); }, false},
        {[&](const std::string& name) { return AsciiLower(name).find(lowerTyped) != std::string::npos; }, false},
    };
    for (const Step& step : steps) {
        const std::vector<const Location*> found = FirstOfEachName(table, step.fits);
        if (found.size() == 1 || (step.firstWins && !found.empty())) return {found.front(), false, {}};
        if (found.size() > 1) return {nullptr, true, NamesOf(found)};
    }
    return {nullptr, false, NearestNames(table, lowerTyped)};
}

}  // namespace orrivane
