// The command line's name for each input of the night planner, by which the
// tool's refusals name the option at fault.
#pragma once

#include <string_view>

#include "night/night_request.hpp"

namespace orrivane {

// "--latitude", "--tz", "--min-altitude", ...: the option that sets the input.
std::string_view NightInputOption(night::NightInputKind input);

}  // namespace orrivane
