// A calendar of nights as JSON, written night by night: the document's head,
// then one night object a line, then the months and the end.
#include <string>

#include "night/internal/month_lines_writer.hpp"
#include "night/internal/night_json_parts.hpp"
#include "night/night_json.hpp"
#include "night/nights_writer.hpp"

namespace orrivane::night {

namespace {

json SiteJson(const SiteReport& site) {
    return {{"name", site.name},
            {"longitude_west_deg", site.longitudeWestDeg},
            {"latitude_deg", site.latitudeDeg},
            {"height_m", site.heightM},
            {"time_zone", site.timeZone}};
}

json SettingsJson(const CalendarSettings& settings, const NightsOutput& output) {
    json out = {{"first", DateText(settings.first)},
                {"last", DateText(settings.last)},
                {"twilight_altitude_deg", settings.twilightAltitudeDeg},
                {"min_altitude_deg", settings.minAltitudeDeg},
                {"moon_separation_deg", settings.moonSeparationDeg},
                {"time_scales", kTimeScalesNote}};
    if (output.monthMinHours) out["min_hours"] = *output.monthMinHours;
    return out;
}

json NightJson(const CalendarNight& night) {
    const NightPlan& plan = night.plan;
    json moon = {{"events", MoonEventsJson(plan.moon.events)}};
    if (plan.moon.events.empty()) moon["state"] = EventStateName(plan.moon.state);
    moon["illumination"] = Rounded(plan.moon.illuminationAtTime.fraction, kFractionDecimals);
    moon["phase_angle_deg"] = Rounded(plan.moon.illuminationAtTime.phaseAngleDeg, kAngleDecimals);
    json targets = json::array();
    for (const TargetReport& target : plan.targets) {
        targets.push_back({{"name", target.name},
                           {"transit", TargetEventJson(target.transit, true)},
                           {"dark_hours_above_limit", Rounded(target.darkHoursAboveLimit, kHourDecimals)},
                           {"moon_free_dark_hours", Rounded(target.moonFreeDarkHours, kHourDecimals)},
                           {"best", BestJson(target.best)}});
    }
    return {{"date", DateText(plan.night.date)},
            {"sun", SunJson(plan.sun)},
            {"moon", moon},
            {"dark_hours", Rounded(night.darkHours, kHourDecimals)},
            {"moon_free_dark_hours", Rounded(night.moonFreeDarkHours, kHourDecimals)},
            {"targets", targets}};
}

json MonthJson(const MonthSummary& month, const CalendarSettings& settings) {
    json targets = json::array();
    for (std::size_t t = 0; t < month.targets.size(); ++t) {
        const MonthTarget& target = month.targets[t];
        json best = nullptr;
        if (target.bestDate)
            best = {{"date", DateText(*target.bestDate)}, {"hours", Rounded(target.bestHours, kHourDecimals)}};
        targets.push_back({{"name", settings.targetNames[t]}, {"good_nights", target.goodNights}, {"best", best}});
    }
    return {{"month", MonthText(month)}, {"nights", month.nights}, {"targets", targets}};
}

class JsonWriter : public MonthLinesWriter {
public:
    JsonWriter(std::ostream& out, const CalendarSettings& settings, const NightsOutput& output)
        : MonthLinesWriter(settings, output), out_(out) {
        out_ << "{\n  \"site\": " << JsonText(SiteJson(settings.site), -1)
             << ",\n  \"settings\": " << JsonText(SettingsJson(settings, output), -1) << ",\n  \"nights\": [";
    }

private:
    void WriteNight(const CalendarNight& night) override {
        out_ << (first_ ? "\n    " : ",\n    ") << JsonText(NightJson(night), -1);
        first_ = false;
    }

    // The months follow the nights: kept until the nights' array is closed.
    void WriteMonth(const MonthSummary& month) override { months_.push_back(MonthJson(month, Settings())); }

    void WriteEnd() override {
        out_ << (first_ ? "]" : "\n  ]");
        if (Output().monthMinHours) {
            out_ << ",\n  \"months\": [";
            for (std::size_t i = 0; i < months_.size(); ++i) {
                out_ << (i == 0 ? "\n    " : ",\n    ") << JsonText(months_[i], -1);
            }
            out_ << (months_.empty() ? "]" : "\n  ]");
        }
        out_ << "\n}\n";
    }

    std::ostream& out_;
    std::vector<json> months_;  // a few lines a month, whatever the nights
    bool first_ = true;
};

}  // namespace

std::unique_ptr<NightsWriter> NightsJsonWriter(std::ostream& out, const CalendarSettings& settings,
                                               const NightsOutput& output) {
    return std::make_unique<JsonWriter>(out, settings, output);
}

}  // namespace orrivane::night
