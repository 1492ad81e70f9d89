// Precession and galactic coordinates against the IAU 2006 mean place and
// eraIcrs2g.
#include <cmath>
#include <string>

#include <erfa.h>
#include <erfam.h>

#include "coords/galactic_coords.hpp"
#include "coords/precession.hpp"
#include "legacy_run.hpp"
#include "measured_result.hpp"
#include "numeric/fixed_point_text.hpp"
#include "reference_places.hpp"
#include "sample_text.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

namespace {

constexpr double kFirstCommonEpoch = 1950.0;

// The three series of one case of precession.
struct PrecessionCase {
    MeasuredResult ra;
    MeasuredResult raOnSky;
    MeasuredResult dec;
};

// The key suffix keeps the keys distinct: "date" gives precession-ra-date, precession-ra-sky-date
// and precession-dec-date, which ResultWithKey can then find. Series and note start empty, and the
// count of observations set apart starts at 0 from the struct's own default.
PrecessionCase MakePrecessionCase(const std::string& key, const std::string& cases) {
    const std::string reference = "IAU 2006 mean place (eraPmat06), Julian epochs";
    return {
        {"precession-ra-" + key, "New Right Ascens. (field)", reference, cases, "s", {}, {}},
        {"precession-ra-sky-" + key, "New Right Ascens. × cos Dec (field), on the sky", reference, cases, "s", {}, {}},
        {"precession-dec-" + key, "New Declination (field)", reference, cases, "″", {}, {}}};
}

// Adds the errors of the precessed fields for a target at fromEpoch carried
// to toEpoch; year is the epoch the case is plotted against.
void MeasurePrecession(PrecessionCase& c, const SkyPlace& target, double fromEpoch, double toEpoch, double year) {
    // The legacy angles are turned into field text and read back below, so the errors hold what
    // the formatting loses as well as the error of the precession itself.
    const RaDec legacy = Precess(fromEpoch, target.raRad, target.decRad, toEpoch);
    const double shownRaHours = PackedFieldValue(PrecessedRaFieldText(legacy.raRad));
    const double shownDecDeg = PackedFieldValue(PrecessedDecFieldText(legacy.decRad));
    const SkyPlace reference = PrecessMeanPlace(JulianEpochDate(fromEpoch), target, JulianEpochDate(toEpoch));
    const auto where = [&] { return TargetText(target.raRad, target.decRad) + ", " + EpochsText(fromEpoch, toEpoch); };
    // Both sides are in hours before the comparison, so a reference of 180° stands as 12 h, and
    // 0.001 h apart counts as 3.6 s.
    const double raError = HoursApart(shownRaHours, reference.raRad * ERFA_DR2D / kDegreesPerHour) * kSecondsPerHour;
    // The check also adds to the count of the result it is given, so each of the three results
    // makes its own call. Right ascension and declination can come out differently, and then one
    // is measured while the other is set apart. The value tested is the unformatted legacy angle,
    // in the unit its field shows.
    if (!CountedApartForExponent(c.ra, legacy.raRad * ERFA_DR2D / kDegreesPerHour)) {
        AddError(c.ra.series, raError, year, where);
    }
    if (!CountedApartForExponent(c.raOnSky, legacy.raRad * ERFA_DR2D / kDegreesPerHour)) {
        // An hour of right ascension spans less sky towards the poles: at declination 60° an error
        // of 2 s counts as 1 s here.
        AddError(c.raOnSky.series, raError * std::cos(reference.decRad), year, where);
    }
    if (!CountedApartForExponent(c.dec, legacy.decRad * ERFA_DR2D)) {
        // Declination does not wrap round, so a plain difference is enough; 0.01° becomes 36″.
        AddError(c.dec.series, (shownDecDeg - reference.decRad * ERFA_DR2D) * kArcsecondsPerDegree, year, where);
    }
}

// The epoch of two that lies farther from 2000.
double FartherFromCentre(double a, double b) {
    // On a tie the first epoch wins: 1900 and 2100 both lie 100 years off, and a is returned.
    return std::fabs(a - kCentreYear) >= std::fabs(b - kCentreYear) ? a : b;
}

// The three series of one case of galactic coordinates.
struct GalacticCase {
    MeasuredResult longitude;
    MeasuredResult longitudeOnSky;
    MeasuredResult latitude;
};

GalacticCase MakeGalacticCase(const std::string& key, const std::string& cases) {
    const std::string reference = "eraIcrs2g of the exact 2000.0 place";
    return {{"galactic-l-" + key, "Galactic Longitude (field)", reference, cases, "′", {}, {}},
            {"galactic-l-sky-" + key, "Galactic Longitude × cos b (field), on the sky", reference, cases, "′", {}, {}},
            {"galactic-b-" + key, "Galactic Latitude (field)", reference, cases, "′", {}, {}}};
}

// Adds the errors of the galactic fields for a target typed at aboveEpoch.
void MeasureGalactic(GalacticCase& c, const SkyPlace& target, double aboveEpoch) {
    // The legacy conversion starts from the place brought to 2000.0, so the error of the legacy
    // precession is part of the result whenever aboveEpoch is another epoch.
    const RaDec at2000 = Precess(aboveEpoch, target.raRad, target.decRad, kCatalogueEpoch);
    const GalacticPosition legacy = GalacticCoords(at2000.raRad, at2000.decRad);
    const double shownLDeg = PackedFieldValue(GalacticLongitudeFieldText(legacy.longitudeRad));
    const double shownBDeg = PackedFieldValue(GalacticLatitudeFieldText(legacy.latitudeRad));
    const GalacticPlace reference = GalacticPlaceOf(MeanPlaceToIcrs(JulianEpochDate(aboveEpoch), target));
    // The remainder keeps the difference within half a turn: 359.99° shown against 0.01° gives
    // -0.02°, so -1.2′ and not 21598.8′.
    const double lError =
        std::remainder(shownLDeg - reference.longitudeRad * ERFA_DR2D, kDegreesPerTurn) * kArcminutesPerDegree;
    const auto where = [&] {
        return TargetText(target.raRad, target.decRad) + " at " + FixedPointText(aboveEpoch, 2) + ", b " +
               FixedPointText(reference.latitudeRad * ERFA_DR2D, 2);
    };
    if (!CountedApartForExponent(c.longitude, legacy.longitudeRad * ERFA_DR2D)) {
        AddError(c.longitude.series, lError, aboveEpoch, where);
    }
    if (!CountedApartForExponent(c.longitudeOnSky, legacy.longitudeRad * ERFA_DR2D)) {
        AddError(c.longitudeOnSky.series, lError * std::cos(reference.latitudeRad), aboveEpoch, where);
    }
    if (!CountedApartForExponent(c.latitude, legacy.latitudeRad * ERFA_DR2D)) {
        AddError(c.latitude.series, (shownBDeg - reference.latitudeRad * ERFA_DR2D) * kArcminutesPerDegree, aboveEpoch,
                 where);
    }
}

}  // namespace

