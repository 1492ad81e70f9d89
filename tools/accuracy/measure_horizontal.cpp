// Azimuth, zenith angle and air mass against eraAtco13 with standard
// refraction and Kasten and Young's air mass, in bands of altitude.
#include <array>
#include <cmath>
#include <string>

#include <erfa.h>
#include <erfam.h>

#include "coords/horizontal_coords.hpp"
#include "legacy_run.hpp"
#include "measured_result.hpp"
#include "numeric/fixed_point_text.hpp"
#include "numeric/leading_number.hpp"
#include "reference_places.hpp"
#include "sample_text.hpp"
#include "time/sidereal_time.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

namespace {

constexpr double kZenithDistanceOfHorizon = 90.0;

// A band of observed altitude, degrees: from low (inclusive) up to high.
struct AltitudeBand {
    // The bands are half open, so an altitude of exactly 30° belongs to the upper one alone.
    double low;
    double high;
    const char* name;
};
// The upper end of 90.1 lets an altitude of 90° into the first band. Altitudes below 5° have no
// band. The position in this list becomes the number in the result keys, so a new order would
// change what those keys mean.
constexpr std::array<AltitudeBand, 3> kBands = {
    {{30.0, 90.1, "altitude above 30°"}, {15.0, 30.0, "altitude 15-30°"}, {5.0, 15.0, "altitude 5-15°"}}};

// The three series of one band.
struct BandSeries {
    MeasuredResult zenith;
    MeasuredResult azimuth;
    MeasuredResult airMass;
};

// Keys count from 1, so index 0 gives zenith-1, azimuth-1 and airmass-1. HelpPageClaims looks up
// some of these by name.
BandSeries MakeBand(std::size_t index) {
    const std::string cases = std::string(kBands[index].name) + "; " + kCatalogueToDateCase;
    const std::string key = std::to_string(index + 1);
    return {{"zenith-" + key,
             "Zenith Angle (field)",
             "eraAtco13 observed zenith distance, standard refraction",
             cases,
             "″",
             {},
             {}},
            {"azimuth-" + key, "Azimuthal Angle (field), on the sky", "eraAtco13 observed azimuth", cases, "″", {}, {}},
            {"airmass-" + key,
             "Air Mass (field)",
             "Kasten and Young at the observed zenith distance",
             cases,
             "air masses",
             {},
             {}}};
}

// The index of the band that holds an altitude (degrees), or kBands.size().
std::size_t BandOf(double altitudeDeg) {
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        if (altitudeDeg >= kBands[i].low && altitudeDeg < kBands[i].high) {
            return i;
        }
    }
    // Serves as the mark for no band; callers must test for it before using the index.
    return kBands.size();
}

}  // namespace

// Works out the reference place of each sample first, because its altitude picks the band, and
// then runs the legacy chain and compares the two. One sample can add an error to each of the
// three series of its band.
std::vector<MeasuredResult> MeasureHorizontalResults(const std::vector<GridSample>& grid) {
    // The indices are written out, so a further band in kBands needs its own MakeBand call here.
    std::array<BandSeries, kBands.size()> bands = {MakeBand(0), MakeBand(1), MakeBand(2)};
    for (const GridSample& s : grid) {
        const TwoPartDate ut = ReferenceJulianDate(s.ut);
        const SkyPlace icrs = MeanPlaceToIcrs(JulianEpochDate(kCatalogueEpoch), {s.raRad, s.decRad});
        const ObservedPlace reference = ObservedPlaceOf(icrs, ut, s.longitudeDegWest, s.latitudeDeg);
        const double referenceZenithDeg = reference.zenithRad * ERFA_DR2D;
        // The reference altitude chooses the band, so an error in the legacy zenith angle cannot
        // move a sample into another one.
        const std::size_t band = BandOf(kZenithDistanceOfHorizon - referenceZenithDeg);
        if (band == kBands.size()) {
            continue;
        }
        const LegacyDateStages stages = RunDateStages(s);
        const double lstHours = LocalSiderealTime(stages.jd, s.longitudeDegWest);
        const double hourAngleDeg = HourAngleDeg(lstHours, stages.atDate.raRad);
        // The cosine feeds both the zenith angle and the air mass, while the azimuth needs the
        // zenith angle and so comes after it.
        const double cosZenith = CosZenith(s.latitudeDeg, stages.atDate.decRad, hourAngleDeg);
        const ZenithAngles zenith = ZenithAngle(cosZenith);
        const double azimuthRad = Azimuth(s.latitudeDeg, stages.atDate.decRad, zenith.zenithRad, hourAngleDeg);
        // The figures are read back from the field texts, so the errors include the rounding and
        // cutting of the display. The apparent angle is the one compared, as the reference
        // includes refraction too.
        const double shownZenithDeg = PackedFieldValue(ZenithAngleFieldText(zenith.apparentZenithRad));
        const double shownAzimuthDeg = PackedFieldValue(AzimuthFieldText(azimuthRad));
        // The air mass is a plain decimal number, not a packed one, and is read without splitting
        // it into minutes and seconds.
        const double shownAirMass = LeadingNumberValue(AirMassFieldText(AirMass(cosZenith)));

        const double year = YearOf(s.ut);
        // AddError calls this only for a new largest error, so the text is not built for every
        // sample. It refers to the loop's variables and must not be kept past the iteration.
        const auto where = [&] {
            return InstantText(s.ut) + ", " + SiteText(s.longitudeDegWest, s.latitudeDeg) + ", " +
                   TargetText(s.raRad, s.decRad) + ", altitude " +
                   FixedPointText(kZenithDistanceOfHorizon - referenceZenithDeg, 2);
        };
        // Takes the short way round the circle: 359.999° against 0.001° differs by -0.002°, not by
        // 359.998°.
        const double azimuthError = std::remainder(shownAzimuthDeg - reference.azimuthRad * ERFA_DR2D, kDegreesPerTurn);
        // A sample counted apart adds no error to this series, but its azimuth and air mass are
        // still judged on their own.
        if (!CountedApartForExponent(bands[band].zenith, zenith.apparentZenithRad * ERFA_DR2D)) {
            AddError(bands[band].zenith.series, (shownZenithDeg - referenceZenithDeg) * kArcsecondsPerDegree, year,
                     where);
        }
        if (!CountedApartForExponent(bands[band].azimuth, azimuthRad * ERFA_DR2D)) {
            // A step in azimuth covers less sky near the zenith. At a zenith distance of 30° the
            // sine is 0.5, so 10″ of azimuth count as 5″.
            AddError(bands[band].azimuth.series, azimuthError * std::sin(reference.zenithRad) * kArcsecondsPerDegree,
                     year, where);
        }
        AddError(bands[band].airMass.series, shownAirMass - KastenYoungAirMass(referenceZenithDeg), year, where);
    }
    std::vector<MeasuredResult> results;
    // Groups the results by quantity and then by band: three zenith angles, three azimuths and
    // three air masses.
    for (MeasuredResult BandSeries::*member : {&BandSeries::zenith, &BandSeries::azimuth, &BandSeries::airMass}) {
        for (const BandSeries& b : bands) {
            results.push_back(b.*member);
        }
    }
    return results;
}

}  // namespace orrivane::accuracy
