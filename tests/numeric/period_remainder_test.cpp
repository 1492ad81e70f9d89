#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "numeric/period_remainder.hpp"

namespace orrivane {
namespace {

constexpr double kPeriods[] = {1.0, 24.0, 360.0};

// The values where a one-division remainder can slip: whole multiples of
// the period and their neighbours a few steps either side, across every
// magnitude up to and past 2^52, with zeros, the smallest numbers and the
// values that are not finite.
std::vector<double> EdgeValues(double period) {
    std::vector<double> values{0.0,
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(),
                               period / 2,
                               kLargestDividedMagnitude,
                               std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (double whole = 1; whole < 1e18; whole = whole * 3 + 1) {
        double up = whole * period;
        double down = up;
        for (int step = 0; step < 4; ++step) {
            values.push_back(up);
            values.push_back(down);
            up = std::nextafter(up, std::numeric_limits<double>::infinity());
            down = std::nextafter(down, 0.0);
        }
    }
    return values;
}

void ExpectSameBits(double value, double period) {
    const double expected = std::fmod(value, period);
    const double got = PeriodRemainder(value, period);
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << value << " mod " << period;
    } else {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
            << std::hexfloat << value << " mod " << period << ": " << got << " for " << expected;
    }
}

TEST(PeriodRemainder, GivesTheBitsOfFmodAtEveryEdge) {
    for (const double period : kPeriods) {
        for (const double value : EdgeValues(period)) {
            ExpectSameBits(value, period);
            ExpectSameBits(-value, period);
        }
    }
}

// Random values of every magnitude (random bit patterns), and random
// values in the range of hours and degrees the runs reduce.
TEST(PeriodRemainder, GivesTheBitsOfFmodForRandomValues) {
    std::mt19937_64 random(20240305);
    std::uniform_real_distribution<double> runRange(-1e6, 1e6);
    for (int i = 0; i < 200000; ++i) {
        const double anyDouble = std::bit_cast<double>(random());
        const double runValue = runRange(random);
        for (const double period : kPeriods) {
            ExpectSameBits(anyDouble, period);
            ExpectSameBits(runValue, period);
        }
    }
}

}  // namespace
}  // namespace orrivane
