// The names by which the command line and batch files address the fields,
// and by which the night planner names a field it refuses.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/run/field_texts.hpp"

namespace orrivane {

// A friendly name of an input field, as option (--ra) and as batch column (ra).
struct FriendlyName {
    std::string_view name;
    int field;
};

inline constexpr std::array<FriendlyName, 11> kFriendlyNames{{
    {"location", kLocationField},
    {"longitude", kLongitudeField},
    {"latitude", kLatitudeField},
    {"zone", kTimeZoneField},
    {"date", kDateField},
    {"time", kTimeField},
    {"ra", kRightAscensionField},
    {"dec", kDeclinationField},
    {"epoch", kAboveEpochField},
    {"new-epoch", kNewEpochField},
    {"twilight", kTwilightAltitudeField},
}};

// The field a name stands for: a control name "Text1" to "Text27" or a
// friendly name; nothing for any other name.
std::optional<int> FieldByName(std::string_view name);

}  // namespace orrivane
