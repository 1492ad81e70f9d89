// The night planner: reads the request, plans the night that holds the
// observation instant on one shared sky, and each target and sample on it
// when asked.
#include "night/plan_night.hpp"

#include <memory>
#include <numeric>
#include <span>
#include <string>
#include <utility>

#include "night/internal/night_input.hpp"
#include "night/internal/night_samples.hpp"
#include "night/internal/plan_input.hpp"

namespace orrivane::night {

// Plans a night once into a shared sky, which the planner owns and its methods read; target
// reports and samples are built from it on each call. PlanNight chains the steps: construct the
// planner, list the targets, collect the reports. The state names serve events without an instant:
// kInstant gives an empty string, so callers test for it first.
const char* EventStateName(EventState state) {
    switch (state) {
        case EventState::kAlwaysAbove:
            return "always_above";
        case EventState::kAlwaysBelow:
            return "always_below";
        case EventState::kNoCrossing:
            return "no_crossing";
        case EventState::kInstant:
            break;
    }
    return "";
}

namespace {

// The request's night planned, with the instants of its samples, which the
// night planner alone hands on.
std::unique_ptr<const PlannedSky> PlannedNight(const NightRequest& request) {
    std::unique_ptr<PlannedSky> sky = PlanSky(ReadNightInput(request), nullptr);
    // The instants are derived from the planned sun, so the sky must exist first; they are added
    // before it is returned as const.
    for (const double jd : SampleInstants(sky->scene, sky->outline.sun))
        sky->sampleInstants.push_back(InstantOf(sky->scene, jd));
    return sky;
}

}  // namespace

NightPlanner::NightPlanner(const NightRequest& request) : sky_(PlannedNight(request)) {}

// Defaulted here rather than in the header, where PlannedSky is incomplete and unique_ptr could
// not delete it.
NightPlanner::~NightPlanner() = default;
// A moved-from planner holds a null sky_, so it may only be destroyed or assigned to.
NightPlanner::NightPlanner(NightPlanner&&) noexcept = default;
NightPlanner& NightPlanner::operator=(NightPlanner&&) noexcept = default;

const NightOutline& NightPlanner::Outline() const { return sky_->outline; }

std::size_t NightPlanner::TargetCount() const { return sky_->targets.size(); }

const std::string& NightPlanner::TargetName(std::size_t index) const {
    // An index past the last target throws std::out_of_range.
    return sky_->scene.input.targets.at(index).name;
}

TargetReport NightPlanner::PlanTarget(std::size_t index) const {
    // The qualifier is needed because the member of the same name hides the free function. The
    // input and the planned target are paired by index.
    return night::PlanTarget(sky_->scene, sky_->scene.input.targets.at(index), sky_->targets.at(index), sky_->shared);
}

const std::vector<NightInstant>& NightPlanner::SampleInstants() const { return sky_->sampleInstants; }

NightSample NightPlanner::SampleAt(const NightInstant& when, std::span<const std::size_t> indices) const {
    return night::SampleAt(sky_->scene, when, sky_->targets, indices);
}

std::vector<std::size_t> EveryTarget(const NightPlanner& planner) {
    std::vector<std::size_t> indices(planner.TargetCount());
    // Three targets give 0, 1, 2; none gives an empty list.
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    return indices;
}

NightPlan CollectNight(const NightPlanner& planner, std::span<const std::size_t> indices) {
    NightPlan plan;
    // Assigns just the outline part of the plan; the loops below fill the targets and samples,
    // both following the order of `indices`.
    static_cast<NightOutline&>(plan) = planner.Outline();
    for (const std::size_t index : indices) plan.targets.push_back(planner.PlanTarget(index));
    for (const NightInstant& when : planner.SampleInstants()) plan.samples.push_back(planner.SampleAt(when, indices));
    return plan;
}

NightPlan PlanNight(const NightRequest& request) {
    const NightPlanner planner(request);
    return CollectNight(planner, EveryTarget(planner));
}

}  // namespace orrivane::night
