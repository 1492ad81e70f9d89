// What the astropy reference tables describe: the cases of a table, the
// rows of one case and body, the request of a case row, and the instants
// of a planned event to set beside them.
#pragma once

#include <map>
#include <optional>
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

// The rows of one case, whatever their body.
std::vector<FixtureRow> RowsOfCase(const std::vector<FixtureRow>& table, const std::string& name);

// The row of the case called `name` in a table of cases, none when it has no such case.
std::optional<FixtureRow> CaseRow(const std::vector<FixtureRow>& cases, const std::string& name);

// The request of a case row (site, zone, date, time, twilight), without targets.
NightRequest RequestOfCase(const FixtureRow& row);

// The target of a row with `name`, `ra`, `dec` and `epoch` columns.
TargetText TargetOfRow(const FixtureRow& row);

// The request of a case row with, in table order, each row of `targets` of that case as a target.
NightRequest RequestWithTargets(const FixtureRow& caseRow, const std::vector<FixtureRow>& targets);

// The request of a body case row with its body as the one target.
NightRequest BodyRequest(const FixtureRow& row);

// The `value` of each row by its instant (`jd`, UTC Julian Date) and its `quantity`.
std::map<double, std::map<std::string, double>> QuantitiesByInstant(const std::vector<FixtureRow>& rows);

// Every instant of a target event, its main one and those under `also`, in time order.
std::vector<double> AllInstants(const TargetEvent& event);

}  // namespace orrivane::night
