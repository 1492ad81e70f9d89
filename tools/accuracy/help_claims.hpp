// The accuracy claims of the third help page beside what was measured:
// whether each holds, and over which span of years.
#pragma once

#include <string>
#include <vector>

#include "measured_result.hpp"

namespace orrivane::accuracy {

// One claim and the result that tests it.
struct HelpClaim {
    std::string says;  // the help page's words
    std::string key;   // the measured result
    double bound;      // the claimed largest error, in the result's unit; 0 when no figure is claimed
};

// The claims of the third help page, each with the results that test it.
const std::vector<HelpClaim>& HelpPageClaims();

// Whether a claim holds over the grid: "yes", "partly" or "no", the span
// in words ("1900-2100", "within 48 years of 2000") and the largest error
// measured, in the result's unit.
struct ClaimVerdict {
    std::string holds;
    std::string span;
    double maximum = 0;
};
ClaimVerdict JudgeClaim(const HelpClaim& claim, const MeasuredResult& result);

// The markdown table of every claim: what the help says, the result and
// case measured, the measured maximum, whether it holds and where, and
// that dates outside 1900-2100 were not measured.
std::string ClaimsTable(const std::vector<MeasuredResult>& results);

}  // namespace orrivane::accuracy
