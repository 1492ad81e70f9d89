// The options of orrivane-calc for one calculation or a batch.
#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/field_options.hpp"
#include "clock/clock.hpp"

namespace orrivane {

// The options as typed.
struct CalculationOptions {
    std::vector<std::string> settings;
    FriendlyTexts friendly;
    std::optional<std::string> clock;
    std::optional<std::string> boundaries;
    std::optional<std::string> batch;
    std::optional<unsigned> jobs;
    std::optional<std::string> locations;
    std::optional<std::string> site;
    std::optional<std::string> object;
    bool fields = false;
    bool json = false;
    bool listSites = false;
    bool version = false;
};

// Adds the options of one calculation and of a batch to the tool.
void AddCalculationOptions(CLI::App& app, CalculationOptions& options);

// The clock a --clock text fixes ("MM-DD-YYYY HH:MM:SS"), else the
// system's; nullptr, after a message on err, for a text that is no reading.
std::unique_ptr<Clock> ClockOfOption(const std::optional<std::string>& text, std::ostream& err);

}  // namespace orrivane
