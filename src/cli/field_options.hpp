// The options that set input fields, alike for the single run and the
// night: one per friendly name (--ra), and --site.
#pragma once

#include <CLI/CLI.hpp>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/run/field_names.hpp"

namespace orrivane {

// The texts typed for the friendly options, in the order of kFriendlyNames;
// none where an option was not typed.
using FriendlyTexts = std::array<std::optional<std::string>, kFriendlyNames.size()>;

// Adds --NAME for each friendly name but the skipped ones, each taking its
// field's text into texts; its help gives the field's caption and control
// name ("LATITUDE (+ to N) (Text3)").
void AddFriendlyOptions(CLI::App& app, FriendlyTexts& texts, std::span<const std::string_view> skipped = {});

// Adds --site NAME, the site whose location, longitude, latitude and time
// zone the fields take.
void AddSiteOption(CLI::App& app, std::optional<std::string>& site);

// Adds --object NAME, the catalogue object whose place the target fields take.
void AddObjectOption(CLI::App& app, std::optional<std::string>& object);

}  // namespace orrivane
