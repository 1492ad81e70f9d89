// What the night planner is asked: the site, its zone, the observation
// instant, the targets and the planning options.  Site, date, time, target
// and twilight are the texts of the main window's fields; the planner's own
// options are numbers.  An angle or a time of day is read packed (D.MMSS,
// H.MMSS) or sexagesimal ("05:35:17.3", "-5d23m28s"), the date packed
// (YYYY.MMDD), the zone, the twilight and an epoch as plain numbers; a text
// wholly of none of its forms is refused, naming the input.
#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "clock/clock.hpp"

namespace orrivane::night {

// One target, as typed: right ascension in hours and declination in
// degrees, each packed (H.MMSS, D.MMSS) or sexagesimal (05:35:17.3,
// -5:23:28), mean equator and equinox of the Julian epoch `epoch` (years).
// A name "Moon", "Mercury" ... "Neptune" (any case) plans that body as it
// moves, and its texts are unused.
struct TargetText {
    std::string name;
    std::string ra;     // hours, packed or sexagesimal
    std::string dec;    // degrees, packed or sexagesimal
    std::string epoch;  // Julian epoch, years (e.g. "2000")

    friend bool operator==(const TargetText&, const TargetText&) = default;
};

inline constexpr double kDefaultStepMinutes = 10.0;

// The most targets one night takes.  The planner keeps each target's name
// and its place in the sky, under a kilobyte, while the reports stream.
inline constexpr std::size_t kMaxTargets = 100000;
inline constexpr double kDefaultMinAltitudeDeg = 30.0;

struct NightRequest {
    std::string siteName;                 // shown in the output only
    std::string longitude;                // degrees, positive west (or a W/E after it), packed or sexagesimal
    std::string latitude;                 // degrees, positive north (or an N/S after it), packed or sexagesimal
    std::string zone;                     // hours, positive west, not rounded (5.5 works); unused with tzName
    std::optional<double> zoneHoursWest;  // a fixed zone chosen as a number, hours west; replaces zone
    std::optional<std::string> tzName;    // IANA zone name ("Europe/Madrid"); replaces zone and zoneHoursWest
    std::string date;                     // packed YYYY.MMDD, local; 0 or blank reads the clock
    std::string time;                     // local time of the observation instant, packed H.MMSS or sexagesimal
    std::string twilight;                 // sun altitude that defines twilight, degrees
    std::vector<TargetText> targets;
    double heightM = 0.0;                            // site height above sea level, metres
    double stepMinutes = kDefaultStepMinutes;        // sample step, 1 to 120 minutes
    double minAltitudeDeg = kDefaultMinAltitudeDeg;  // limit for dark_hours_above_limit, degrees
    // Moon-free dark hours also count the Moon up but at least this far
    // from the target (degrees, 0 to 180); at 0 only a Moon below the horizon counts.
    double moonSeparationDeg = 0.0;
    // "MM-DD-YYYY HH:MM:SS" read as the site's local clock when the date is
    // 0; without it a date of 0 plans the present instant.
    std::optional<std::string> clock;
    // The observation's local date and time at the site as numbers, when a
    // caller has them as such (a night chosen on a calendar): it replaces
    // date, time and clock, which are then not read.
    std::optional<ClockReading> localReading;
    // The present instant, seconds since 1970-01-01 00:00 UTC, from the
    // caller's clock.
    std::time_t presentInstant = 0;
    // Warnings of the caller's own (a targets file's), said with the plan's.
    std::vector<std::string> warnings;
    // True when the targets come from a targets file: refusals then name
    // the targets file and the row instead of the ra, dec or epoch.
    bool targetsFromFile = false;
    // True when the time was typed (not a default): with a date of 0 the
    // clock or the present instant then gives only the date, and the typed
    // time is kept.
    bool timeTyped = false;
};

// The planner's inputs, as a refusal names the one at fault.
enum class NightInputKind {
    kLongitude,
    kLatitude,
    kZone,  // the zone in hours west, text or number
    kTz,    // the IANA zone name
    kDate,
    kTime,
    kTwilight,
    kRa,
    kDec,
    kEpoch,
    kTargets,  // a targets file or one of its rows
    kHeight,
    kStep,
    kMinAltitude,
    kClock,           // the fixed clock reading of a date of 0
    kMoonSeparation,  // the Moon-free hours' separation
    kObject,          // a target named as the Moon or a planet
};

// Every kind, in the enum's order.
inline constexpr NightInputKind kNightInputKinds[] = {
    NightInputKind::kLongitude, NightInputKind::kLatitude,
    NightInputKind::kZone,      NightInputKind::kTz,
    NightInputKind::kDate,      NightInputKind::kTime,
    NightInputKind::kTwilight,  NightInputKind::kRa,
    NightInputKind::kDec,       NightInputKind::kEpoch,
    NightInputKind::kTargets,   NightInputKind::kHeight,
    NightInputKind::kStep,      NightInputKind::kMinAltitude,
    NightInputKind::kClock,     NightInputKind::kMoonSeparation,
    NightInputKind::kObject,
};

// Refusal of a request: the input at fault and the reason, which what()
// gives alone; each edge names the input in its own words.
class NightInputError : public std::invalid_argument {
public:
    NightInputError(NightInputKind input, const std::string& reason) : std::invalid_argument(reason), input_(input) {}
    NightInputKind input() const noexcept { return input_; }
    const char* reason() const noexcept { return what(); }

private:
    NightInputKind input_;
};

}  // namespace orrivane::night
