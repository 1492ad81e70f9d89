// The night's JSON as nlohmann's document writer makes it: the whole plan
// built as one document, then dumped.  The oracle the streaming writer is
// held to, byte for byte.
#pragma once

#include <ostream>

#include "night/night_plan.hpp"

namespace orrivane::night {

// The plan's JSON, its targets and samples as collected.
void WriteNightJsonDocument(std::ostream& out, const NightPlan& plan);

}  // namespace orrivane::night
