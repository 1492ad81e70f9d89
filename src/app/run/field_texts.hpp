// The texts of the main window's fields, as the calculation run reads and
// writes them: Text1 to Text27, numbered as the controls are.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orrivane {

inline constexpr int kFieldCount = 27;

// Field numbers of the main window, by what each field holds.
enum Field : int {
    kLocationField = 1,
    kLongitudeField = 2,
    kLatitudeField = 3,
    kTimeZoneField = 4,
    kDateField = 5,
    kTimeField = 6,
    kRightAscensionField = 7,
    kDeclinationField = 8,
    kAboveEpochField = 9,
    kNewEpochField = 10,
    kNewRightAscensionField = 11,
    kNewDeclinationField = 12,
    kJulianDateField = 13,
    kHeliocentricCorrectionField = 14,
    kSiderealTimeField = 15,
    kAzimuthField = 16,
    kZenithAngleField = 17,
    kAirMassField = 18,
    kHourAngleField = 19,
    kConstellationField = 20,
    kGalacticLongitudeField = 21,
    kGalacticLatitudeField = 22,
    kSunRightAscensionField = 23,
    kSunDeclinationField = 24,
    kDuskField = 25,
    kDawnField = 26,
    kTwilightAltitudeField = 27,
};

// Text1 to Text27, indexed from 1 like the controls.
class FieldTexts {
public:
    std::string& operator[](int field) { return texts_.at(static_cast<std::size_t>(field - 1)); }
    const std::string& operator[](int field) const { return texts_.at(static_cast<std::size_t>(field - 1)); }
    bool operator==(const FieldTexts&) const = default;

private:
    std::array<std::string, kFieldCount> texts_;
};

// The texts the main window shows before any run.
FieldTexts DefaultFieldTexts();

// The caption label beside a field ("TIME ZONE (PST=8)", "Air Mass").
std::string_view FieldCaption(int field);

// The unit label beside a field ("D.MS", "H.MS"; empty where there is none).
std::string_view FieldUnit(int field);

// The control name of a field: "Text1" to "Text27".
std::string FieldName(int field);

}  // namespace orrivane