std::vector<MeasuredResult> MeasureSkyResults(const std::vector<GridSample>& grid) {
    PrecessionCase anyEpochs = MakePrecessionCase("any", "ABOVE EPOCH and NEW EPOCH each 1900-2100");
    PrecessionCase common = MakePrecessionCase("1950", "ABOVE EPOCH 1950.0, NEW EPOCH 2000.0");
    PrecessionCase toDate = MakePrecessionCase("date", kCatalogueToDateCase);
    GalacticCase at2000 = MakeGalacticCase("2000", "ABOVE EPOCH 2000.0");
    GalacticCase anyEpoch = MakeGalacticCase("any", "ABOVE EPOCH 1900-2100");
    for (const GridSample& s : grid) {
        const SkyPlace target{s.raRad, s.decRad};
        MeasurePrecession(anyEpochs, target, s.aboveEpoch, s.newEpoch, FartherFromCentre(s.aboveEpoch, s.newEpoch));
        MeasurePrecession(common, target, kFirstCommonEpoch, kCatalogueEpoch, kFirstCommonEpoch);
        // The epoch of date found by the legacy run goes to both sides, so this case measures the
        // precession and not a disagreement about the epoch.
        const double epochOfDate = RunDateStages(s).epochOfDate;
        MeasurePrecession(toDate, target, kCatalogueEpoch, epochOfDate, epochOfDate);
        MeasureGalactic(at2000, target, kCatalogueEpoch);
        // The same two angles are now read as a place at the sample's own epoch, which is in
        // general another point of the sky than in the call above.
        MeasureGalactic(anyEpoch, target, s.aboveEpoch);
    }
    return {anyEpochs.ra,       anyEpochs.raOnSky,       anyEpochs.dec,
            common.ra,          common.raOnSky,          common.dec,
            toDate.ra,          toDate.raOnSky,          toDate.dec,
            at2000.longitude,   at2000.longitudeOnSky,   at2000.latitude,
            anyEpoch.longitude, anyEpoch.longitudeOnSky, anyEpoch.latitude};
}

}  // namespace orrivane::accuracy
