// A calendar of nights as JSON, written night by night: the document's head,
// then one night object a line, then the months and the end.
#include <vector>

#include "night/instant_text.hpp"
#include "night/internal/json_stream.hpp"
#include "night/internal/month_lines_writer.hpp"
#include "night/internal/night_json_objects.hpp"
#include "night/internal/night_text.hpp"
#include "night/night_json.hpp"
#include "night/nights_writer.hpp"

namespace orrivane::night {

namespace {

// {first, last, twilight_altitude_deg, min_altitude_deg, moon_separation_deg,
// time_scales}, and min_hours with month lines.
void WriteCalendarSettings(JsonStream& json, const CalendarSettings& settings, const NightsOutput& output) {
    json.BeginObject();
    json.Member("first", DateText(settings.first));
    json.Member("last", DateText(settings.last));
    json.Member("twilight_altitude_deg", settings.twilightAltitudeDeg);
    json.Member("min_altitude_deg", settings.minAltitudeDeg);
    json.Member("moon_separation_deg", settings.moonSeparationDeg);
    json.Member("time_scales", kTimeScalesNote);
    if (output.monthMinHours) json.Member("min_hours", *output.monthMinHours);
    json.End();
}

// The Moon of a night: its events, its state when it neither rises nor
// sets, its illuminated fraction and phase angle at the observation time.
void WriteNightMoon(JsonStream& json, const MoonReport& moon) {
    json.BeginObject();
    json.Key("events");
    WriteMoonEvents(json, moon.events);
    if (moon.events.empty()) json.Member("state", EventStateName(moon.state));
    json.Member("illumination", moon.illuminationAtTime.fraction, kFractionDecimals);
    json.Member("phase_angle_deg", moon.illuminationAtTime.phaseAngleDeg, kAngleDecimals);
    json.End();
}

// A target on a night: its transit, its dark and Moon-free dark hours
// above the limit and its best instant.
void WriteNightTarget(JsonStream& json, const TargetReport& target) {
    json.BeginObject();
    json.Member("name", target.name);
    json.Key("transit");
    WriteTargetEvent(json, target.transit, true);
    json.Member("dark_hours_above_limit", target.darkHoursAboveLimit, kHourDecimals);
    json.Member("moon_free_dark_hours", target.moonFreeDarkHours, kHourDecimals);
    json.Key("best");
    WriteBest(json, target.best);
    json.End();
}

void WriteCalendarNight(JsonStream& json, const CalendarNight& night) {
    const NightPlan& plan = night.plan;
    json.BeginObject();
    json.Member("date", DateText(plan.night.date));
    json.Key("sun");
    WriteSun(json, plan.sun);
    json.Key("moon");
    WriteNightMoon(json, plan.moon);
    json.Member("dark_hours", night.darkHours, kHourDecimals);
    json.Member("moon_free_dark_hours", night.moonFreeDarkHours, kHourDecimals);
    json.Key("targets");
    json.BeginArray();
    for (const TargetReport& target : plan.targets) WriteNightTarget(json, target);
    json.End();
    json.End();
}

// A month's line: {month, nights, targets: [{name, good_nights, best}]},
// best {date, hours} or null.
void WriteMonthLine(JsonStream& json, const MonthSummary& month, const CalendarSettings& settings) {
    json.BeginObject();
    json.Member("month", MonthText(month));
    json.Key("nights");
    json.Integer(month.nights);
    json.Key("targets");
    json.BeginArray();
    for (std::size_t t = 0; t < month.targets.size(); ++t) {
        const MonthTarget& target = month.targets[t];
        json.BeginObject();
        json.Member("name", settings.targetNames[t]);
        json.Key("good_nights");
        json.Integer(target.goodNights);
        json.Key("best");
        if (target.bestDate) {
            json.BeginObject();
            json.Member("date", DateText(*target.bestDate));
            json.Member("hours", target.bestHours, kHourDecimals);
            json.End();
        } else {
            json.Null();
        }
        json.End();
    }
    json.End();
    json.End();
}

class JsonWriter : public MonthLinesWriter {
public:
    JsonWriter(std::ostream& out, const CalendarSettings& settings, const NightsOutput& output)
        : MonthLinesWriter(settings, output), json_(out) {
        json_.BeginObject();
        json_.Key("site");
        json_.OneLine();
        WriteSite(json_, settings.site);
        json_.Key("settings");
        json_.OneLine();
        WriteCalendarSettings(json_, settings, output);
        json_.Key("nights");
        json_.BeginArray();
        json_.Flush();
    }

private:
    // Each night is handed to the stream as it is written.
    void WriteNight(const CalendarNight& night) override {
        json_.OneLine();
        WriteCalendarNight(json_, night);
        json_.Flush();
    }

    // The months follow the nights: kept until the nights' array is closed.
    void WriteMonth(const MonthSummary& month) override { months_.push_back(month); }

    void WriteEnd() override {
        json_.End();
        if (Output().monthMinHours) {
            json_.Key("months");
            json_.BeginArray();
            for (const MonthSummary& month : months_) {
                json_.OneLine();
                WriteMonthLine(json_, month, Settings());
            }
            json_.End();
        }
        json_.End();
        json_.Finish();
    }

    JsonStream json_;
    std::vector<MonthSummary> months_;  // a few a year, whatever the nights
};

}  // namespace

std::unique_ptr<NightsWriter> NightsJsonWriter(std::ostream& out, const CalendarSettings& settings,
                                               const NightsOutput& output) {
    return std::make_unique<JsonWriter>(out, settings, output);
}

}  // namespace orrivane::night
