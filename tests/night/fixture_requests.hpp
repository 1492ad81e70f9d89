// What the astropy reference tables describe: the cases of a table, the
// rows of one case and body, the request of a case row, and the instants
// of a planned event to set beside them.
#pragma once

#include <string>
#include <vector>

#include "fixture_table.hpp"
#include "night/night_plan.hpp"
#include "night/night_request.hpp"

namespace orrivane::night {

// The `case` column of a table, in order.
std::vector<std::string> CaseNames(const std::string& table);

// The rows of one case and body.
std::vector<FixtureRow> RowsOf(const std::vector<FixtureRow>& table, const std::string& name, const std::string& body);

// The request of a case row (site, zone, date, time, twilight), without targets.
NightRequest RequestOfCase(const FixtureRow& row);

// Every instant of a target event, its main one and those under `also`, in time order.
std::vector<double> AllInstants(const TargetEvent& event);

}  // namespace orrivane::night
