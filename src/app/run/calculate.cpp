#include "app/run/calculate.hpp"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "app/run/observation.hpp"
#include "coords/galactic_coords.hpp"
#include "coords/horizontal_coords.hpp"
#include "coords/precession.hpp"
#include "numeric/int16.hpp"
#include "numeric/leading_number.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "sun/sun_position.hpp"
#include "sun/twilight.hpp"
#include "time/heliocentric_correction.hpp"
#include "time/julian_date.hpp"
#include "time/sidereal_time.hpp"

namespace orrivane {

namespace {

constexpr double kDegreesPerRadian = 57.295779513086;
constexpr double kDegreesPerHour = 15;
constexpr double kConstellationEpoch = 1875.0;
constexpr double kGalacticEpoch = 2000.0;

// A run refused with a message that already names its field.
class RunRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one step of the run on behalf of a field; any failure inside it
// refuses the run with the field's caption in front of the reason.
template <typename Step>
auto ForField(int field, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const RunRefused&) {
        throw;
    } catch (const std::exception& e) {
        throw RunRefused(std::string(FieldCaption(field)) + ": " + e.what());
    }
}

// The leading-number value of an input field; a text that reads as a number
// too large for a double refuses the run.
double InputValue(const FieldTexts& f, int field) {
    const double value = LeadingNumberValue(f[field]);
    if (!std::isfinite(value)) {
        throw RunRefused(std::string(FieldCaption(field)) + ": \"" + f[field] + "\" is too large to compute with");
    }
    return value;
}

// Reads a packed input, writes its plain number text back and returns its parts.
DmsParts NormalisePacked(FieldTexts& f, int field) {
    const double value = InputValue(f, field);
    const DmsParts parts = ForField(field, [&] { return UnpackDms(value); });
    f[field] = PlainNumberText(value);
    return parts;
}

// Reads a plain number input and writes its plain number text back.
double NormaliseNumber(FieldTexts& f, int field) {
    const double value = InputValue(f, field);
    f[field] = PlainNumberText(value);
    return value;
}

// Step 1, the site.
void ReadSite(FieldTexts& f, Observation& o) {
    o.longitude = NormalisePacked(f, kLongitudeField).decimal;
    o.latitude = NormalisePacked(f, kLatitudeField).decimal;
    const double zone = InputValue(f, kTimeZoneField);
    o.zone = ForField(kTimeZoneField, [&] { return RoundHalfEvenToInt16(zone, ""); });
    f[kTimeZoneField] = std::to_string(o.zone);
}

// The clock's "MM-DD-YYYY" as packed year.monthday text, "2024.0305".
std::string DateTextFromClock(const std::string& date) {
    return date.substr(6, 4) + "." + date.substr(0, 2) + date.substr(3, 2);
}

// The clock's "HH:MM:SS" as packed hours text, "21.0534".
std::string TimeTextFromClock(const std::string& time) {
    return time.substr(0, 2) + "." + time.substr(3, 2) + time.substr(6, 2);
}

// Step 2, the local date and time, from the fields or from the clock.
void ReadDateAndTime(FieldTexts& f, Observation& o, const Clock& clock, std::int16_t& hour) {
    if (InputValue(f, kDateField) == 0) {
        const ClockReading now = clock.Now();
        f[kDateField] = DateTextFromClock(now.date);
        f[kTimeField] = TimeTextFromClock(now.time);
    } else {
        NormaliseNumber(f, kDateField);
        NormaliseNumber(f, kTimeField);
    }

    const DmsParts date = ForField(kDateField, [&] { return UnpackDms(InputValue(f, kDateField)); });
    ForField(kDateField, [&] {
        o.year = CheckedInt16(static_cast<long long>(date.whole) * date.sign, "the year");
        o.month = date.minutes;
        o.day = RoundHalfEvenToInt16(date.seconds, "the day");
    });

    const DmsParts time = ForField(kTimeField, [&] { return UnpackDms(InputValue(f, kTimeField)); });
    hour = time.whole;
    o.minute = time.minutes;
    o.second = time.seconds;
}

// Gregorian leap years after 1582, Julian ones up to 1582 (-4 is a leap year).
bool IsLeapYear(std::int16_t year) {
    if (year > 1582) return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    return year % 4 == 0;
}

// Steps 3 and 4: local time to UT with one day of carry, then the month and
// year roll-over of the exact day values that pass a month's end.
void RollToUniversalTime(Observation& o, std::int16_t hour) {
    ForField(kTimeZoneField, [&] { o.utHour = CheckedInt16(static_cast<long long>(hour) + o.zone, "the UT hour"); });
    ForField(kDateField, [&] {
        constexpr int kHoursPerDay = 24;
        if (o.utHour > kHoursPerDay) {
            o.utHour = static_cast<std::int16_t>(o.utHour - kHoursPerDay);
            o.day = CheckedInt16(o.day + 1, "the day");
        }
        const auto monthIs = [&](std::initializer_list<int> months) {
            for (int m : months) {
                if (o.month == m) return true;
            }
            return false;
        };
        if (monthIs({1, 3, 5, 7, 8, 10}) && o.day == 32) {
            o.month = CheckedInt16(o.month + 1, "the month");
            o.day = 1;
        }
        if (monthIs({4, 6, 9, 11}) && o.day == 31) {
            o.month = CheckedInt16(o.month + 1, "the month");
            o.day = 1;
        }
        if (o.month == 12 && o.day == 32) {
            o.month = 1;
            o.day = 1;
            o.year = CheckedInt16(o.year + 1, "the year");
        }
        if (o.month == 2 && o.day == (IsLeapYear(o.year) ? 30 : 29)) {
            o.month = 3;
            o.day = 1;
        }
    });
}

// Steps 5 and 6, the target, the epochs and the twilight altitude.
void ReadTargetAndEpochs(FieldTexts& f, Observation& o) {
    o.raRad = NormalisePacked(f, kRightAscensionField).decimal * kDegreesPerHour / kDegreesPerRadian;
    o.decRad = NormalisePacked(f, kDeclinationField).decimal / kDegreesPerRadian;
    o.aboveEpoch = NormaliseNumber(f, kAboveEpochField);
    o.newEpoch = NormaliseNumber(f, kNewEpochField);
    o.newEpochFromDate = o.newEpoch == 0;
    o.twilightAltitude = InputValue(f, kTwilightAltitudeField);
}

// Stages 1 and 2: the Julian Dates and the epoch of the date.
void JulianDateStage(FieldTexts& f, Observation& o) {
    ForField(kJulianDateField, [&] {
        std::int16_t firstDay = 1;
        o.jdJan1 = JulianDateValue(o.year, 1, firstDay, 0, 0, 0.0f);
        JulianDate(o.year, o.month, o.day, o.utHour, o.minute, o.second, o.jd);
        f[kJulianDateField] = JulianDateFieldText(o.jd);
    });
    if (o.newEpochFromDate) {
        ForField(kNewEpochField, [&] {
            o.newEpoch = EpochOfDate(o.jd, o.jdJan1, o.year);
            f[kNewEpochField] = NewEpochFieldText(o.newEpoch);
        });
    }
}

// Stage 3: the target at the new epoch, or the typed texts when the epochs agree.
void PrecessionStage(FieldTexts& f, Observation& o) {
    if (o.aboveEpoch != o.newEpoch) {
        const RaDec moved = Precess(o.aboveEpoch, o.raRad, o.decRad, o.newEpoch);
        o.raNewRad = moved.raRad;
        o.decNewRad = moved.decRad;
        f[kNewRightAscensionField] = ForField(kNewRightAscensionField, [&] { return PrecessedRaFieldText(o.raNewRad); });
        f[kNewDeclinationField] = ForField(kNewDeclinationField, [&] { return PrecessedDecFieldText(o.decNewRad); });
    } else {
        o.raNewRad = o.raRad;
        o.decNewRad = o.decRad;
        f[kNewRightAscensionField] = f[kRightAscensionField];
        f[kNewDeclinationField] = f[kDeclinationField];
    }
}

// Stages 4 to 9: heliocentric correction, sidereal time, hour angle, air
// mass, zenith angle and azimuth, all at the new epoch.
void ObserverStages(FieldTexts& f, Observation& o) {
    f[kHeliocentricCorrectionField] = ForField(kHeliocentricCorrectionField, [&] {
        return HeliocentricCorrectionFieldText(HeliocentricCorrection(o.jd, o.jdJan1, o.raNewRad, o.decNewRad));
    });
    f[kSiderealTimeField] = ForField(kSiderealTimeField, [&] {
        o.lstHours = LocalSiderealTime(o.jd, o.longitude);
        return SiderealTimeFieldText(o.lstHours);
    });
    f[kHourAngleField] = ForField(kHourAngleField, [&] {
        o.hourAngleDeg = HourAngleDeg(o.lstHours, o.raNewRad);
        return HourAngleFieldText(o.hourAngleDeg);
    });
    f[kAirMassField] = ForField(kAirMassField, [&] {
        o.cosZenith = CosZenith(o.latitude, o.decNewRad, o.hourAngleDeg);
        return AirMassFieldText(AirMass(o.cosZenith));
    });
    f[kZenithAngleField] = ForField(kZenithAngleField, [&] {
        const ZenithAngles zenith = ZenithAngle(o.cosZenith);
        o.zenithRad = zenith.zenithRad;
        o.apparentZenithRad = zenith.apparentZenithRad;
        return ZenithAngleFieldText(o.apparentZenithRad);
    });
    f[kAzimuthField] = ForField(kAzimuthField, [&] {
        o.azimuthRad = Azimuth(o.latitude, o.decNewRad, o.zenithRad, o.hourAngleDeg);
        return AzimuthFieldText(o.azimuthRad);
    });
}

// Stages 10 and 11: the constellation at 1875.0 and the galactic
// coordinates at 2000.0, both from the typed coordinates.
void SkyStages(FieldTexts& f, const Observation& o, const BoundaryTable& boundaries) {
    const RaDec at1875 = Precess(o.aboveEpoch, o.raRad, o.decRad, kConstellationEpoch);
    const double raHours = at1875.raRad * kDegreesPerRadian / kDegreesPerHour;
    const double decDegrees = at1875.decRad * kDegreesPerRadian;
    f[kConstellationField] = boundaries.loaded ? FindConstellation(boundaries, raHours, decDegrees) : std::string();

    const RaDec at2000 = Precess(o.aboveEpoch, o.raRad, o.decRad, kGalacticEpoch);
    const GalacticPosition galactic = GalacticCoords(at2000.raRad, at2000.decRad);
    f[kGalacticLongitudeField] = ForField(kGalacticLongitudeField, [&] { return GalacticLongitudeFieldText(galactic.longitudeRad); });
    f[kGalacticLatitudeField] = ForField(kGalacticLatitudeField, [&] { return GalacticLatitudeFieldText(galactic.latitudeRad); });
}

// Stages 12 to 14: the sun at the observation instant, local midnight, and
// dusk and dawn around that midnight.
void SunStages(FieldTexts& f, Observation& o) {
    f[kSunRightAscensionField] = ForField(kSunRightAscensionField, [&] {
        o.sunRa = SunRightAscension(o.jd);
        return SunPositionFieldText(o.sunRa);
    });
    f[kSunDeclinationField] = ForField(kSunDeclinationField, [&] {
        o.sunDec = SunDeclination(o.jd);
        return SunPositionFieldText(o.sunDec);
    });
    ForField(kDuskField, [&] { o.jdMidnight = JulianDateValue(o.year, o.month, o.day, o.zone, 0, 0.0f); });
    f[kDuskField] = ForField(kDuskField, [&] {
        return TwilightFieldText(DuskTime(o.longitude, o.latitude, o.twilightAltitude, o.jdMidnight, o.sunRa, o.sunDec));
    });
    f[kDawnField] = ForField(kDawnField, [&] {
        return TwilightFieldText(DawnTime(o.longitude, o.latitude, o.twilightAltitude, o.jdMidnight, o.sunRa, o.sunDec));
    });
}

}  // namespace

RunOutcome Calculate(const FieldTexts& fields, const Clock& clock, const BoundaryTable& boundaries) {
    FieldTexts f = fields;
    Observation o;
    try {
        ReadSite(f, o);
        std::int16_t localHour = 0;
        ReadDateAndTime(f, o, clock, localHour);
        RollToUniversalTime(o, localHour);
        ReadTargetAndEpochs(f, o);
        JulianDateStage(f, o);
        PrecessionStage(f, o);
        ObserverStages(f, o);
        SkyStages(f, o, boundaries);
        SunStages(f, o);
    } catch (const std::exception& e) {
        return {fields, e.what()};
    }
    return {f, {}};
}

}  // namespace orrivane
