#include "cli/notes.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string_view>

#include "app/run/read_inputs.hpp"
#include "cli/calendar_text.hpp"
#include "night/instant_text.hpp"
#include "night/longitude_zone_conflict.hpp"
#include "numeric/fixed_point_text.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/plain_number_form.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/time_units.hpp"
#include "numeric/trimmed_text.hpp"
#include "sun/twilight.hpp"

namespace orrivane {

namespace {

constexpr std::array kNumericInputs{kLongitudeField, kLatitudeField,        kTimeZoneField,    kDateField,
                                    kTimeField,      kRightAscensionField,  kDeclinationField, kAboveEpochField,
                                    kNewEpochField,  kTwilightAltitudeField};

constexpr const char* kDegreeSign = "\u00B0";

// The blanks around a typed text that a note quoting it leaves out.
constexpr std::string_view kTextBlanks = " \t";

// The true zenith angle, degrees, past which the target is below the horizon.
constexpr double kHorizonZenithDeg = 90;
// The true zenith angle, degrees, past which (within about 3 degrees of the
// horizon) the refraction term and the air-mass polynomial leave the range
// they were fitted for.
constexpr double kNearHorizonZenithDeg = 87;
// Decimals of the true zenith angle in the horizon notes ("97.3").
constexpr int kZenithAngleDecimals = 1;

// The pieces one after another, in a text made once at its full length.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces) length += piece.size();
    std::string text(length, '\0');
    char* next = text.data();
    for (const std::string_view piece : pieces) next = std::copy(piece.begin(), piece.end(), next);
    return text;
}

// Whether a blank input needs no note: a blank date is the usual way to
// leave the date and time to the clock, and a time the clock replaces is
// not read at all.  The note on the clock's instant says what was taken.
bool BlankNeedsNoNote(int field, bool dateReadsClock) {
    return field == kDateField || (field == kTimeField && dateReadsClock);
}

// What a number read from a text was read as: its plain text, or words for
// a number too large for a double ("1e400x"), which the run refuses.
std::string ReadValueText(double value) {
    return std::isfinite(value) ? PlainNumberText(value) : "a number too large to compute with";
}

// The note for an input whose text is not wholly its leading number: a text
// read in part, one with no number, or a blank one, each read as a number.
// A time that a date of 0 replaces by the clock's is said to be unused.
void AddInputNote(const FieldTexts& typed, int field, bool dateReadsClock, std::vector<Note>& notes) {
    const std::string& text = typed[field];
    const LeadingNumberSplit split = SplitLeadingNumber(text);
    const std::string caption = std::string(FieldCaption(field)) + " " + QuotedText(text);
    if (!split.read.empty()) {
        notes.push_back({field, caption + " was read as " + ReadValueText(LeadingNumberValue(text)) + " (" +
                                    QuotedText(split.unread) + " ignored)"});
    } else if (split.unread.empty()) {
        if (!BlankNeedsNoNote(field, dateReadsClock)) notes.push_back({field, caption + " is blank and was read as 0"});
    } else if (field == kTimeField && dateReadsClock) {
        notes.push_back({field, caption + " holds no number and was not used: the date 0 took the clock's time"});
    } else {
        notes.push_back({field, caption + " holds no number and was read as 0"});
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

// Dusk and dawn as the notes name them, with their searches.  A search
// that finds no crossing closes in on its span's end when the sun stays on
// one side of the twilight altitude (above for dusk, below for dawn), and
// on its start when it stays on the other.
struct TwilightEvent {
    std::string_view name;
    int field;
    bool aboveClosesOnEnd;
    TwilightCrossing Observation::*crossing;  // whether the search found a crossing
    TwilightSpan (*span)();
};
constexpr TwilightEvent kDusk{"dusk", kDuskField, true, &Observation::duskCrossing, &DuskSpan};
constexpr TwilightEvent kDawn{"dawn", kDawnField, false, &Observation::dawnCrossing, &DawnSpan};

// The twilight altitude as the window notes write it, the plain number text
// of its value: the typed text itself where it is already in that form, as
// typed altitudes mostly are ("-18").
std::string AltitudeText(const std::string& typed, double altitude) {
    return IsPlainNumberFormOfItsValue(typed) ? typed : PlainNumberText(altitude);
}

// The note on a twilight search that found no crossing: the sun stood on
// one side of the altitude all through the span, and the result lies at the
// end the search closed in on.  typedAltitude is the twilight altitude's
// typed text.
void AddWindowNote(const Observation& o, const std::string& typedAltitude, const TwilightEvent& event,
                   std::vector<Note>& notes) {
    const TwilightCrossing crossing = o.*event.crossing;
    if (crossing == TwilightCrossing::kFound) return;
    const TwilightSpan span = event.span();
    const bool closesOnEnd = crossing == TwilightCrossing::kNoneToEnd;
    const bool above = closesOnEnd == event.aboveClosesOnEnd;
    const std::string_view side = above ? "above" : "below";
    const std::string level = AltitudeText(typedAltitude, o.twilightAltitude);
    const std::string from = HourOfDay(span.startHours);
    const std::string to = HourOfDay(span.endHours);
    notes.push_back({event.field, closesOnEnd ? Joined({"the sun stays ", side, " ", level, kDegreeSign, " from ", from,
                                                        " to ", to, " local: no ", event.name,
                                                        " in the window (the time shown is the window's end)"})
                                              : Joined({"the sun is already ", side, " ", level, kDegreeSign, " at ",
                                                        from, " local and stays so to ", to, ": no ", event.name,
                                                        " in the window (the time shown is the window's start)"})});
}

// Notes on the target's height: below the horizon, or too near it for the formulas.
void AddHorizonNotes(const Observation& o, std::vector<Note>& notes) {
    const double zenithDeg = std::acos(std::clamp(o.cosZenith, -1.0, 1.0)) * 180 / std::numbers::pi;
    if (zenithDeg <= kNearHorizonZenithDeg) return;
    const std::string angle = FixedPointText(zenithDeg, kZenithAngleDecimals);
    if (zenithDeg > kHorizonZenithDeg) {
        notes.push_back(
            {kAirMassField, Joined({"the target is below the horizon (true zenith angle ", angle, kDegreeSign,
                                    "): the air mass is negative by the secant formula and means nothing"})});
    } else {
        const std::string band = PlainNumberText(kHorizonZenithDeg - kNearHorizonZenithDeg);
        notes.push_back(
            {kZenithAngleField, Joined({"the target is within ", band, kDegreeSign,
                                        " of the horizon (true zenith angle ", angle, kDegreeSign,
                                        "): the refraction and air-mass formulas are outside their range, so the "
                                        "zenith angle and air mass are unreliable"})});
    }
}

// The note on a longitude and a time zone that fight as a sign typed the
// wrong way round would make them, naming both fields as the run read them.
void AddLongitudeZoneNote(const FieldTexts& fields, const Observation& o, std::vector<Note>& notes) {
    const std::optional<double> gap = night::LongitudeZoneConflictHours(o.longitude, o.zone);
    if (!gap) return;
    const std::string meanSolar = "UTC" + night::OffsetText(night::MeanSolarOffsetEastS(o.longitude));
    const std::string zone = "UTC" + night::OffsetText(-static_cast<std::int64_t>(o.zone) * kWholeSecondsPerHour);
    notes.push_back({kTimeZoneField, Joined({FieldCaption(kLongitudeField), " ", fields[kLongitudeField], " and ",
                                             FieldCaption(kTimeZoneField), " ", fields[kTimeZoneField], " are ",
                                             FixedPointText(*gap, 1), " h apart, the site's mean solar time being ",
                                             meanSolar, " and the zone's ", zone,
                                             ": both count positive to the west (a longitude of -13 is 13 degrees "
                                             "east, a zone of 1 is UTC-01:00), and the other sign of either would "
                                             "bring them within an hour"})});
}

// The note on a typed date whose month or day runs past its end, saying
// the date the run counted ("2025.1315 was read as 2026-01-15"); fields
// are the texts after the run.
void AddCountedDateNote(const FieldTexts& typed, const FieldTexts& fields, std::vector<Note>& notes) {
    const CalendarDate parts = PackedDateParts(UnpackDms(LeadingNumberValue(fields[kDateField])));
    const std::optional<CalendarDate> counted = CountedDate(parts);
    if (!counted || *counted == parts) return;
    notes.push_back(
        {kDateField, Joined({TrimmedText(typed[kDateField], kTextBlanks), " was read as ", IsoDateText(*counted)})});
}

}  // namespace

std::vector<Note> RunNotes(const FieldTexts& typed, bool dateReadsClock, const RunOutcome& outcome,
                           std::vector<Note> earlier) {
    std::vector<Note> notes = std::move(earlier);
    for (int field : kNumericInputs) {
        if (!IsWhollyLeadingNumber(typed[field])) AddInputNote(typed, field, dateReadsClock, notes);
    }
    if (!outcome.Refused()) {
        const Observation& o = outcome.observation;
        if (dateReadsClock) notes.push_back(ClockInstantNote(outcome.fields, o.zone));
        AddCountedDateNote(typed, outcome.fields, notes);
        AddLongitudeZoneNote(outcome.fields, o, notes);
        AddHorizonNotes(o, notes);
        AddWindowNote(o, typed[kTwilightAltitudeField], kDusk, notes);
        AddWindowNote(o, typed[kTwilightAltitudeField], kDawn, notes);
    }
    // Mostly they are made in field order already, and sorting them would
    // take a buffer.
    const auto byField = [](const Note& a, const Note& b) { return a.field < b.field; };
    if (!std::is_sorted(notes.begin(), notes.end(), byField)) std::stable_sort(notes.begin(), notes.end(), byField);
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
