#include "numeric/angle_functions.hpp"

#include <cmath>

namespace orrivane {

namespace {

// AngleFromXY's own turns: the half turn lies 2.03e-13 below pi.
constexpr double kHalfTurnXY = 3.14159265358959;
constexpr double kFullTurnXY = 6.28318530717918;
constexpr double kQuarterTurnXY = kHalfTurnXY / 2.0;

// ArcCos's own turns, also the quarter turn ArcSin gives at +-1.
constexpr double kQuarterTurnCos = 1.5707963268;
constexpr double kHalfTurnCos = 3.1415926535;
// Below this size an ArcCos argument counts as zero.
constexpr double kZeroCosine = 1e-8;

}  // namespace

double AngleFromXY(double x, double y) {
    if (x == 0.0) {
        if (y > 0.0) return kQuarterTurnXY;
        if (y < 0.0) return kHalfTurnXY + kQuarterTurnXY;
        return 0.0;
    }
    double a = std::atan(y / x);
    if (x < 0.0) a = a + kHalfTurnXY;
    if (a < 0.0) a = a + kFullTurnXY;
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
    if (x <= -1.0) return kHalfTurnCos;
    double a = std::atan(std::sqrt(1.0 - x * x) / x);
    if (a < 0.0) a = a + kHalfTurnCos;
    return a;
}

}  // namespace orrivane
