#include "numeric/angle_functions.hpp"

#include <cmath>

#include "numeric/legacy_constants.hpp"

namespace orrivane {

namespace {

// AngleFromXY's own quarter turn, half of its half turn.
constexpr double kQuarterTurnXY = kAngleFromXYHalfTurn / 2.0;

// ArcCos's own quarter turn, also the one ArcSin gives at +-1 (a legacy
// rounded value like its half turn: keep it, not pi / 2).
constexpr double kQuarterTurnCos = 1.5707963268;
// Below this size an ArcCos argument counts as zero.
constexpr double kZeroCosine = 1e-8;

}  // namespace

double AngleFromXY(double x, double y) {
    if (x == 0.0) {
        if (y > 0.0) return kQuarterTurnXY;
        if (y < 0.0) return kAngleFromXYHalfTurn + kQuarterTurnXY;
        return 0.0;
    }
    double a = std::atan(y / x);
    if (x < 0.0) a = a + kAngleFromXYHalfTurn;
    if (a < 0.0) a = a + kAngleFromXYFullTurn;
    return a;
}

double ArcSin(double x) {
    // Sines a hair beyond +-1 come only from rounding: taken as +-1.
    if (x >= 1.0) return kQuarterTurnCos;
    if (x <= -1.0) return -kQuarterTurnCos;
    return std::atan(x / std::sqrt(1.0 - x * x));
}

double ArcCos(double x) {
    if (std::fabs(x) < kZeroCosine) return kQuarterTurnCos;
    // Cosines a hair beyond +-1 come only from rounding: taken as +-1.
    if (x >= 1.0) return 0.0;
    if (x <= -1.0) return kArcCosHalfTurn;
    double a = std::atan(std::sqrt(1.0 - x * x) / x);
    if (a < 0.0) a = a + kArcCosHalfTurn;
    return a;
}

}  // namespace orrivane
