#include "cli/notes.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <numbers>

#include "cli/calendar_text.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/time_units.hpp"
#include "sun/twilight.hpp"

namespace orrivane {

namespace {

constexpr std::array kNumericInputs{kLongitudeField, kLatitudeField,        kTimeZoneField,    kDateField,
                                    kTimeField,      kRightAscensionField,  kDeclinationField, kAboveEpochField,
                                    kNewEpochField,  kTwilightAltitudeField};

constexpr const char* kDegreeSign = "\u00B0";

// Degrees with one decimal, whatever the process's locale ("97.3").
std::string OneDecimal(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
    return std::string(buffer.data(), result.ptr);
}

// A note for an input whose text is not wholly its leading number.
void AddInputNote(const FieldTexts& typed, int field, std::vector<Note>& notes) {
    const std::string& text = typed[field];
    const LeadingNumberSplit split = SplitLeadingNumber(text);
    if (split.unread.empty()) return;
    const std::string caption(FieldCaption(field));
    const std::string value = PlainNumberText(LeadingNumberValue(text));
    if (split.read.empty()) {
        notes.push_back({field, caption + " " + QuotedText(text) + " holds no number and was read as " + value});
    } else {
        notes.push_back({field, caption + " " + QuotedText(text) + " was read as " + value + " (" +
                                    QuotedText(split.unread) + " ignored)"});
    }
}

// The note on a date of 0: the clock's local date and time written into the
// date and time fields, and the instant they stand for at the site.
Note ClockInstantNote(const FieldTexts& fields, std::int16_t zone) {
    using namespace std::chrono;
    const DmsParts date = UnpackDms(LeadingNumberValue(fields[kDateField]));
    const DmsParts time = UnpackDms(LeadingNumberValue(fields[kTimeField]));
    const sys_days day = year_month_day(year(date.whole * date.sign), month(static_cast<unsigned>(date.minutes)),
                                        std::chrono::day(static_cast<unsigned>(std::lround(date.seconds))));
    const sys_seconds local = day + hours(time.whole) + minutes(time.minutes) + seconds(std::lround(time.seconds));
    return {kDateField, "the date 0 read the clock: " + InstantText(local) +
                            " was taken as local time at the site (time zone " + std::to_string(zone) +
                            "), the instant " + InstantText(local + hours(zone)) + " UT"};
}

// Local clock hours of a window end as a time of day ("16h", "1h").
std::string HourOfDay(double hours) { return std::to_string(std::lround(std::fmod(hours, kHoursPerDay))) + "h"; }

// Dusk and dawn as the notes name them.  A search closes in on its
// window's end when the sun stays on one side of the twilight altitude
// (above for dusk, below for dawn), and on its start when it stays on the
// other.
struct TwilightEvent {
    const char* name;
    int field;
    bool aboveClosesOnEnd;
};
constexpr TwilightEvent kDusk{"dusk", kDuskField, true};
constexpr TwilightEvent kDawn{"dawn", kDawnField, false};

// The note on a twilight search whose window holds no crossing.
void AddWindowNote(const TwilightWindow& window, const TwilightEvent& event, double altitude,
                   std::vector<Note>& notes) {
    if (window.aboveAtStart != window.aboveAtEnd) return;
    const std::string side = window.aboveAtStart ? "above" : "below";
    const std::string level = PlainNumberText(altitude) + kDegreeSign;
    const std::string from = HourOfDay(window.startHours);
    const std::string to = HourOfDay(window.endHours);
    const bool closesOnEnd = window.aboveAtStart == event.aboveClosesOnEnd;
    const std::string where =
        closesOnEnd ? "the sun stays " + side + " " + level + " from " + from + " to " + to + " local"
                    : "the sun is already " + side + " " + level + " at " + from + " local and stays so to " + to;
    notes.push_back({event.field, where + ": no " + event.name + " in the window (the time shown is the window's " +
                                      (closesOnEnd ? "end" : "start") + ")"});
}

// Notes on the target's height: below the horizon, or too near it for the formulas.
void AddHorizonNotes(const Observation& o, std::vector<Note>& notes) {
    const double zenithDeg = std::acos(std::clamp(o.cosZenith, -1.0, 1.0)) * 180 / std::numbers::pi;
    const std::string angle = "(true zenith angle " + OneDecimal(zenithDeg) + kDegreeSign + ")";
    if (zenithDeg > kHorizonZenithDeg) {
        notes.push_back({kAirMassField, "the target is below the horizon " + angle +
                                            ": the air mass is negative by the secant formula and means nothing"});
    } else if (zenithDeg > kNearHorizonZenithDeg) {
        const std::string band = PlainNumberText(kHorizonZenithDeg - kNearHorizonZenithDeg) + kDegreeSign;
        notes.push_back(
            {kZenithAngleField, "the target is within " + band + " of the horizon " + angle +
                                    ": the refraction and air-mass formulas are outside their range, so the "
                                    "zenith angle and air mass are unreliable"});
    }
}

}  // namespace

std::vector<Note> RunNotes(const FieldTexts& typed, const RunOutcome& outcome, std::vector<Note> earlier) {
    std::vector<Note> notes = std::move(earlier);
    for (int field : kNumericInputs) AddInputNote(typed, field, notes);
    if (!outcome.Refused()) {
        const Observation& o = outcome.observation;
        if (LeadingNumberValue(typed[kDateField]) == 0) notes.push_back(ClockInstantNote(outcome.fields, o.zone));
        AddHorizonNotes(o, notes);
        AddWindowNote(DuskWindow(o.longitude, o.latitude, o.twilightAltitude, o.jdMidnight, o.sunRa, o.sunDec), kDusk,
                      o.twilightAltitude, notes);
        AddWindowNote(DawnWindow(o.longitude, o.latitude, o.twilightAltitude, o.jdMidnight, o.sunRa, o.sunDec), kDawn,
                      o.twilightAltitude, notes);
    }
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) { return a.field < b.field; });
    return notes;
}

Note ClockDateNote(const std::string& dateText) {
    return {kDateField, "no date was given with the time: the date is the clock's, " + dateText};
}

std::string JoinedNotes(const std::vector<Note>& notes) {
    std::string joined;
    for (const Note& note : notes) {
        if (!joined.empty()) joined += "; ";
        joined += note.text;
    }
    return joined;
}

}  // namespace orrivane
