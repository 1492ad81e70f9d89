// The night planner: reads the request, plans the night that holds the
// observation instant on one shared sky, and each target and sample on it
// when asked.
#include "night/plan_night.hpp"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "night/internal/night_input.hpp"
#include "night/internal/night_samples.hpp"
#include "night/internal/plan_input.hpp"

namespace orrivane::night {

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

NightPlanner::NightPlanner(const NightRequest& request) : sky_(PlanSky(ReadNightInput(request), nullptr)) {}

NightPlanner::~NightPlanner() = default;
NightPlanner::NightPlanner(NightPlanner&&) noexcept = default;
NightPlanner& NightPlanner::operator=(NightPlanner&&) noexcept = default;

const NightOutline& NightPlanner::Outline() const { return sky_->outline; }

std::size_t NightPlanner::TargetCount() const { return sky_->targets.size(); }

const std::string& NightPlanner::TargetName(std::size_t index) const {
    return sky_->scene.input.targets.at(index).name;
}

TargetReport NightPlanner::PlanTarget(std::size_t index) const {
    return night::PlanTarget(sky_->scene, sky_->scene.input.targets.at(index), sky_->targets.at(index), sky_->shared);
}

const std::vector<NightInstant>& NightPlanner::SampleInstants() const { return sky_->sampleInstants; }

NightSample NightPlanner::SampleAt(const NightInstant& when, std::size_t targetCount) const {
    const std::span<const TargetSky> targets(sky_->targets);
    return night::SampleAt(sky_->scene, when.jd, targets.first(std::min(targetCount, targets.size())));
}

NightPlan CollectNight(const NightPlanner& planner, std::size_t targetCount) {
    NightPlan plan;
    static_cast<NightOutline&>(plan) = planner.Outline();
    const std::size_t count = std::min(targetCount, planner.TargetCount());
    for (std::size_t i = 0; i < count; ++i) plan.targets.push_back(planner.PlanTarget(i));
    for (const NightInstant& when : planner.SampleInstants()) plan.samples.push_back(planner.SampleAt(when, count));
    return plan;
}

NightPlan PlanNight(const NightRequest& request) {
    const NightPlanner planner(request);
    return CollectNight(planner, planner.TargetCount());
}

}  // namespace orrivane::night
