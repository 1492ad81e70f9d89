// Four-point Lagrange interpolation of values tabulated at equal steps of
// time: the Earth's, the Moon's and the planets' places between the nodes
// where their series are called.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orrivane::night {

// The value at UTC Julian Date `jd` of `nodes`, tabulated every `stepDays`
// from `firstJd`; the four nodes around the instant are used, held to the
// table's ends (the table needs at least four nodes).
template <std::size_t N>
std::array<double, N> InterpolateNodes(const std::vector<std::array<double, N>>& nodes, double firstJd, double stepDays,
                                       double jd) {
    const double u = (jd - firstJd) / stepDays;
    const long last = static_cast<long>(nodes.size()) - 3;
    const long i = std::clamp(static_cast<long>(std::floor(u)), 1L, last);
    const double t = u - static_cast<double>(i);
    const std::array<double, 4> weights{-t * (t - 1.0) * (t - 2.0) / 6.0, (t + 1.0) * (t - 1.0) * (t - 2.0) / 2.0,
                                        -(t + 1.0) * t * (t - 2.0) / 2.0, (t + 1.0) * t * (t - 1.0) / 6.0};
    std::array<double, N> value{};
    for (std::size_t k = 0; k < weights.size(); ++k) {
        const std::array<double, N>& node = nodes[static_cast<std::size_t>(i - 1) + k];
        for (std::size_t j = 0; j < N; ++j) value[j] += weights[k] * node[j];
    }
    return value;
}

}  // namespace orrivane::night
