#include "coords/precession.hpp"

#include <cmath>

#include "coords/direction_vectors.hpp"
#include "numeric/legacy_constants.hpp"
#include "numeric/legacy_refusal.hpp"
#include "numeric/number_text.hpp"
#include "numeric/packed_dms.hpp"
#include "numeric/time_units.hpp"

namespace orrivane {

namespace {

// T = (E1 + E2) / 200 - 19: centuries from 1900.0 to the mean of the epochs.
constexpr double kEpochSumPerCentury = 200;
constexpr double kCenturiesFrom1900 = 19;
// Obliquity of the ecliptic at 1900.0 and its decrease, degrees per century.
constexpr double kObliquity1900Deg = 23.452294;
constexpr double kObliquityDecreaseDegPerCentury = 0.0130125;
// Years of one full turn of precession.
constexpr double kPrecessionPeriodYears = 25772;
// A quarter turn to full double precision: what the arctangent of an
// infinite quotient gives, used where the quotients have no value.
constexpr double kQuarterTurn = 1.5707963267948966;

constexpr std::size_t kFieldWidth = 9;

// The turn by turnRad (radians) about the ecliptic pole, whose direction
// is (0, -sin eps, cos eps) for the obliquity eps = obliquityRad.
Matrix EclipticPoleTurn(double obliquityRad, double turnRad) {
    const double c = std::cos(obliquityRad);
    const double s = std::sin(obliquityRad);
    const double cosTurn = std::cos(turnRad);
    const double sinTurn = std::sin(turnRad);
    return {{
        {cosTurn, (-c) * sinTurn, (-s) * sinTurn},
        {sinTurn * c, c * c * cosTurn + s * s, c * s * (cosTurn - 1)},
        {sinTurn * s, c * s * (cosTurn - 1), s * s * cosTurn + c * c},
    }};
}

// Right ascension (radians, 0 up to just under 2 pi) of the direction
// (x, y) in the equatorial plane.  On the plane x = 0 the quotient has no
// value: the result is a quarter turn for y > 0, the full turn less a
// quarter turn for y < 0 (what x a hair above 0 gives) and 0 for y = 0.
double RightAscensionOf(double x, double y) {
    double a;
    if (x == 0) {
        if (y == 0) return 0;
        a = y > 0 ? kQuarterTurn : -kQuarterTurn;
    } else {
        a = std::atan(y / x);
        if (x < 0) a += kPrecessionHalfTurn;
    }
    // Once is enough: the arctangent lies above minus a quarter turn.
    if (a < 0) a += kPrecessionFullTurn;
    return a;
}

}  // namespace

RaDec Precess(double fromEpoch, double raRad, double decRad, double toEpoch) {
    const double centuries = (fromEpoch + toEpoch) / kEpochSumPerCentury - kCenturiesFrom1900;
    const double turn = ((toEpoch - fromEpoch) / kPrecessionPeriodYears) * kPrecessionAngleTurn;
    if (!std::isfinite(centuries) || !std::isfinite(turn)) {
        throw LegacyRefusal("the epochs are too large to precess between");
    }
    const double obliquity = (kObliquity1900Deg - centuries * kObliquityDecreaseDegPerCentury) / kRunDegreesPerRadian;

    const Vector q = Turned(EclipticPoleTurn(obliquity, turn), UnitVector(raRad, decRad));

    // Rounding can put the turned vector at or a hair beyond a pole, where
    // the declination quotient divides by zero or takes a negative root.
    if (std::fabs(q[2]) >= 1) return {0, std::copysign(kQuarterTurn, q[2])};
    return {RightAscensionOf(q[0], q[1]), std::atan(q[2] / std::sqrt(1 - q[2] * q[2]))};
}

std::string PrecessedRaFieldText(double raNewRad) {
    const double packedHours = static_cast<double>(PackDms(raNewRad * kRunDegreesPerRadian / kDegreesPerHour));
    return BlankLedTextCut(packedHours, kFieldWidth);
}

std::string PrecessedDecFieldText(double decNewRad) {
    const double packedDegrees = static_cast<double>(PackDms(decNewRad * kRunDegreesPerRadian));
    return BlankLedTextCut(packedDegrees, kFieldWidth);
}

}  // namespace orrivane
