// The month lines of a calendar.
#include "night/month_summary.hpp"

#include <utility>

#include "night/instant_text.hpp"

namespace orrivane::night {

// Folds nights into one open month at a time: Add returns a month once a night of another month
// arrives, and Finish must be called to get the last one.
double TargetHours(const CalendarNight& night, std::size_t target) {
    return night.plan.targets[target].moonFreeDarkHours;
}

std::string MonthText(const MonthSummary& month) { return DateText({month.year, month.month, 1}).substr(0, 7); }

MonthSummaries::MonthSummaries(std::size_t targetCount, double minHours)
    : targetCount_(targetCount), minHours_(minHours) {}

std::optional<MonthSummary> MonthSummaries::Add(const CalendarNight& night) {
    const NightDate& date = night.plan.night.date;
    std::optional<MonthSummary> finished;
    if (current_ && (current_->year != date.year || current_->month != date.month)) {
        // A moved-from optional still holds a value, so without the reset the next test would not
        // open a new month.
        finished = std::move(current_);
        current_.reset();
    }
    if (!current_) current_ = MonthSummary{date.year, date.month, 0, std::vector<MonthTarget>(targetCount_)};
    ++current_->nights;
    for (std::size_t t = 0; t < targetCount_; ++t) {
        const double hours = TargetHours(night, t);
        MonthTarget& target = current_->targets[t];
        if (hours >= minHours_) ++target.goodNights;
        // The strict comparison keeps the earliest of equal nights: 2, 3 and 3 hours with a
        // minimum of 2.5 give two good nights and the second as best. With a minimum of 0, a night
        // of 0 hours counts as good but never becomes best.
        if (hours > 0.0 && (!target.bestDate || hours > target.bestHours)) {
            target.bestDate = date;
            target.bestHours = hours;
        }
    }
    return finished;
}

std::optional<MonthSummary> MonthSummaries::Finish() {
    std::optional<MonthSummary> last = std::move(current_);
    current_.reset();
    return last;
}

}  // namespace orrivane::night
