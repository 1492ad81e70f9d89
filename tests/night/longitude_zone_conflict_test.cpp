// A longitude and a zone that fight as a wrong sign makes them, and the
// wide zones that must stay quiet.
#include <gtest/gtest.h>

#include "night/longitude_zone_conflict.hpp"

namespace orrivane::night {
namespace {

TEST(LongitudeZoneConflictHours, SignSlipsFoundAndWideZonesQuiet) {
    const struct {
        const char* what;
        double longitudeWestDeg;
        double zoneHoursWest;
        bool conflict;
    } cases[] = {
        {"Berlin", -13.4, -1, false},
        {"Berlin's zone typed as hours east", -13.4, 1, true},
        {"Berlin's longitude typed as degrees east", 13.4, -1, true},
        {"Hawaii", 155.5, 10, false},
        {"Hawaii's longitude typed as east", -155.5, 10, true},
        {"India", -78.0, -5.5, false},
        {"India's zone typed as east", -78.0, 5.5, true},
        {"western China on UTC+8", -76.0, -8, false},
        {"Spain on standard time", 3.7, -1, false},
        {"Spain in summer", 3.7, -2, false},
        // the offsets compared on the 24-hour circle, across the date line
        {"Fiji", -178.4, -12, false},
        {"east of the date line on UTC-12", -179.0, 12, false},
        // far apart, but the other sign brings neither within an hour
        {"Iceland on UTC", 40.0, 0, false},
        {"Greenwich", 0.0, 0, false},
        {"1.5 h apart exactly", 22.5, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LongitudeZoneConflictHours(c.longitudeWestDeg, c.zoneHoursWest).has_value(), c.conflict) << c.what;
    }
    EXPECT_NEAR(LongitudeZoneConflictHours(-13.4, 1).value(), 1.0 + 13.4 / 15.0, 1e-12);
    EXPECT_NEAR(LongitudeZoneConflictHours(-155.5, 10).value(), 24.0 - 10.0 - 155.5 / 15.0, 1e-12);
}

}  // namespace
}  // namespace orrivane::night
