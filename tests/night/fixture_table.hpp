// The reference tables under tests/night/fixtures: comma-separated rows
// keyed by the table's header line.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace orrivane::night {

using FixtureRow = std::map<std::string, std::string>;

// The rows of a fixture table, keyed by its header.
inline std::vector<FixtureRow> ReadFixtureTable(const std::string& name) {
    std::ifstream file(std::string(ORRIVANE_NIGHT_FIXTURES) + "/" + name);
    std::vector<FixtureRow> rows;
    std::string line;
    std::vector<std::string> header;
    while (std::getline(file, line)) {
        std::vector<std::string> cells;
        std::stringstream stream(line);
        std::string cell;
        while (std::getline(stream, cell, ',')) cells.push_back(cell);
        if (line.ends_with(',')) cells.emplace_back();
        if (header.empty()) {
            header = cells;
            continue;
        }
        FixtureRow row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
        rows.push_back(row);
    }
    return rows;
}

}  // namespace orrivane::night
