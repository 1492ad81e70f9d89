/*
 * Turns the planner's kind of input into the option that sets it, so that a refusal carrying only
 * the kind can be reported in the user's terms. RefusalMessage prints the result before the
 * reason, or cuts off its two leading dashes to name a value from a site row.
 */
#include "cli/night_input_option.hpp"

namespace orrivane {

std::string_view NightInputOption(night::NightInputKind input) {
    using Kind = night::NightInputKind;
    switch (input) {
        case Kind::kLongitude:
            return "--longitude";
        case Kind::kLatitude:
            return "--latitude";
        case Kind::kZone:
            return "--zone";
        case Kind::kTz:
            return "--tz";
        case Kind::kDate:
            return "--date";
        case Kind::kTime:
            return "--time";
        case Kind::kTwilight:
            return "--twilight";
        case Kind::kRa:
            return "--ra";
        case Kind::kDec:
            return "--dec";
        case Kind::kEpoch:
            return "--epoch";
        case Kind::kTargets:
            return "--targets";
        case Kind::kHeight:
            return "--height";
        case Kind::kStep:
            return "--step";
        case Kind::kMinAltitude:
            return "--min-altitude";
        case Kind::kClock:
            return "--clock";
        case Kind::kMoonSeparation:
            return "--moon-separation";
        case Kind::kObject:
            return "--object";
    }
    // Reached only by a value outside the cases above. With no default label, a compiler that
    // warns of unhandled enumerators can point out a newly added kind.
    return {};
}

}  // namespace orrivane
