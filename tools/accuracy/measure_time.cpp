// Julian Date, local sidereal time and the heliocentric correction against
// their ERFA references.
#include <erfa.h>
#include <erfam.h>

#include "legacy_run.hpp"
#include "measured_result.hpp"
#include "numeric/leading_number.hpp"
#include "reference_places.hpp"
#include "reference_time.hpp"
#include "sample_text.hpp"
#include "time/heliocentric_correction.hpp"
#include "time/julian_date.hpp"
#include "time/sidereal_time.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

namespace {

constexpr const char* kAllInstants = "every instant, 1900-2100";

// Adds the errors of the Julian Date field and of the procedure's value
// against the sample's reference Julian Date `ut` (days).
void MeasureJulianDate(const GridSample& s, const TwoPartDate& ut, ErrorSeries& field, ErrorSeries& procedure) {
    // Joining the two parts into one double costs little here: near 2,450,000 days its steps are
    // about 4.7e-10 day, or 0.04 ms.
    const double reference = ut.Days();
    const double legacy = LegacyJulianDate(s.ut);
    // The field text is read back as a number, so this value carries the field's cut while legacy
    // does not. The two series then show how much of the error comes from the cut alone.
    const double shown = LeadingNumberValue(JulianDateFieldText(legacy));
    const auto where = [&] { return InstantText(s.ut); };
    AddError(field, (shown - reference) * ERFA_DAYSEC, YearOf(s.ut), where);
    AddError(procedure, (legacy - reference) * ERFA_DAYSEC, YearOf(s.ut), where);
}

}  // namespace

std::vector<MeasuredResult> MeasureTimeResults(const std::vector<GridSample>& grid) {
    MeasuredResult jdField{"jd-field", "Julian Date (field)", "eraCal2jd and the time of day", kAllInstants, "s", {},
                           {}};
    MeasuredResult jdValue{"jd-value",
                           "Julian Date (procedure, before the field's cut)",
                           "eraCal2jd and the time of day",
                           kAllInstants,
                           "s",
                           {},
                           {}};
    // This result and the next measure the same shown field against two references, so their
    // series differ by the equation of the equinoxes.
    MeasuredResult lstMean{
        "lst-mean", "Loc. Sidereal Time (field)", "local mean sidereal time from eraGmst06", kAllInstants, "s", {}, {}};
    MeasuredResult lstApparent{"lst-apparent",
                               "Loc. Sidereal Time (field)",
                               "local apparent sidereal time from eraGst06a",
                               kAllInstants,
                               "s",
                               {},
                               {}};
    MeasuredResult equinoxes{"equation-of-equinoxes",
                             "Equation of the equinoxes (neglected by the legacy time)",
                             "eraEe06a, its size",
                             kAllInstants,
                             "s",
                             {},
                             {}};
    MeasuredResult helioField{"helio-field",
                              "Corr'n (+ JD = HJD) (field)",
                              "heliocentric light time, Earth from eraEpv00",
                              kCatalogueToDateCase,
                              "s",
                              {},
                              {}};
    MeasuredResult helioValue{"helio-value",
                              "Heliocentric correction (procedure, before the field's rounding)",
                              "heliocentric light time, Earth from eraEpv00",
                              kCatalogueToDateCase,
                              "s",
                              {},
                              {}};
    MeasuredResult baryField{"bary-field",
                             "Corr'n (+ JD = HJD) (field)",
                             "barycentric light time, Earth from eraEpv00",
                             kCatalogueToDateCase,
                             "s",
                             {},
                             {}};

    for (const GridSample& s : grid) {
        const double year = YearOf(s.ut);
        const TwoPartDate ut = ReferenceJulianDate(s.ut);
        MeasureJulianDate(s, ut, jdField.series, jdValue.series);
        const auto when = [&] { return InstantText(s.ut) + ", " + SiteText(s.longitudeDegWest, s.latitudeDeg); };

        // One legacy run per sample supplies the date, the January 1 date and the precessed place,
        // so the sidereal time and the correction below rest on the same legacy stages.
        const LegacyDateStages stages = RunDateStages(s);
        const double legacyLst = LocalSiderealTime(stages.jd, s.longitudeDegWest);
        const double shownLst = PackedFieldValue(SiderealTimeFieldText(legacyLst));
        // Longitude counts positive to the west, so it is subtracted: 75° W puts local time 5 h
        // behind Greenwich. The result is not brought back into 0 to 24 h, and 2 h at Greenwich
        // gives -3 h there, which is why the errors go through HoursApart.
        const double meanLst = GreenwichMeanSiderealHours(ut) - s.longitudeDegWest / kDegreesPerHour;
        const double apparentLst = GreenwichApparentSiderealHours(ut) - s.longitudeDegWest / kDegreesPerHour;
        if (!CountedApartForExponent(lstMean, legacyLst) && !CountedApartForExponent(lstApparent, legacyLst)) {
            AddError(lstMean.series, HoursApart(shownLst, meanLst) * kSecondsPerHour, year, when);
            AddError(lstApparent.series, HoursApart(shownLst, apparentLst) * kSecondsPerHour, year, when);
        }
        // No legacy value enters here: the series records the reference quantity itself, to show
        // the scale of what a mean sidereal time leaves out.
        AddError(equinoxes.series, EquationOfEquinoxesSeconds(ut), year, [&] { return InstantText(s.ut); });

        // The legacy correction works from the place already precessed to the date, as the legacy
        // run hands it on.
        const double correctionDays =
            HeliocentricCorrection(stages.jd, stages.jdJan1, stages.atDate.raRad, stages.atDate.decRad);
        const double shownDays = LeadingNumberValue(HeliocentricCorrectionFieldText(correctionDays));
        // The reference starts again from the 2000.0 coordinates and takes them to ICRS, so the
        // legacy precession has no part in it and its error stays on the legacy side.
        const LightTimeCorrections reference =
            LightTimeTo(ut, MeanPlaceToIcrs(JulianEpochDate(kCatalogueEpoch), {s.raRad, s.decRad}));
        const auto toward = [&] { return InstantText(s.ut) + ", " + TargetText(s.raRad, s.decRad) + " (2000.0)"; };
        // The legacy correction is in days and the reference in seconds: a shown 0.0001 day stands
        // for 8.64 s.
        AddError(helioField.series, shownDays * ERFA_DAYSEC - reference.heliocentricSeconds, year, toward);
        AddError(helioValue.series, correctionDays * ERFA_DAYSEC - reference.heliocentricSeconds, year, toward);
        // The heliocentric field is deliberately held against the barycentric light time here. The
        // error therefore includes the Sun's own distance from the barycentre, worth up to a few
        // seconds, besides the error of the legacy procedure.
        AddError(baryField.series, shownDays * ERFA_DAYSEC - reference.barycentricSeconds, year, toward);
    }
    return {jdField, jdValue, lstMean, lstApparent, equinoxes, helioField, helioValue, baryField};
}

}  // namespace orrivane::accuracy
