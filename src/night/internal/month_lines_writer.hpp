// The part every calendar writer shares: the month lines, gathered night
// by night and handed to the writer as each month ends, when they are
// asked for.
#pragma once

#include <optional>

#include "night/month_summary.hpp"
#include "night/nights_writer.hpp"

namespace orrivane::night {

class MonthLinesWriter : public NightsWriter {
public:
    // A month that ends with the night is written before the night.
    void Night(const CalendarNight& night) final {
        if (output_.monthMinHours) {
            if (std::optional<MonthSummary> month = months_.Add(night)) WriteMonth(*month);
        }
        WriteNight(night);
    }

    // The last month, then the end of the output.
    void Finish() final {
        if (output_.monthMinHours) {
            if (std::optional<MonthSummary> month = months_.Finish()) WriteMonth(*month);
        }
        WriteEnd();
    }

protected:
    MonthLinesWriter(const CalendarSettings& settings, const NightsOutput& output)
        : settings_(settings),
          output_(output),
          months_(settings.targetNames.size(), output.monthMinHours.value_or(0.0)) {}

    virtual void WriteNight(const CalendarNight& night) = 0;
    virtual void WriteMonth(const MonthSummary& month) = 0;
    virtual void WriteEnd() = 0;

    const CalendarSettings& Settings() const { return settings_; }
    const NightsOutput& Output() const { return output_; }

private:
    CalendarSettings settings_;
    NightsOutput output_;
    MonthSummaries months_;
};

}  // namespace orrivane::night
