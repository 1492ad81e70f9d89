// The texts of instants: the local clock at the instant's own offset and
// the UTC clock, rounded to the nearest second, across midnight, a year's
// end and 1970, in zones west and east and of half hours.
#include <gtest/gtest.h>

#include "night/instant_text.hpp"
#include "night/internal/night_time.hpp"

namespace orrivane::night {
namespace {

TEST(InstantText, LocalAndUtcClocksOfAnInstant) {
    const struct {
        double unixSeconds;
        std::int64_t offsetEastS;
        const char* localIso;
        const char* readable;
        const char* minute;
        const char* clock;
        const char* utcIso;
    } cases[] = {
        {1709690480.0, -8 * 3600, "2024-03-05T18:01:20-08:00", "2024-03-05 18:01:20-08:00", "2024-03-05 18:01",
         "18:01:20", "2024-03-06T02:01:20Z"},
        {1730478600.0, 19800, "2024-11-01T22:00:00+05:30", "2024-11-01 22:00:00+05:30", "2024-11-01 22:00", "22:00:00",
         "2024-11-01T16:30:00Z"},
        // 23:59:59.6 is shown as the next second, in the next year
        {1735689599.6, 0, "2025-01-01T00:00:00+00:00", "2025-01-01 00:00:00+00:00", "2025-01-01 00:00", "00:00:00",
         "2025-01-01T00:00:00Z"},
        // 12:00:00.4 stays on its second
        {1709640000.4, 3600, "2024-03-05T13:00:00+01:00", "2024-03-05 13:00:00+01:00", "2024-03-05 13:00", "13:00:00",
         "2024-03-05T12:00:00Z"},
        // before 1970, with an offset that takes the local clock back a year
        {-2208988800.0, -3600, "1899-12-31T23:00:00-01:00", "1899-12-31 23:00:00-01:00", "1899-12-31 23:00", "23:00:00",
         "1900-01-01T00:00:00Z"},
    };
    for (const auto& c : cases) {
        const NightInstant instant{JulianDateOfUnix(c.unixSeconds), c.offsetEastS};
        EXPECT_EQ(LocalIsoText(instant), c.localIso);
        EXPECT_EQ(LocalReadableText(instant), c.readable);
        EXPECT_EQ(LocalMinuteText(instant), c.minute);
        EXPECT_EQ(ClockText(instant), c.clock);
        EXPECT_EQ(ClockMinuteText(instant), std::string(c.clock).substr(0, 5));
        EXPECT_EQ(UtcIsoText(instant), c.utcIso);
    }
}

TEST(InstantText, LocalClockOfAnInstantAsNumbers) {
    const LocalClock clock = LocalClockOf({JulianDateOfUnix(1709690480.0), -8 * 3600});
    EXPECT_EQ(clock.date, (NightDate{2024, 3, 5}));
    EXPECT_EQ(clock.hour, 18);
    EXPECT_EQ(clock.minute, 1);
    EXPECT_EQ(clock.second, 20);
}

TEST(InstantText, DatesAndOffsets) {
    EXPECT_EQ(DateText({2024, 3, 5}), "2024-03-05");
    EXPECT_EQ(DateText({1900, 12, 31}), "1900-12-31");
    EXPECT_EQ(OffsetText(0), "+00:00");
    EXPECT_EQ(OffsetText(-9 * 3600 - 1800), "-09:30");
    EXPECT_EQ(OffsetText(14 * 3600), "+14:00");
}

}  // namespace
}  // namespace orrivane::night
