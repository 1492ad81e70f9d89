#include "app/run/calculate.hpp"

#include <string>
#include <utility>

#include "app/run/observation.hpp"
#include "app/run/read_inputs.hpp"
#include "app/run/run_refused.hpp"
#include "coords/galactic_coords.hpp"
#include "coords/horizontal_coords.hpp"
#include "coords/precession.hpp"
#include "numeric/int16.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/time_units.hpp"
#include "sun/sun_position.hpp"
#include "sun/twilight.hpp"
#include "time/heliocentric_correction.hpp"
#include "time/julian_date.hpp"
#include "time/sidereal_time.hpp"

namespace orrivane {

namespace {

constexpr double kConstellationEpoch = 1875.0;
constexpr double kGalacticEpoch = 2000.0;

// Runs a Julian Date step for the date's year.  A 16-bit step of the
// calendar overflows only for a year beyond its reach, so the refusal names
// the date field and the year, not the step.
template <typename Step>
void ForYear(std::int16_t year, Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const Int16Overflow&) {
        throw RunRefused(std::string(FieldCaption(kDateField)) + ": the year " + std::to_string(year) +
                         " is beyond the years the Julian Date can count (up to February " +
                         std::to_string(kLastJulianDateYear) + ")");
    }
}

// The Julian Dates and the epoch of the date.
void JulianDateStage(FieldTexts& f, Observation& o) {
    ForYear(o.year, [&] {
        std::int16_t firstDay = 1;
        o.jdJan1 = JulianDateValue(o.year, 1, firstDay, 0, 0, 0.0f);
        JulianDate(o.year, o.month, o.day, o.utHour, o.minute, o.second, o.jd);
    });
    f[kJulianDateField] = ForField(kJulianDateField, [&] { return JulianDateFieldText(o.jd); });
    if (o.newEpochFromDate) {
        ForField(kNewEpochField, [&] {
            o.newEpoch = EpochOfDate(o.jd, o.jdJan1, o.year);
            f[kNewEpochField] = NewEpochFieldText(o.newEpoch);
        });
    }
}

// The target at the new epoch, or the typed texts when the epochs agree.
void PrecessionStage(FieldTexts& f, Observation& o) {
    if (o.aboveEpoch != o.newEpoch) {
        const RaDec moved =
            ForField(kNewEpochField, [&] { return Precess(o.aboveEpoch, o.raRad, o.decRad, o.newEpoch); });
        o.raNewRad = moved.raRad;
        o.decNewRad = moved.decRad;
        f[kNewRightAscensionField] =
            ForField(kNewRightAscensionField, [&] { return PrecessedRaFieldText(o.raNewRad); });
        f[kNewDeclinationField] = ForField(kNewDeclinationField, [&] { return PrecessedDecFieldText(o.decNewRad); });
    } else {
        o.raNewRad = o.raRad;
        o.decNewRad = o.decRad;
        f[kNewRightAscensionField] = f[kRightAscensionField];
        f[kNewDeclinationField] = f[kDeclinationField];
    }
}

// Heliocentric correction, sidereal time, hour angle, air mass, zenith
// angle and azimuth, all at the new epoch.
void ObserverStages(FieldTexts& f, Observation& o) {
    f[kHeliocentricCorrectionField] = ForField(kHeliocentricCorrectionField, [&] {
        return HeliocentricCorrectionFieldText(HeliocentricCorrection(o.jd, o.jdJan1, o.raNewRad, o.decNewRad));
    });
    f[kSiderealTimeField] = ForField(kSiderealTimeField, [&] {
        o.lstHours = static_cast<double>(LocalSiderealTime(o.jd, o.longitude));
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

// The constellation at 1875.0 and the galactic coordinates at 2000.0,
// both from the typed coordinates.
void SkyStages(FieldTexts& f, const Observation& o, const BoundaryTable& boundaries) {
    const RaDec at1875 =
        ForField(kAboveEpochField, [&] { return Precess(o.aboveEpoch, o.raRad, o.decRad, kConstellationEpoch); });
    const double raHours = at1875.raRad * kRunDegreesPerRadian / kDegreesPerHour;
    const double decDegrees = at1875.decRad * kRunDegreesPerRadian;
    f[kConstellationField] = boundaries.loaded ? FindConstellation(boundaries, raHours, decDegrees) : std::string();

    const RaDec at2000 =
        ForField(kAboveEpochField, [&] { return Precess(o.aboveEpoch, o.raRad, o.decRad, kGalacticEpoch); });
    const GalacticPosition galactic = GalacticCoords(at2000.raRad, at2000.decRad);
    f[kGalacticLongitudeField] =
        ForField(kGalacticLongitudeField, [&] { return GalacticLongitudeFieldText(galactic.longitudeRad); });
    f[kGalacticLatitudeField] =
        ForField(kGalacticLatitudeField, [&] { return GalacticLatitudeFieldText(galactic.latitudeRad); });
}

// The sun at the observation instant, local midnight, and dusk and dawn
// around that midnight.
void SunStages(FieldTexts& f, Observation& o) {
    f[kSunRightAscensionField] = ForField(kSunRightAscensionField, [&] {
        o.sunRa = SunRightAscension(o.jd);
        return SunPositionFieldText(o.sunRa);
    });
    f[kSunDeclinationField] = ForField(kSunDeclinationField, [&] {
        o.sunDec = SunDeclination(o.jd);
        return SunPositionFieldText(o.sunDec);
    });
    ForYear(o.year, [&] { o.jdMidnight = JulianDateValue(o.year, o.month, o.day, o.zone, 0, 0.0f); });
    f[kDuskField] = ForField(kDuskField, [&] {
        const TwilightTimes times =
            DuskAndDawnTimes(o.longitude, o.latitude, o.twilightAltitude, o.jdMidnight, o.sunRa, o.sunDec);
        o.duskTime = times.dusk.time;
        o.dawnTime = times.dawn.time;
        o.duskCrossing = times.dusk.crossing;
        o.dawnCrossing = times.dawn.crossing;
        return TwilightFieldText(o.duskTime);
    });
    f[kDawnField] = ForField(kDawnField, [&] { return TwilightFieldText(o.dawnTime); });
}

}  // namespace

// The stages write into the outcome's texts and values in place; a refusal
// puts the texts handed in back.
RunOutcome Calculate(const FieldTexts& fields, const Clock& clock, const BoundaryTable& boundaries) {
    RunOutcome outcome{fields, {}, {}};
    FieldTexts& f = outcome.fields;
    Observation& o = outcome.observation;
    try {
        o = ReadInputs(f, clock);
        JulianDateStage(f, o);
        PrecessionStage(f, o);
        ObserverStages(f, o);
        SkyStages(f, o, boundaries);
        SunStages(f, o);
    } catch (const LegacyRefusal& e) {
        outcome = {fields, e.what(), {}};
    }
    return outcome;
}

}  // namespace orrivane
