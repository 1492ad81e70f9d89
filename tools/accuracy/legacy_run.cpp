/*
 * Runs the legacy date and precession steps for a grid sample and reads legacy field texts back
 * into numbers. The stages build on each other: both Julian Dates are needed for the epoch of the
 * date, and that epoch is needed for the precession.
 */
#include "legacy_run.hpp"

#include <cmath>

#include "numeric/leading_number.hpp"
#include "numeric/packed_dms.hpp"
#include "time/julian_date.hpp"

namespace orrivane::accuracy {

double LegacyJulianDate(const UtInstant& ut) {
    std::int16_t day = ut.day;
    return JulianDateValue(ut.year, ut.month, day, ut.hour, ut.minute, ut.second);
}

LegacyDateStages RunDateStages(const GridSample& sample) {
    LegacyDateStages stages{};
    std::int16_t firstDay = 1;
    stages.jdJan1 = JulianDateValue(sample.ut.year, 1, firstDay, 0, 0, 0.0f);
    stages.jd = LegacyJulianDate(sample.ut);
    stages.epochOfDate = EpochOfDate(stages.jd, stages.jdJan1, sample.ut.year);
    stages.atDate = Precess(kCatalogueEpoch, sample.raRad, sample.decRad, stages.epochOfDate);
    return stages;
}

double PackedFieldValue(const std::string& text) {
    constexpr double kNudge = 1e-9;  // absorbs the binary rounding of the decimal text
    constexpr double kSixty = 60.0;
    constexpr double kHundred = 100.0;
    // The sign is set aside and restored at the end, so a value such as -0.30 keeps it although
    // its whole part is 0. A text of 12.31406 splits into 12, 31 and 40.6, about 12.52794.
    const double packed = LeadingNumberValue(text);
    const double magnitude = std::fabs(packed);
    double whole = std::floor(magnitude + kNudge);
    const double minutesAndSeconds = (magnitude - whole) * kHundred;
    double minutes = std::floor(minutesAndSeconds + kNudge);
    double seconds = (minutesAndSeconds - minutes) * kHundred;
    if (seconds >= kSixty) {
        seconds = 0;
        minutes += 1;
    }
    // The carry from the seconds can fill the hour or degree: 5.599999 becomes 5, 60 and 0, and
    // then 6.
    if (minutes >= kSixty) {
        minutes -= kSixty;
        whole += 1;
    }
    return std::copysign(whole + minutes / kSixty + seconds / (kSixty * kSixty), packed);
}

bool ExponentCutAway(double decimalUnits) {
    constexpr double kSmallestFixed = 0.0001;
    // The packed form decides, not the decimal one: 0.0002 units are 0.72 seconds, which pack to
    // about 0.000072.
    const double packed = std::fabs(static_cast<double>(PackDms(decimalUnits)));
    return packed > 0 && packed < kSmallestFixed;
}

}  // namespace orrivane::accuracy
