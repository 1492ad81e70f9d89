// A night's plan as a readable summary.
#include "night/night_summary.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "night/instant_text.hpp"
#include "night/internal/night_text.hpp"
#include "night/night_json.hpp"
#include "night/sexagesimal_text.hpp"
#include "numeric/fixed_point_text.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/time_units.hpp"

namespace orrivane::night {

namespace {

// Writes a planned night as one page of plain text, straight to the caller's stream.
// WriteNightSummary drives it: heading and warnings, the sun, the Moon, a table of targets by best
// time, a block per target and an hourly table. The small text helpers turn an event into its
// local time or its state's name, and the writers pad those texts into columns. The planner is
// asked for each target's report twice, once for the table and once for the block, so that full
// reports need not be held together. Headings and rows use the same width constants and have to
// change together.
constexpr std::size_t kLabelWidth = 24;
constexpr std::size_t kColumnWidth = 10;
constexpr std::size_t kLocalTimeColumns = 16;  // "2024-03-05 18:05"
constexpr std::size_t kEveningColumns = 28;    // "2024-03-05 18:05:01-08:00" and a gap
constexpr std::size_t kColumnGap = 3;
constexpr double kHourSlack = 1e-6;  // hours: a sample on a whole hour counts as on it

// The state is tested first because the event's time is used only for an instant; another state is
// shown by its name in the same column.
std::string EventShown(const NightEvent& event) {
    if (event.state == EventState::kInstant) return LocalReadableText(event.when);
    return EventStateName(event.state);
}

// Text as long as the width or longer comes back whole and pushes the rest of its line to the
// right. The size test also keeps the unsigned subtraction from wrapping round. "45.3" in 10
// columns gets six spaces in front.
std::string RightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Degrees(double value, int decimals) { return FixedPointText(value, decimals) + " deg"; }

void WriteSun(std::ostream& out, const NightOutline& plan) {
    const SunEvents& sun = plan.sun;
    // The evening column holds its longest text and a gap: an offset with
    // seconds ("-00:44:30") makes it wider than the usual one.
    std::size_t evening = kEveningColumns;
    // Dawn texts need no measuring, being last on their lines. A dusk text of 28 characters gives
    // 31 columns; one of 25 or fewer leaves the usual 28.
    for (const NightEvent* dusk :
         {&sun.sunset, &sun.civilDusk, &sun.nauticalDusk, &sun.astronomicalDusk, &sun.twilightDusk}) {
        evening = std::max(evening, EventShown(*dusk).size() + kColumnGap);
    }
    // "Sun" and its 21 spaces fill the 24 label columns, the same as a row's indent of 2 and label
    // of 22, so the headings stand over their times.
    out << "Sun" << std::string(kLabelWidth - 3, ' ') << Padded("evening", evening) << "morning\n";
    const auto row = [&](const std::string& label, const NightEvent& dusk, const NightEvent& dawn) {
        out << "  " << Padded(label, kLabelWidth - 2) << Padded(EventShown(dusk), evening) << EventShown(dawn) << '\n';
    };
    // The angles in these first four labels are fixed text and do not follow a change of the
    // levels used to find the events. The last row's label is made from the plan's own twilight
    // setting.
    row("set / rise (-0.8333)", sun.sunset, sun.sunrise);
    row("civil (-6)", sun.civilDusk, sun.civilDawn);
    row("nautical (-12)", sun.nauticalDusk, sun.nauticalDawn);
    row("astronomical (-18)", sun.astronomicalDusk, sun.astronomicalDawn);
    row("twilight (" + SettingText(plan.twilightAltitudeDeg) + ")", sun.twilightDusk, sun.twilightDawn);
}

void WriteMoon(std::ostream& out, const MoonReport& moon) {
    out << "Moon\n";
    // The state stands in for the events only when the list is empty; otherwise a line is written
    // for each event, in the order the report holds them.
    if (moon.events.empty()) out << "  " << EventStateName(moon.state) << " all night\n";
    for (const MoonEvent& event : moon.events) {
        out << "  " << Padded(event.kind == MoonEventKind::kRise ? "rise" : "set", kLabelWidth - 2)
            << LocalReadableText(event.when) << '\n';
    }
    out << "  illuminated " << FixedPointText(moon.illuminationMidnight.fraction * 100.0, 1)
        << "% at midnight (phase angle " << Degrees(moon.illuminationMidnight.phaseAngleDeg, 1) << "), "
        << FixedPointText(moon.illuminationAtTime.fraction * 100.0, 1) << "% at the observation time\n";
}

// "18:40:41-08:00, 74.676 deg" or the state; with a second occurrence after "also".
std::string TargetEventShown(const TargetEvent& event, bool withAltitude) {
    std::string text = EventShown(event.event);
    // An altitude is added only to an event that has an instant, since otherwise there is no
    // moment for it to belong to. Rise and set are called with the flag off, so just the transit
    // line shows one.
    if (withAltitude && event.event.state == EventState::kInstant) text += " at " + Degrees(event.altitudeDeg, 3);
    for (const NightInstant& other : event.also) text += " (also " + LocalReadableText(other) + ")";
    return text;
}

// "02:10:00-08:00 at 74.676 deg", or why there is no best time.
std::string BestShown(const BestInstant& best) {
    // The no-darkness case leaves the switch for the final return, which also gives the function a
    // result for a value outside the listed cases.
    switch (best.state) {
        case BestState::kInstant:
            return LocalReadableText(best.when) + " at " + Degrees(best.altitudeDeg, 3);
        case BestState::kNoDarkness:
            break;
        case BestState::kNotAboveHorizonInDarkness:
            return "none (the target stays below the horizon while the sun is below the twilight altitude)";
    }
    return "none (the sun stays above the twilight altitude)";
}

// "(the Moon)" or "(planet)" after a moving body's name.
std::string KindShown(TargetKind kind) {
    // The leading space belongs to the text, so a fixed target's empty result leaves no blank at
    // the end of its line.
    switch (kind) {
        case TargetKind::kMoon:
            return " (the Moon)";
        case TargetKind::kPlanet:
            return " (planet)";
        case TargetKind::kFixed:
            break;
    }
    return "";
}

void WriteAppearance(std::ostream& out, const BodyAppearance& look, TargetKind kind) {
    // The sign holds the side of the sun and becomes a word, so the number is printed without it:
    // -46.5 reads "46.50 deg west". Exactly 0 counts as east.
    const double elongation = std::fabs(look.elongationDeg);
    out << "     illuminated " << FixedPointText(look.illumination * 100.0, 1) << "% (phase angle "
        << Degrees(look.phaseAngleDeg, 1) << "), diameter " << FixedPointText(look.diameterArcsec, 2)
        << " arcsec, magnitude " << FixedPointText(look.magnitude, 2) << '\n';
    // The Moon's distance is in whole kilometres because au would be too coarse: the sixth decimal
    // of an au is about 150 km.
    out << "     elongation " << Degrees(elongation, 2) << (look.elongationDeg < 0.0 ? " west" : " east")
        << " of the sun, distance "
        << (kind == TargetKind::kMoon ? FixedPointText(look.distanceKm, 0) + " km"
                                      : FixedPointText(look.distanceAu, 6) + " au")
        << '\n';
}

void WriteTarget(std::ostream& out, const NightOutline& plan, const TargetReport& target) {
    out << "Target " << EscapedText(target.name) << KindShown(target.kind) << '\n';
    const MeanPlace& place = target.place;
    // A moving body's place is its astrometric one at the observation time.
    const std::string placeLabel = target.kind == TargetKind::kFixed ? "place (epoch " : "place at time (";
    // The label chosen above leaves its bracket open, and it is closed here after the epoch. Right
    // ascension is held in degrees and divided into hours for the first form, so 187.5 deg is
    // shown as 12.5 h in hours, minutes and seconds.
    out << "  " << Padded(placeLabel + SettingText(place.epochYears) + ")", kLabelWidth - 2) << "RA "
        << HoursMinutesSecondsText(place.raDeg / kDegreesPerHour) << " (" << Degrees(place.raDeg, 5) << "), Dec "
        << DegreesMinutesSecondsText(place.decDeg) << " (" << Degrees(place.decDeg, 5) << ")\n";
    // Rise, transit and set keep this order whatever their times, so a set can be earlier than the
    // rise printed above it.
    out << "  " << Padded("rise", kLabelWidth - 2) << TargetEventShown(target.rise, false) << '\n';
    out << "  " << Padded("transit", kLabelWidth - 2) << TargetEventShown(target.transit, true) << '\n';
    out << "  " << Padded("set", kLabelWidth - 2) << TargetEventShown(target.set, false) << '\n';
    out << "  " << Padded("dark hours above " + SettingText(plan.minAltitudeDeg), kLabelWidth - 2)
        << FixedPointText(target.darkHoursAboveLimit, 2) << " h\n";
    // With a separation of 0 the label speaks of the Moon being down and nothing else; a setting
    // of 30 adds "or 30 away".
    const std::string freeLabel = plan.moonSeparationDeg > 0.0
                                      ? "Moon down or " + SettingText(plan.moonSeparationDeg) + " away"
                                      : std::string("Moon down");
    out << "  " << Padded(freeLabel, kLabelWidth - 2) << FixedPointText(target.moonFreeDarkHours, 2) << " h";
    // The closest approach is optional, so the line is left open until after this test and ended
    // below in both cases.
    if (target.minMoonSeparationDarkDeg) {
        out << " (closest to the Moon " << Degrees(*target.minMoonSeparationDarkDeg, 1) << ")";
    }
    out << '\n';
    out << "  " << Padded("best", kLabelWidth - 2) << BestShown(target.best) << '\n';
    const AtTime& at = target.atTime;
    const TargetPlace& p = at.place;
    out << "  at " << LocalReadableText(at.when) << ": altitude " << Degrees(p.altDeg, 4) << " (apparent "
        << Degrees(p.apparentAltDeg, 4) << "), azimuth " << Degrees(p.azDeg, 4) << ", air mass "
        << (p.airmass ? FixedPointText(*p.airmass, 3) : std::string("none")) << '\n';
    out << "     hour angle " << FixedPointText(p.hourAngleHours, 4) << " h, parallactic angle "
        << Degrees(p.parallacticDeg, 2) << ", Moon altitude " << Degrees(at.moonAltDeg, 2) << ", Moon separation "
        << Degrees(p.moonSeparationDeg, 2) << '\n';
    // Seven decimals of a day resolve about 9 ms; the correction is shown to the millisecond.
    out << "     BJD(TDB) " << FixedPointText(at.bjdTdb, 7) << " (correction "
        << FixedPointText(at.barycentricCorrectionS, 3) << " s)\n";
    if (at.appearance) WriteAppearance(out, *at.appearance, target.kind);
}

// What the table of targets keeps of each: one short record, whatever the
// length of the night or the number of samples.
struct TargetLine {
    std::string name;
    NightEvent transit;
    // Has a meaning only when the transit is an instant; the table prints "-" otherwise.
    double transitAltDeg = 0.0;
    double darkHours = 0.0;
    double moonFreeHours = 0.0;
    BestInstant best;
};

// The targets' records in order of their best time, earliest first; those
// without a best time last, in the request's order.  Each report is made,
// its record kept and the report dropped.
std::vector<TargetLine> TargetLinesByBestTime(const NightPlanner& planner) {
    std::vector<TargetLine> lines;
    lines.reserve(planner.TargetCount());
    for (std::size_t t = 0; t < planner.TargetCount(); ++t) {
        const TargetReport target = planner.PlanTarget(t);
        // The values fill the record by position. Three of them are neighbouring doubles, so
        // reordering the fields without reordering this list would still compile and put figures
        // under the wrong headings.
        lines.push_back({EscapedText(target.name), target.transit.event, target.transit.altitudeDeg,
                         target.darkHoursAboveLimit, target.moonFreeDarkHours, target.best});
    }
    // Timed targets go before untimed ones, and two timed ones compare by Julian Date, which a
    // change of clocks cannot disturb. Two untimed targets compare as equal both ways, and the
    // stable sort then keeps their order; a plain sort would not promise that.
    std::stable_sort(lines.begin(), lines.end(), [](const TargetLine& a, const TargetLine& b) {
        const bool aTimed = a.best.state == BestState::kInstant, bTimed = b.best.state == BestState::kInstant;
        if (aTimed != bTimed) return aTimed;
        return aTimed && a.best.when.jd < b.best.when.jd;
    });
    return lines;
}

// The local date and minute of an event, or its state.
std::string EventMinuteShown(const NightEvent& event) {
    if (event.state == EventState::kInstant) return LocalMinuteText(event.when);
    return EventStateName(event.state);
}

// One line per target, sorted by best time: name (whole, however long),
// transit, altitude at transit, dark hours above the limit, the Moon-free
// ones among them and best time.
void WriteTargetsTable(std::ostream& out, const NightPlanner& planner) {
    const std::vector<TargetLine> lines = TargetLinesByBestTime(planner);
    // Starting from the heading's own 4 characters keeps "name" whole above shorter names. A
    // longest name of 10 gives 13 columns with the gap.
    std::size_t nameColumns = std::string_view("name").size();
    for (const TargetLine& line : lines) nameColumns = std::max(nameColumns, line.name.size());
    nameColumns += kColumnGap;
    // These widths must match the row loop below. "moon-free h" has 11 characters, hence the 2
    // columns added to the usual 10.
    out << "Targets by best time\n  " << Padded("name", nameColumns)
        << Padded("transit", kLocalTimeColumns + kColumnGap) << RightAligned("alt", kColumnWidth)
        << RightAligned("dark h", kColumnWidth) << RightAligned("moon-free h", kColumnWidth + 2)
        << std::string(kColumnGap, ' ') << "best\n";
    for (const TargetLine& line : lines) {
        const bool transits = line.transit.state == EventState::kInstant;
        out << "  " << Padded(line.name, nameColumns)
            << Padded(EventMinuteShown(line.transit), kLocalTimeColumns + kColumnGap)
            << RightAligned(transits ? FixedPointText(line.transitAltDeg, 1) : "-", kColumnWidth)
            << RightAligned(FixedPointText(line.darkHours, 2), kColumnWidth)
            << RightAligned(FixedPointText(line.moonFreeHours, 2), kColumnWidth + 2) << std::string(kColumnGap, ' ')
            << (line.best.state == BestState::kInstant ? LocalMinuteText(line.best.when) : std::string("none")) << '\n';
    }
}

// The instants of the hourly table: the first sample at or after each
// whole hour counted from the local noon of the evening's date.
std::vector<NightInstant> HourlyInstants(const NightPlanner& planner) {
    const double gridOriginJd = planner.Outline().night.gridOrigin.jd;
    std::vector<NightInstant> rows;
    double nextHour = -1.0;
    for (const NightInstant& when : planner.SampleInstants()) {
        // A Julian Date in a double is good to about 0.04 ms, so a sample meant for 6 h may come
        // out a hair below it. The slack, 3.6 ms, lifts it back over the hour.
        const double hours = (when.jd - gridOriginJd) * 24.0 + kHourSlack;
        // A negative value means no hour is chosen yet. Taking off twice the slack leaves the true
        // time less one slack, so a first sample at 6.0 gives 6 and is kept, while one at 5.5 also
        // gives 6 and is passed over.
        if (nextHour < 0.0) nextHour = std::ceil(hours - 2.0 * kHourSlack);
        if (hours < nextHour) continue;
        // Counted from the sample just kept, not from the previous target hour: with samples 1.5 h
        // apart, a row at 7.5 sets the next hour to 8, and no hour gets two rows.
        nextHour = std::floor(hours) + 1.0;
        rows.push_back(when);
    }
    return rows;
}

// The local hour of each row, "2024-10-27 02:00"; in the hour the clocks
// going back show twice, with its offset, "2024-10-27 02:00+02:00".
std::vector<std::string> HourlyLocalTexts(const std::vector<NightInstant>& rows) {
    std::vector<std::string> hours;
    for (const NightInstant& row : rows) hours.push_back(LocalMinuteText(row) + RepeatedClockOffsetText(row));
    return hours;
}

// The table of the samples at whole hours, each sample made as its row is written.
void WriteHourlyTable(std::ostream& out, const NightPlanner& planner) {
    const std::vector<NightInstant> rows = HourlyInstants(planner);
    const std::vector<std::string> locals = HourlyLocalTexts(rows);
    // The usual text fills 16 columns; one with an offset such as "+02:00" needs 22, and the
    // column widens for the whole table.
    std::size_t localColumns = kLocalTimeColumns;
    for (const std::string& local : locals) localColumns = std::max(localColumns, local.size());
    out << "Hourly\n  " << Padded("local", localColumns + 2) << RightAligned("sun", kColumnWidth)
        << RightAligned("moon", kColumnWidth);
    for (std::size_t t = 0; t < planner.TargetCount(); ++t) {
        // Names are cut to 9 characters here so that a space parts them from the column before;
        // the table by best time shows them whole.
        out << RightAligned(EscapedText(planner.TargetName(t)).substr(0, kColumnWidth - 1), kColumnWidth)
            << RightAligned("airmass", kColumnWidth);
    }
    out << '\n';
    const std::vector<std::size_t> every = EveryTarget(planner);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const NightSample sample = planner.SampleAt(rows[i], every);
        out << "  " << Padded(locals[i], localColumns + 2)
            << RightAligned(FixedPointText(sample.sunAltDeg, 1), kColumnWidth)
            << RightAligned(FixedPointText(sample.moonAltDeg, 1), kColumnWidth);
        // The headings were written by target index, so the places have to come in that same order
        // to stand under their names.
        for (const TargetPlace& place : sample.targets) {
            out << RightAligned(FixedPointText(place.altDeg, 1), kColumnWidth)
                << RightAligned(place.airmass ? FixedPointText(*place.airmass, 2) : "-", kColumnWidth);
        }
        out << '\n';
    }
}

}  // namespace

void WriteNightSummary(std::ostream& out, const NightPlanner& planner) {
    const NightOutline& plan = planner.Outline();
    out << "Night of " << DateText(plan.night.date) << SiteLineText(plan.site) << '\n';
    out << "From " << LocalReadableText(plan.night.from) << " to " << LocalReadableText(plan.night.to)
        << "; observation at " << LocalReadableText(plan.observation) << '\n';
    out << kTimeScalesNote << "; altitudes in degrees, geometric unless called apparent\n";
    for (const std::string& warning : plan.warnings) out << "Warning: " << warning << '\n';
    out << '\n';
    WriteSun(out, plan);
    out << '\n';
    WriteMoon(out, plan.moon);
    // Without targets this table and the blocks below drop out, but the hourly table is still
    // written with its sun and Moon columns.
    if (planner.TargetCount() > 0) {
        out << '\n';
        WriteTargetsTable(out, planner);
    }
    for (std::size_t t = 0; t < planner.TargetCount(); ++t) {
        out << '\n';
        WriteTarget(out, plan, planner.PlanTarget(t));
    }
    out << '\n';
    WriteHourlyTable(out, planner);
}

}  // namespace orrivane::night
