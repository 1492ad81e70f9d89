// A calendar of nights, each planned as PlanNight plans it.
#include "night/night_calendar.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "clock/clock.hpp"
#include "night/instant_text.hpp"
#include "night/internal/night_input.hpp"
#include "night/internal/night_scene.hpp"
#include "night/internal/night_sky.hpp"
#include "night/internal/plan_input.hpp"
#include "night/internal/solar_day.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

struct CalendarInput {
    NightInput night;
};

namespace {

constexpr int kNoonHour = 12;
constexpr double kHalfDay = 0.5;

// The days from 1970-01-01 of a date, refused (kDate) when the calendar
// has no such date or its year lies outside the planner's years.
std::int64_t CheckedDays(const NightDate& date) {
    CheckPlannedYear(date.year, NightInputKind::kDate);
    if (!IsCalendarDate(date.year, date.month, date.day)) {
        throw NightInputError(NightInputKind::kDate, DateText(date) + " is not a date");
    }
    return DaysFromCivil(date.year, date.month, date.day);
}

// The span after `span`: the next solar day.
Interval NextSpan(const NightInput& input, const Interval& span, SkyStore& store) {
    return SolarDayHolding(input.site, span.toJd + kHalfDay, &store);
}

// The first span that starts on the local date `day` or later.
Interval FirstSpanFrom(const NightInput& input, std::int64_t day, SkyStore& store) {
    // The span that holds the local noon of the day before starts on that
    // day or the one before: the spans after it are walked to `day`.
    Interval span = SolarDayHolding(input.site, JdOfLocal(input.zone, day - 1, kNoonHour), &store);
    while (LocalDaysAt(input.zone, span.fromJd) < day) span = NextSpan(input, span, store);
    return span;
}

// The span's middle to the whole second: the observation instant its night is planned for.
double MiddleInstant(const Interval& span) {
    const double middle = 0.5 * (span.fromJd + span.toJd);
    return JulianDateOfUnix(static_cast<double>(NearestUnixSecond(middle)));
}

// The spans as instants with the scene's zone's offsets.
std::vector<TimeSpan> TimeSpansOf(const NightScene& scene, const std::vector<Interval>& spans) {
    std::vector<TimeSpan> shown;
    for (const Interval& span : spans) shown.push_back({InstantOf(scene, span.fromJd), InstantOf(scene, span.toJd)});
    return shown;
}

}  // namespace

NightCalendar::NightCalendar(const NightRequest& request, const NightDate& first, const NightDate& last) {
    NightRequest checked = request;
    // Any instant the planner takes: the calendar gives each night its own.
    checked.localReading = ClockReading{2000, 1, 1, 12, 0, 0};
    auto input = std::make_shared<CalendarInput>();
    input->night = ReadNightInput(checked);
    input->night.observationFit = LocalTimeFit::kUnique;
    input->night.observationIsPresent = false;
    input_ = std::move(input);
    firstDay_ = CheckedDays(first);
    const std::int64_t lastDay = CheckedDays(last);
    if (lastDay < firstDay_) {
        throw NightInputError(NightInputKind::kDate,
                              "the last date " + DateText(last) + " comes before the first " + DateText(first));
    }
    if (lastDay - firstDay_ + 1 > kMostCalendarDates) {
        throw NightInputError(NightInputKind::kDate, "the range holds " + std::to_string(lastDay - firstDay_ + 1) +
                                                         " evening dates; a calendar takes at most " +
                                                         std::to_string(kMostCalendarDates));
    }
    dateCount_ = static_cast<int>(lastDay - firstDay_ + 1);
    const NightInput& night = input_->night;
    settings_.site = SiteReport{night.siteName, night.site.longitudeWestDeg, night.site.latitudeDeg, night.site.heightM,
                                ZoneName(night.zone)};
    settings_.first = first;
    settings_.last = last;
    settings_.twilightAltitudeDeg = night.twilightDeg;
    settings_.minAltitudeDeg = night.minAltitudeDeg;
    settings_.moonSeparationDeg = night.moonSeparationDeg;
    for (const TargetInput& target : night.targets) settings_.targetNames.push_back(target.name);
}

int NightCalendar::DateCount() const { return dateCount_; }

const CalendarSettings& NightCalendar::Settings() const { return settings_; }

void NightCalendar::PlanDates(int firstDate, int count, const std::function<void(CalendarNight&&)>& each) const {
    const NightInput& base = input_->night;
    const std::int64_t firstDay = firstDay_ + firstDate;
    const std::int64_t lastDay = firstDay + count - 1;
    SkyStore store;
    NightInput input = base;
    for (Interval span = FirstSpanFrom(base, firstDay, store); LocalDaysAt(base.zone, span.fromJd) <= lastDay;
         span = NextSpan(base, span, store)) {
        input.observationJd = MiddleInstant(span);
        const std::int64_t unixSeconds = NearestUnixSecond(input.observationJd);
        const LocalClock local = LocalClockOf({input.observationJd, OffsetEastAt(base.zone, unixSeconds)});
        input.observationLocal = {local.date.year, local.date.month, local.date.day,
                                  local.hour,      local.minute,     local.second};
        const std::unique_ptr<PlannedSky> sky = PlanSky(input, &store);
        CalendarNight night;
        static_cast<NightOutline&>(night.plan) = sky->outline;
        for (std::size_t t = 0; t < input.targets.size(); ++t) {
            TargetSpans spans;
            night.plan.targets.push_back(
                PlanTarget(sky->scene, input.targets[t], sky->targets[t], sky->shared, &spans));
            night.aboveLimit.push_back(TimeSpansOf(sky->scene, spans.aboveLimit));
            night.moonFree.push_back(TimeSpansOf(sky->scene, spans.moonFree));
        }
        night.darkHours = HoursOf(sky->shared.dark);
        night.moonFreeDarkHours = night.darkHours - HoursOf(Intersection(sky->shared.dark, sky->shared.moonUp));
        each(std::move(night));
    }
}

std::vector<CalendarNight> AllNights(const NightCalendar& calendar) {
    std::vector<CalendarNight> nights;
    calendar.PlanDates(0, calendar.DateCount(),
                       [&nights](CalendarNight&& night) { nights.push_back(std::move(night)); });
    return nights;
}

}  // namespace orrivane::night
