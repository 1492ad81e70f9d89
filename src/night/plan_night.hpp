// The night planner's entry: a night planned for its sun and Moon at once,
// and for each target and each sample instant when asked, so that a writer
// can hand the reports on one at a time and keep none of them.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "night/night_plan.hpp"
#include "night/night_request.hpp"

namespace orrivane::night {

struct PlannedSky;  // the planner's shared sky and targets, internal

class NightPlanner {
public:
    // Plans the night (the sun's upper transit at the site to the next)
    // that holds the request's observation instant: the sun, the Moon, the
    // sky at the observation instant and every target's place in the sky,
    // all shared between targets.  Throws NightInputError naming the input
    // for bad input (latitude beyond +-90, unknown zone, step outside
    // 1..120 min, year outside 1900..2100, a local time in the spring gap,
    // ...), before any report is made.
    explicit NightPlanner(const NightRequest& request);
    ~NightPlanner();
    NightPlanner(NightPlanner&&) noexcept;
    NightPlanner& operator=(NightPlanner&&) noexcept;

    // The night-wide parts: site, span, observation, settings, sun, Moon, warnings.
    const NightOutline& Outline() const;

    // How many targets the request has, and the name of one (0-based, in
    // the request's order).
    std::size_t TargetCount() const;
    const std::string& TargetName(std::size_t index) const;

    // One target's rise, transit, set, dark hours, best instant and place
    // at the observation instant, made anew on each call.
    TargetReport PlanTarget(std::size_t index) const;

    // The instants of the samples, ascending: every `--step` minutes from
    // an hour before sunset to an hour after sunrise (the whole span when
    // the sun does not set or rise), on whole steps from the local noon of
    // the evening's date.
    const std::vector<NightInstant>& SampleInstants() const;

    // The sample at one of those instants, with the places of the targets
    // at `indices` (0-based, each below TargetCount()) in that order, made
    // anew on each call.
    NightSample SampleAt(const NightInstant& when, std::span<const std::size_t> indices) const;

private:
    std::unique_ptr<const PlannedSky> sky_;
};

// The places of every target of the planner, 0 to TargetCount() - 1.
std::vector<std::size_t> EveryTarget(const NightPlanner& planner);

// The outline with the reports of the targets at `indices` (0-based, each
// below TargetCount()) and every sample with their places, in that order,
// kept: for the window and the chart, which draw a few of them.
NightPlan CollectNight(const NightPlanner& planner, std::span<const std::size_t> indices);

// Plans the request's night and collects every target: for callers of a few targets.
NightPlan PlanNight(const NightRequest& request);

}  // namespace orrivane::night
