// A night planned from its checked input: the procedure that the night
// planner and the calendar share, so that each of the calendar's nights is
// the night that the planner gives for an instant inside it.
#pragma once

#include <memory>
#include <vector>

#include "night/internal/night_input.hpp"
#include "night/internal/night_scene.hpp"
#include "night/internal/target_plan.hpp"
#include "night/internal/target_sky.hpp"
#include "night/night_plan.hpp"

namespace orrivane::night {

class SkyStore;

// What the planner shares between its targets and samples: the scene, the
// sky every target shares, each target's place in the sky, with the
// outline and the sample instants (which the night planner fills in).
struct PlannedSky {
    NightScene scene;
    SharedSky shared;
    std::vector<TargetSky> targets;
    NightOutline outline;
    std::vector<NightInstant> sampleInstants;
};

// Plans the night that holds `input.observationJd`: its span, the sun, the
// Moon, the shared sky (the Moon's path only when there are targets) and
// each target's place in it; not the sample instants.  The series' nodes
// and the sun's transits come from `store` when it holds them and are kept
// there (it may be null): the plan is the same numbers either way.
std::unique_ptr<PlannedSky> PlanSky(const NightInput& input, SkyStore* store);

}  // namespace orrivane::night
