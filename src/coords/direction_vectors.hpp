// Directions on the sky as equatorial unit vectors, and their turning by a
// 3 x 3 matrix, as precession and the galactic coordinates use them.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace orrivane {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

// The unit vector (cos ra cos dec, sin ra cos dec, sin dec) of a right
// ascension and declination (radians).
inline Vector UnitVector(double raRad, double decRad) {
    return {std::cos(raRad) * std::cos(decRad), std::sin(raRad) * std::cos(decRad), std::sin(decRad)};
}

// The product a p, each component summed from zero in column order.
inline Vector Turned(const Matrix& a, const Vector& p) {
    Vector q{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) q[i] += a[i][j] * p[j];
    }
    return q;
}

}  // namespace orrivane
