// A calendar of nights as a readable table.
#include <string>
#include <utility>

#include "night/instant_text.hpp"
#include "night/internal/month_lines_writer.hpp"
#include "night/internal/night_text.hpp"
#include "night/night_json.hpp"
#include "night/nights_writer.hpp"
#include "numeric/fixed_point_text.hpp"
#include "numeric/quoted_text.hpp"

namespace orrivane::night {

namespace {

// Writes the calendar as fixed-width text straight to the caller's stream, storing no nights of
// its own. Constructing the writer prints the header; after that the base class drives it, since
// the night, month and end hooks are private overrides that nothing here calls. A night becomes
// one padded line followed by an indented line per target, and small text helpers turn an event
// without an instant into words for its state. The header and the night lines share the column
// widths, so a changed width moves both.
constexpr std::size_t kDateColumns = 12;   // "2024-03-05" and a gap
constexpr std::size_t kEventColumns = 14;  // "always_above" and a gap
constexpr std::size_t kHoursColumns = 8;
constexpr std::size_t kMoonColumns = 7;
constexpr std::size_t kNameColumns = 16;
constexpr double kPercent = 100.0;

// "18:05", or the state.
std::string EventShown(const NightEvent& event) {
    // EventStateName gives an empty string for kInstant, so an instant has to be caught here or
    // the cell would be blank.
    return event.state == EventState::kInstant ? ClockMinuteText(event.when) : EventStateName(event.state);
}

// "set 07:10 rise 23:50", or where the Moon stays.
std::string MoonShown(const MoonReport& moon) {
    // Without events the state decides, and any state but kAlwaysAbove reads as down all night.
    if (moon.events.empty()) return moon.state == EventState::kAlwaysAbove ? "up all night" : "down all night";
    std::string text;
    for (const MoonEvent& event : moon.events) {
        // The blank goes between events, so a single rise gives "rise 23:50" with no stray space.
        if (!text.empty()) text += ' ';
        text += (event.kind == MoonEventKind::kRise ? "rise " : "set ") + ClockMinuteText(event.when);
    }
    return text;
}

// "19:05 at 50.2 deg", or why there is none.
std::string BestShown(const BestInstant& best) {
    switch (best.state) {
        case BestState::kInstant:
            return ClockMinuteText(best.when) + " at " + FixedPointText(best.altitudeDeg, 1) + " deg";
        case BestState::kNotAboveHorizonInDarkness:
            return "none (below the horizon in darkness)";
        case BestState::kNoDarkness:
            // Leaves the switch for the return below, which also gives the function a result for a
            // value outside the enumerators.
            break;
    }
    return "none (no darkness)";
}

class TableWriter : public MonthLinesWriter {
public:
    TableWriter(std::ostream& out, const CalendarSettings& settings, const NightsOutput& output)
        : MonthLinesWriter(settings, output), out_(out) {
        // The base is built and out_ is bound by now, so Settings() and the stream can be used;
        // the header appears even when no night follows.
        WriteHeader();
    }

private:
    void WriteNight(const CalendarNight& night) override {
        const NightPlan& plan = night.plan;
        // The cells must keep the order of the titles in WriteHeader. The Moon's illuminated
        // fraction is scaled to percent, so 0.5 shows as 50%, and its rises and sets stand last,
        // unpadded, because their length varies.
        out_ << Padded(DateText(plan.night.date), kDateColumns) << Padded(EventShown(plan.sun.sunset), kEventColumns)
             << Padded(EventShown(plan.sun.astronomicalDusk), kEventColumns)
             << Padded(EventShown(plan.sun.astronomicalDawn), kEventColumns)
             << Padded(EventShown(plan.sun.sunrise), kEventColumns)
             << Padded(FixedPointText(night.darkHours, 2), kHoursColumns)
             << Padded(FixedPointText(night.moonFreeDarkHours, 2), kHoursColumns)
             << Padded(FixedPointText(plan.moon.illuminationAtTime.fraction * kPercent, 0) + "%", kMoonColumns)
             << MoonShown(plan.moon) << '\n';
        for (const TargetReport& target : plan.targets) {
            // The two leading blanks are taken out of the name's width: 2 + 14 makes 16, the
            // column where "transit" starts after a name that fits.
            out_ << "  " << Padded(EscapedText(target.name), kNameColumns - 2) << "transit "
                 << TransitShown(target.transit) << ", " << FixedPointText(target.darkHoursAboveLimit, 2)
                 << " h dark above the limit (" << FixedPointText(target.moonFreeDarkHours, 2) << " h Moon-free), best "
                 << BestShown(target.best) << '\n';
        }
    }

    // Each line is complete once written, so the table has nothing to close.
    void WriteEnd() override {}

    void WriteHeader() {
        const CalendarSettings& settings = Settings();
        out_ << "Nights of " << DateText(settings.first) << " to " << DateText(settings.last)
             << SiteLineText(settings.site) << '\n';
        out_ << "Twilight " << SettingText(settings.twilightAltitudeDeg) << " deg, altitude limit "
             << SettingText(settings.minAltitudeDeg) << " deg, Moon separation "
             << SettingText(settings.moonSeparationDeg)
             << " deg; local times; dark hours with the sun below the twilight altitude, free of the Moon when it "
                "is below the horizon (or, for a target, far enough from it); the Moon's illumination at the "
                "night's middle\n";
        out_ << kTimeScalesNote << "\n\n";
        out_ << Padded("evening", kDateColumns) << Padded("sunset", kEventColumns)
             << Padded("dusk (-18)", kEventColumns) << Padded("dawn (-18)", kEventColumns)
             << Padded("sunrise", kEventColumns) << Padded("dark h", kHoursColumns) << Padded("free h", kHoursColumns)
             << Padded("moon", kMoonColumns) << "moon rises and sets\n";
    }

    // "18:40 at 51.6 deg", or the state.
    static std::string TransitShown(const TargetEvent& transit) {
        // The altitude is shown just for a transit that has an instant; the other states give
        // their name alone.
        if (transit.event.state != EventState::kInstant) return EventStateName(transit.event.state);
        return ClockMinuteText(transit.event.when) + " at " + FixedPointText(transit.altitudeDeg, 1) + " deg";
    }

    void WriteMonth(const MonthSummary& month) override {
        const std::string name = MonthText(month);
        // Targets are matched by position: month.targets[t] belongs to targetNames[t], so both
        // lists must keep one order.
        for (std::size_t t = 0; t < month.targets.size(); ++t) {
            const MonthTarget& target = month.targets[t];
            // Reads monthMinHours without testing it, so a month may be written only when the
            // output settings hold a value.
            out_ << "Month " << name << ' ' << EscapedText(Settings().targetNames[t]) << ": " << target.goodNights
                 << " of " << month.nights << " nights with at least " << SettingText(*Output().monthMinHours)
                 << " h Moon-free and dark above " << SettingText(Settings().minAltitudeDeg) << " deg; best ";
            // A month without a best date ends its line with "none", and bestHours is then not
            // read.
            if (target.bestDate) {
                out_ << DateText(*target.bestDate) << " (" << FixedPointText(target.bestHours, 2) << " h)\n";
            } else {
                out_ << "none\n";
            }
        }
    }

    // Held by reference: the caller's stream must outlive the writer.
    std::ostream& out_;
};

}  // namespace

// The header is already on the stream when this returns, so text meant to precede the table has to
// be written before the call.
std::unique_ptr<NightsWriter> NightsTableWriter(std::ostream& out, const CalendarSettings& settings,
                                                const NightsOutput& output) {
    return std::make_unique<TableWriter>(out, settings, output);
}

}  // namespace orrivane::night
