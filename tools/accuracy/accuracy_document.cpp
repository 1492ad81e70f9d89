/*
 * Turns measured results into the two parts of the accuracy report: the document, made by filling
 * the placeholders of a template, and the panels of its picture, which plot chosen results by
 * year. Both draw on the same list of results and on the claims of the help page, which appear as
 * a table in the text and as a bound in each panel.
 */
#include "accuracy_document.hpp"

#include <stdexcept>

#include "help_claims.hpp"
#include "report_markdown.hpp"

namespace orrivane::accuracy {

namespace {

// The template with every occurrence of a placeholder replaced by value.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
    std::size_t at = text.find(placeholder);
    if (at == std::string::npos) {
        // A placeholder that is absent is an error, so a fact or table cannot drop out of the
        // document unnoticed.
        throw std::invalid_argument("the accuracy template has no " + placeholder);
    }
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // is not expanded again and the loop ends.
    for (; at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

// The bound help page 3 claims for a result, 0 when it claims none.
double ClaimedBound(const std::string& key) {
    for (const HelpClaim& claim : HelpPageClaims()) {
        if (claim.key == key) {
            return claim.bound;
        }
    }
    // The 0 stands for "no claim" and is passed on as the bound of the panel.
    return 0;
}

// The unit of a result in words, for the picture's axes.
std::string UnitName(const std::string& unit) {
    if (unit == "s") {
        return "seconds";
    }
    if (unit == "″") {
        return "arcseconds";
    }
    if (unit == "′") {
        return "arcminutes";
    }
    if (unit == "min") {
        return "minutes";
    }
    // Units not listed above appear on the axis as they are.
    return unit;
}

}  // namespace

std::string AccuracyDocument(const std::string& templateText, const std::vector<MeasuredResult>& results,
                             const DocumentFacts& facts) {
    // The template must hold all seven placeholders. They are filled one after another in the
    // growing text, so a value that contains a later placeholder has it replaced too.
    std::string text = Replace(templateText, "@COMMAND@", facts.command);
    text = Replace(text, "@SEED@", std::to_string(facts.grid.seed));
    text = Replace(text, "@SAMPLES@", std::to_string(facts.grid.samples));
    text = Replace(text, "@MACHINE@", facts.machine);
    text = Replace(text, "@PLOT@", facts.plotFile);
    text = Replace(text, "@CLAIMS_TABLE@", ClaimsTable(results));
    return Replace(text, "@RESULTS_TABLE@", ResultsTable(results));
}

std::vector<PlotPanel> YearPanels(const std::vector<MeasuredResult>& results) {
    struct Choice {
        const char* key;
        const char* title;
    };
    // The order here is the order of the panels. The keys must match those of the measured
    // results, and a claim is found by the same key.
    constexpr Choice kChoices[] = {
        {"precession-ra-sky-date", "New Right Ascens. × cos Dec, 2000.0 to the date"},
        {"precession-dec-date", "New Declination, 2000.0 to the date"},
        {"helio-field", "Heliocentric correction"},
        {"lst-apparent", "Sidereal time against apparent"},
        {"galactic-b-any", "Galactic latitude, typed at ABOVE EPOCH"},
        {"galactic-l-sky-any", "Galactic longitude on the sky"},
        {"sun-ra", "Sun's right ascension"},
        {"sun-dec", "Sun's declination"},
        {"dusk", "Local Time of Dusk, in UT"},
        {"dawn", "Local Time of Dawn, in UT"},
    };
    std::vector<PlotPanel> panels;
    for (const Choice& c : kChoices) {
        const MeasuredResult& r = ResultWithKey(results, c.key);
        panels.push_back({c.title, UnitName(r.unit), r.series, ClaimedBound(c.key)});
    }
    return panels;
}

}  // namespace orrivane::accuracy
