// The targets file: CSV whose header names the columns name, ra and dec
// (packed, as the fields) and, when given, epoch (Julian years) and chart
// (1 draws the target on the night chart, 0 does not); a row named as the
// Moon or a planet needs no coordinates.  Lines that begin with # are
// skipped.  The tool's
// --targets and the night window's observing list read and write it.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "night/night_plan.hpp"
#include "night/night_request.hpp"

namespace orrivane::night {

// One row: the target as its texts, and whether the chart draws it.
struct TargetsRow {
    TargetText target;
    bool charted = true;
};

// The rows of a file, in the file's order, and what a reader must be told
// about them: the epoch taken for a file without an epoch column, and the
// rows that name one object twice.
struct TargetsList {
    std::vector<TargetsRow> rows;
    std::vector<std::string> warnings;
};

// The target a name alone stands for (a row whose ra and dec are empty),
// its texts for the planner; throws NightInputError when the name stands
// for none.  Empty: such a row is refused for its empty ra.
using NamedTargetLookup = std::function<TargetText(const std::string& name)>;

// Reads the targets of a file, header first (a byte order mark, and blanks
// around header cells and names, dropped).  A file without an epoch column
// takes defaultEpoch for every row and says so in a warning; rows that
// stand for the same object (the same name, or places within 1″) are all
// kept and named in a warning.  A file any of whose cells cannot be read is
// refused whole: throws NightInputError(kTargets) naming the file, and the
// row (1 for the first after the header) and column at fault.
TargetsList ReadTargetsFile(const std::string& path, const std::string& defaultEpoch,
                            const NamedTargetLookup& lookUp = {});

// The same from a stream; source names it in refusals and warnings.
TargetsList ReadTargets(std::istream& in, const std::string& source, const std::string& defaultEpoch,
                        const NamedTargetLookup& lookUp = {});

// Writes rows as a targets file with the header name,ra,dec,epoch,chart:
// every row's epoch written, names whole; the Moon or a planet as its name
// alone.
void WriteTargets(std::ostream& out, const std::vector<TargetsRow>& rows);

// The mean place a target's texts stand for, read as the planner reads
// them; none for the Moon or a planet, named, which moves.  Throws
// NightInputError naming the ra, dec or epoch.
std::optional<MeanPlace> PlannedPlace(const TargetText& target);

// Whether two mean places stand within 1″ of each other once both are
// carried to the equinox of J2000.
bool SamePlace(const MeanPlace& a, const MeanPlace& b);

}  // namespace orrivane::night
