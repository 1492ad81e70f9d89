// What the night planner is asked: the site, its zone, the observation
// instant, the targets and the planning options.  Site, date, time, target
// and twilight are the texts of the main window's fields (packed notation,
// read by the leading-number rule); the planner's own options are numbers.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orrivane::night {

// One target, as typed: packed right ascension (H.MMSS) and declination
// (D.MMSS), mean equator and equinox of the Julian epoch `epoch` (years).
struct TargetText {
    std::string name;
    std::string ra;     // packed hours
    std::string dec;    // packed degrees
    std::string epoch;  // Julian epoch, years (e.g. "2000")
};

inline constexpr double kDefaultStepMinutes = 10.0;
inline constexpr double kDefaultMinAltitudeDeg = 30.0;

struct NightRequest {
    std::string siteName;               // shown in the output only
    std::string longitude;              // packed degrees, positive west
    std::string latitude;               // packed degrees, positive north
    std::string zone;                   // hours, positive west, not rounded (5.5 works); unused with tzName
    std::optional<std::string> tzName;  // IANA zone name ("Europe/Madrid"); replaces zone
    std::string date;                   // packed YYYY.MMDD, local; 0 reads the clock
    std::string time;                   // packed H.MMSS, local time of the observation instant
    std::string twilight;               // sun altitude that defines twilight, degrees
    std::vector<TargetText> targets;
    double heightM = 0.0;                            // site height above sea level, metres
    double stepMinutes = kDefaultStepMinutes;        // sample step, 1 to 120 minutes
    double minAltitudeDeg = kDefaultMinAltitudeDeg;  // limit for dark_hours_above_limit, degrees
    // "MM-DD-YYYY HH:MM:SS" read as the site's local time when the date is 0;
    // without it a date of 0 takes the machine's clock as it reads (its date
    // and time of day in the machine's own zone) as the site's local time.
    std::optional<std::string> clock;
    // True when the targets come from a targets file: refusals then name
    // "targets" and the row instead of "ra", "dec" or "epoch".
    bool targetsFromFile = false;
    // True when the time was typed (not a default): with a date of 0 the
    // clock then gives only the date, and the typed time is kept.
    bool timeTyped = false;
};

// Refusal of a request: `field` names the input at fault with the name of
// its command-line option without the dashes ("latitude", "tz", "step",
// "date", "height", "min-altitude", "clock", "ra", ...); the reason says
// why, and the message is "--field: reason", as the command line says it.
class NightInputError : public std::invalid_argument {
public:
    NightInputError(std::string field, std::string reason)
        : std::invalid_argument("--" + field + ": " + reason), field_(std::move(field)), reason_(std::move(reason)) {}
    const std::string& field() const noexcept { return field_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string field_;
    std::string reason_;
};

}  // namespace orrivane::night
