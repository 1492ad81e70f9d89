/*
 * Sets quoted claims against measured errors and writes the outcome as a markdown table.
 * ClaimsTable walks the fixed list of claims, finds the result for each by its key and has
 * JudgeClaim decide from that result's series. The list's order is the order of the rows, and its
 * keys are the only link to the measurements.
 */
#include "help_claims.hpp"

#include <cmath>

#include "numeric/fixed_point_text.hpp"
#include "report_markdown.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

namespace {

constexpr double kFieldDaySeconds = 0.864;  // 0.00001 days, the claimed bound of the heliocentric correction
constexpr double kExactSeconds = 0.001;     // a Julian Date counts as exact within a millisecond
constexpr const char* kNotMeasured = "not measured outside 1900-2100";

}  // namespace

// A claim tested by several results is entered once for each, with the same words, so that every
// case gets its own row and verdict. Bounds are compared directly with the errors, so each must be
// in the unit of the result its key names. The list is built on the first call, and later calls
// return the same one.
const std::vector<HelpClaim>& HelpPageClaims() {
    static const std::vector<HelpClaim> claims = {
        {"PRECESSION ... Errors are < 0.2 s. in RA", "precession-ra-date", 0.2},
        {"PRECESSION ... Errors are < 0.2 s. in RA", "precession-ra-1950", 0.2},
        {"PRECESSION ... Errors are < 0.2 s. in RA", "precession-ra-any", 0.2},
        {"PRECESSION ... Errors are < 0.2 s. in RA", "precession-ra-sky-date", 0.2},
        {"PRECESSION ... Errors are < 0.2 s. in RA", "precession-ra-sky-1950", 0.2},
        {"PRECESSION ... Errors are < 0.2 s. in RA", "precession-ra-sky-any", 0.2},
        {"PRECESSION ... V 2\" in Dec", "precession-dec-date", 2.0},
        {"PRECESSION ... V 2\" in Dec", "precession-dec-1950", 2.0},
        {"PRECESSION ... V 2\" in Dec", "precession-dec-any", 2.0},
        {"JULIAN DATE uses the Julian calendar from -1999 to 1582 Oct 4 and the Gregorian calendar from 1582 Oct 15 "
         "to 9999",
         "jd-value", kExactSeconds},
        {"HELIOCENTRIC JULIAN DATE ... The error is always less than 0.00001 days (and usually much less).",
         "helio-field", kFieldDaySeconds},
        {"HELIOCENTRIC JULIAN DATE ... The error is always less than 0.00001 days (and usually much less).",
         "helio-value", kFieldDaySeconds},
        {"LOCAL SIDEREAL TIME ... mean Greenwich Sidereal Time; equation of equinoxes (error < 0.5 s is neglected.",
         "equation-of-equinoxes", 0.5},
        {"LOCAL SIDEREAL TIME ... mean Greenwich Sidereal Time; equation of equinoxes (error < 0.5 s is neglected.",
         "lst-apparent", 0.5},
        {"AZIMUTHAL and ZENITH ANGLES ... These are apparent values; refraction has been allowed for (3rd order "
         "correction).",
         "zenith-1", 0},
        {"AZIMUTHAL and ZENITH ANGLES ... These are apparent values; refraction has been allowed for (3rd order "
         "correction).",
         "zenith-3", 0},
        {"AIR MASS ... The standard formula X = csc(Z) has been corrected for refraction (3rd order).", "airmass-1", 0},
        {"AIR MASS ... The standard formula X = csc(Z) has been corrected for refraction (3rd order).", "airmass-3", 0},
        {"GALACTIC COORDINATES ... Errors are < 7' in longitude", "galactic-l-2000", 7.0},
        {"GALACTIC COORDINATES ... Errors are < 7' in longitude", "galactic-l-sky-2000", 7.0},
        {"GALACTIC COORDINATES ... Errors are < 7' in longitude", "galactic-l-sky-any", 7.0},
        {"GALACTIC COORDINATES ... < 4' in latitude (depends on coordinates).", "galactic-b-2000", 4.0},
        {"GALACTIC COORDINATES ... < 4' in latitude (depends on coordinates).", "galactic-b-any", 4.0},
    };
    return claims;
}

// Tries the outcomes from the widest to the narrowest: no bound to test, below the bound over the
// whole grid, below it near 2000 only, and otherwise not held. The largest error is returned in
// every case, so the table can show it whatever the verdict.
ClaimVerdict JudgeClaim(const HelpClaim& claim, const MeasuredResult& result) {
    const ErrorSummary summary = Summarize(result.series);
    const std::string largest = Figure(summary.maximum) + " " + result.unit;
    // A bound of 0 must be caught first, since no error is below 0 and the claim would otherwise
    // be judged as failed.
    if (claim.bound <= 0) {
        return {"no figure claimed", "1900-2100: largest error " + largest, summary.maximum};
    }
    if (summary.maximum < claim.bound) {
        return {"yes", "1900-2100", summary.maximum};
    }
    // Rounded down so that the words never promise more than was measured: with a bound of 0.2 and
    // the nearest error of that size at 48.7 years, the text says 48.
    const double span = std::floor(SpanBelow(result.series, claim.bound));
    // A span under one year rounds down to 0 and is not reported as partly held. The largest error
    // has reached the bound here, so it cannot lie closer to 2000 than the unrounded span, which
    // is why the text can place it beyond.
    if (span >= 1 && span < kWholeSpan) {
        return {"partly", "within " + FixedPointText(span, 0) + " years of 2000; beyond, up to " + largest,
                summary.maximum};
    }
    // The median shows whether the claim fails for typical observations or just for the extreme
    // ones.
    return {"no", "nowhere in 1900-2100: median " + Figure(summary.median) + " " + result.unit + ", largest " + largest,
            summary.maximum};
}

// The results must include the key of each claim in the list. The header, the alignment row and
// the data rows all need the same eight cells, so a new column has to be added in all three.
std::string ClaimsTable(const std::vector<MeasuredResult>& results) {
    std::string table = MarkdownRow({"Help page 3 says", "Measured", "Case", "Claimed bound", "Largest error", "Holds?",
                                     "Over which span", "Dates outside 1900-2100"});
    // The colon aligns the two columns of figures to the right.
    table += MarkdownRow({"---", "---", "---", "---:", "---:", "---", "---", "---"});
    for (const HelpClaim& claim : HelpPageClaims()) {
        const MeasuredResult& result = ResultWithKey(results, claim.key);
        const ClaimVerdict verdict = JudgeClaim(claim, result);
        // The dash keeps a claim without a figure from reading as a claimed bound of 0.
        const std::string bound = claim.bound > 0 ? Figure(claim.bound) + " " + result.unit : "-";
        table += MarkdownRow({claim.says, result.result + " against " + result.reference, result.cases, bound,
                              Figure(verdict.maximum) + " " + result.unit, verdict.holds, verdict.span, kNotMeasured});
    }
    return table;
}

}  // namespace orrivane::accuracy
