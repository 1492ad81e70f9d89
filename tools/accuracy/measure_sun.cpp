// The Sun's right ascension and declination against its apparent place.
#include <erfa.h>
#include <erfam.h>

#include "legacy_run.hpp"
#include "measured_result.hpp"
#include "numeric/packed_dms.hpp"
#include "reference_places.hpp"
#include "sample_text.hpp"
#include "sun/sun_position.hpp"
#include "units.hpp"

namespace orrivane::accuracy {

// Each sample's instant is taken down two paths, the legacy procedures with their field text and
// the ERFA apparent place, and the two series receive the differences.
std::vector<MeasuredResult> MeasureSunResults(const std::vector<GridSample>& grid) {
    const std::string reference = "apparent place: Earth from eraEpv00, aberration, eraPnm06a";
    const std::string cases = "every instant, 1900-2100";
    MeasuredResult ra{"sun-ra", "Sun's Right Ascens. (field)", reference, cases, "s", {}, {}};
    MeasuredResult dec{"sun-dec", "Sun's Declination (field)", reference, cases, "″", {}, {}};
    for (const GridSample& s : grid) {
        // The legacy procedures get the legacy Julian Date and the reference gets its own, so an
        // error in the legacy date shows up in these results too.
        const double jd = LegacyJulianDate(s.ut);
        const float packedRa = SunRightAscension(jd);
        const float packedDec = SunDeclination(jd);
        const double shownRaHours = PackedFieldValue(SunPositionFieldText(packedRa));
        const double shownDecDeg = PackedFieldValue(SunPositionFieldText(packedDec));
        const SkyPlace apparent = SunApparentPlace(ReferenceJulianDate(s.ut));
        const double year = YearOf(s.ut);
        const auto where = [&] { return InstantText(s.ut); };
        // The procedures return packed values, which must be unpacked to decimal units before the
        // exponent check can judge them.
        if (!CountedApartForExponent(ra, UnpackDmsValue(packedRa))) {
            AddError(ra.series,
                     HoursApart(shownRaHours, apparent.raRad * ERFA_DR2D / kDegreesPerHour) * kSecondsPerHour, year,
                     where);
        }
        if (!CountedApartForExponent(dec, UnpackDmsValue(packedDec))) {
            // Declination needs no wrapping, unlike the hours above; 0.001° becomes 3.6″.
            AddError(dec.series, (shownDecDeg - apparent.decRad * ERFA_DR2D) * kArcsecondsPerDegree, year, where);
        }
    }
    return {ra, dec};
}

}  // namespace orrivane::accuracy
