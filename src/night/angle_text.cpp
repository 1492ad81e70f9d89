// Reading angles and times of day in the packed form or as sexagesimal parts.
#include "night/angle_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "numeric/decimal_digits.hpp"
#include "numeric/int16.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/quoted_text.hpp"
#include "numeric/trimmed_text.hpp"

namespace orrivane::night {

namespace {

constexpr std::string_view kSpacing = " \t";
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::size_t kMostParts = 3;  // units, minutes, seconds
constexpr double kPartsPerUnit = 60.0;

// A unit mark and the part it closes: 0 the whole units, 1 minutes, 2 seconds.
struct UnitMark {
    std::string_view text;
    std::size_t part;
};

constexpr std::array<UnitMark, 3> kHourMarks{{{"h", 0}, {"m", 1}, {"s", 2}}};
constexpr std::array<UnitMark, 8> kDegreeMarks{
    {{"d", 0}, {"\u00B0", 0}, {"m", 1}, {"\u2032", 1}, {"'", 1}, {"s", 2}, {"\u2033", 2}, {"\"", 2}}};

// How the parts of a sexagesimal text are set apart.
enum class Separation { kUnknown, kColons, kBlankRuns, kUnitMarks };

// The sign a trailing hemisphere letter gives: +1 for N or W, -1 for S or
// E, 0 when the text does not end in one of the kind's two letters.
int HemisphereSign(std::string_view text, AngleKind kind) {
    if (text.empty()) return 0;
    const char last = text.back();
    if (kind == AngleKind::kLatitude) return last == 'N' ? 1 : (last == 'S' ? -1 : 0);
    if (kind == AngleKind::kLongitude) return last == 'W' ? 1 : (last == 'E' ? -1 : 0);
    return 0;
}

// The part a unit mark at the front of text closes, and its length; none
// when no mark of the kind stands there.
std::optional<UnitMark> MarkAt(std::string_view text, AngleKind kind) {
    const auto find = [&](const auto& marks) -> std::optional<UnitMark> {
        for (const UnitMark& mark : marks) {
            if (text.starts_with(mark.text)) return mark;
        }
        return std::nullopt;
    };
    return kind == AngleKind::kHours ? find(kHourMarks) : find(kDegreeMarks);
}

// Reads a part at the front of text: digits, then a point and more digits
// when a fraction is allowed.  Moves text past it; none when it holds no
// such number.
std::optional<double> ReadPart(std::string_view& text, bool& hasFraction) {
    std::size_t length = DigitsEnd(text, 0);
    if (length == 0) return std::nullopt;
    hasFraction = length < text.size() && text[length] == '.';
    if (hasFraction) length = DigitsEnd(text, length + 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + length, value);
    if (error != std::errc() || end != text.data() + length) return std::nullopt;
    text.remove_prefix(length);
    return value;
}

// The magnitude of sexagesimal parts without a sign (units, minutes,
// seconds), in decimal units; kNoForm or kSixtyOrMore when they are not.
AngleReading SexagesimalMagnitude(std::string_view text, AngleKind kind) {
    std::array<double, kMostParts> parts{};
    std::size_t count = 0;
    bool fractionSeen = false;
    bool lastMarked = false;
    Separation separation = Separation::kUnknown;
    const auto keep = [&](Separation seen) {
        if (separation == Separation::kUnknown) separation = seen;
        return separation == seen;
    };
    const AngleReading noForm{0.0, AngleFault::kNoForm};
    do {
        if (count == kMostParts || fractionSeen) return noForm;
        bool hasFraction = false;
        const std::optional<double> part = ReadPart(text, hasFraction);
        if (!part) return noForm;
        parts[count++] = *part;
        fractionSeen = hasFraction;
        lastMarked = false;
        if (text.empty()) break;
        if (const std::optional<UnitMark> mark = MarkAt(text, kind)) {
            if (!keep(Separation::kUnitMarks) || mark->part != count - 1) return noForm;
            text.remove_prefix(mark->text.size());
            text.remove_prefix(std::min(text.find_first_not_of(kSpacing), text.size()));
            lastMarked = true;
        } else if (text.front() == ':') {
            if (!keep(Separation::kColons)) return noForm;
            text.remove_prefix(1);
            if (text.empty()) return noForm;
        } else if (kSpacing.find(text.front()) != std::string_view::npos) {
            if (!keep(Separation::kBlankRuns)) return noForm;
            text.remove_prefix(text.find_first_not_of(kSpacing));
        } else {
            return noForm;
        }
    } while (!text.empty());
    // One part alone is sexagesimal only by its unit mark, and then whole:
    // "5.5h" could be meant as packed.
    if (count == 1 && (!lastMarked || fractionSeen)) return noForm;
    for (std::size_t i = 1; i < count; ++i) {
        if (parts[i] >= kPartsPerUnit) return {0.0, AngleFault::kSixtyOrMore};
    }
    return {parts[0] + parts[1] / kPartsPerUnit + parts[2] / (kPartsPerUnit * kPartsPerUnit), AngleFault::kNone};
}

// The magnitude of a text without its sign: packed when it is wholly one
// number with no blank inside, else sexagesimal.
AngleReading Magnitude(std::string_view text, AngleKind kind) {
    if (text.find_first_of(kSpacing) == std::string_view::npos && IsWhollyLeadingNumber(text)) {
        const std::optional<double> value = LeadingPackedValue(text);
        return value ? AngleReading{*value, AngleFault::kNone} : AngleReading{0.0, AngleFault::kTooLarge};
    }
    return SexagesimalMagnitude(text, kind);
}

// The forms an input of the kind takes, with examples.
std::string FormsText(AngleKind kind) {
    if (kind == AngleKind::kHours) {
        return "packed H.MMSS (5.3517), or hours, minutes and seconds as 05:35:17.3, 5 35 17 or 5h35m17s";
    }
    std::string forms =
        "packed D.MMSS (-5.2328), or degrees, minutes and seconds as -05:23:28, -5 23 28, -5d23m28s or "
        "\u22125\u00B023\u203228\u2033";
    if (kind == AngleKind::kLatitude) forms += ", with N or S after it in place of a sign";
    if (kind == AngleKind::kLongitude) forms += ", with W or E after it in place of a sign (west is positive)";
    return forms;
}

}  // namespace

std::optional<double> LeadingPackedValue(std::string_view text) {
    const double packed = LeadingNumberValue(text);
    if (!std::isfinite(packed)) return std::nullopt;
    try {
        return UnpackDmsValue(packed);
    } catch (const Int16Overflow&) {
        return std::nullopt;
    }
}

AngleReading ReadAngleText(std::string_view text, AngleKind kind) {
    text = TrimmedText(text, kSpacing);
    const int hemisphere = HemisphereSign(text, kind);
    if (hemisphere != 0) text = TrimmedText(text.substr(0, text.size() - 1), kSpacing);
    int sign = 0;  // none typed
    if (text.starts_with('+') || text.starts_with('-')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    } else if (text.starts_with(kMinusSign)) {
        sign = -1;
        text.remove_prefix(kMinusSign.size());
    }
    if (text.empty() || !(IsDecimalDigit(text.front()) || text.front() == '.')) return {0.0, AngleFault::kNoForm};
    if (sign != 0 && hemisphere != 0) return {0.0, AngleFault::kSignAndHemisphere};
    AngleReading reading = Magnitude(text, kind);
    if (reading.fault == AngleFault::kNone) reading.value *= hemisphere != 0 ? hemisphere : (sign != 0 ? sign : 1);
    return reading;
}

std::string AngleFaultReason(std::string_view text, AngleFault fault, AngleKind kind, std::string_view what) {
    const std::string quoted = QuotedText(text);
    switch (fault) {
        case AngleFault::kSixtyOrMore:
            return quoted + ": its minutes and seconds must be under 60";
        case AngleFault::kTooLarge:
            return quoted + " is too large";
        case AngleFault::kSignAndHemisphere:
            return quoted + " has both a sign and a hemisphere letter: give one of them";
        case AngleFault::kNoForm:
        case AngleFault::kNone:
            break;
    }
    return quoted + " is not a " + std::string(what) + ": it takes " + FormsText(kind);
}

}  // namespace orrivane::night
