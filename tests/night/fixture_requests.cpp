// The cases, rows and requests of the astropy reference tables.
#include "fixture_requests.hpp"

#include <algorithm>

namespace orrivane::night {

// Gives one name per row, so a case with several rows is named several times. A table that cannot
// be opened gives an empty list, because ReadFixtureTable then returns no rows.
std::vector<std::string> CaseNames(const std::string& table) {
    std::vector<std::string> names;
    for (const FixtureRow& row : ReadFixtureTable(table)) names.push_back(row.at("case"));
    return names;
}

std::vector<FixtureRow> RowsOf(const std::vector<FixtureRow>& table, const std::string& name, const std::string& body) {
    std::vector<FixtureRow> rows;
    for (const FixtureRow& row : table) {
        // A row without a `case` or `body` cell makes at() throw std::out_of_range, so this suits
        // only tables that have both columns.
        if (row.at("case") == name && row.at("body") == body) rows.push_back(row);
    }
    return rows;
}

std::vector<FixtureRow> RowsOfCase(const std::vector<FixtureRow>& table, const std::string& name) {
    std::vector<FixtureRow> rows;
    for (const FixtureRow& row : table) {
        if (row.at("case") == name) rows.push_back(row);
    }
    return rows;
}

// The row is copied out, so it outlives `cases`. When a name occurs twice, the first row wins.
std::optional<FixtureRow> CaseRow(const std::vector<FixtureRow>& cases, const std::string& name) {
    const auto found =
        std::find_if(cases.begin(), cases.end(), [&](const FixtureRow& row) { return row.at("case") == name; });
    if (found == cases.end()) return std::nullopt;
    return *found;
}

NightRequest RequestOfCase(const FixtureRow& row) {
    NightRequest request;
    request.siteName = row.at("case");
    request.longitude = row.at("longitude");
    request.latitude = row.at("latitude");
    // The height is the one cell parsed here; std::stod throws std::invalid_argument on an empty
    // cell. Longitude and latitude are passed on as the table's text.
    request.heightM = std::stod(row.at("height"));
    // An empty `tz` cell leaves tzName as NightRequest initialises it instead of setting it to an
    // empty string.
    if (!row.at("tz").empty()) request.tzName = row.at("tz");
    request.zone = row.at("zone");
    request.date = row.at("date");
    request.time = row.at("time");
    request.twilight = row.at("twilight");
    return request;
}

TargetText TargetOfRow(const FixtureRow& row) { return {row.at("name"), row.at("ra"), row.at("dec"), row.at("epoch")}; }

NightRequest RequestWithTargets(const FixtureRow& caseRow, const std::vector<FixtureRow>& targets) {
    NightRequest request = RequestOfCase(caseRow);
    for (const FixtureRow& target : RowsOfCase(targets, caseRow.at("case"))) {
        request.targets.push_back(TargetOfRow(target));
    }
    return request;
}

NightRequest BodyRequest(const FixtureRow& row) {
    NightRequest request = RequestOfCase(row);
    // A body is asked for by name alone, with right ascension, declination and epoch left empty.
    request.targets.push_back({row.at("body"), "", "", ""});
    return request;
}

std::map<double, std::map<std::string, double>> QuantitiesByInstant(const std::vector<FixtureRow>& rows) {
    std::map<double, std::map<std::string, double>> byInstant;
    // Rows whose `jd` texts parse to the same double share one inner map, and a repeated quantity
    // keeps its last value. The outer map is ordered, so callers walk the instants in time order.
    for (const FixtureRow& row : rows)
        byInstant[std::stod(row.at("jd"))][row.at("quantity")] = std::stod(row.at("value"));
    return byInstant;
}

std::vector<double> AllInstants(const TargetEvent& event) {
    std::vector<double> instants;
    // The main instant counts only when the event's state is kInstant, while those under `also`
    // are taken in either case. The main one is pushed first though others may precede it, hence
    // the sort.
    if (event.event.state == EventState::kInstant) instants.push_back(event.event.when.jd);
    for (const NightInstant& other : event.also) instants.push_back(other.jd);
    std::sort(instants.begin(), instants.end());
    return instants;
}

}  // namespace orrivane::night
