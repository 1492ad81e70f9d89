// Tables of the powers of ten, for the number readers and writers.
#pragma once

#include <array>
#include <cstddef>

namespace orrivane {

// 10^0 up to 10^(count - 1) as values of Number, made by multiplying by ten:
// each is exact while Number holds it exactly (up to 10^22 for a double).
template <typename Number, std::size_t count>
constexpr std::array<Number, count> PowersOfTen() {
    std::array<Number, count> powers{};
    Number power = 1;
    for (Number& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}

}  // namespace orrivane
