/*
 * Checks that field names map to field numbers and unknown names to no result; letter case counts,
 * and Text07 is not another spelling of Text7.
 */
#include <gtest/gtest.h>

#include "app/run/field_names.hpp"

namespace orrivane {
namespace {

TEST(FieldByName, ControlAndFriendlyNames) {
    EXPECT_EQ(FieldByName("Text1"), 1);
    EXPECT_EQ(FieldByName("Text27"), 27);
    EXPECT_EQ(FieldByName("ra"), kRightAscensionField);
    EXPECT_EQ(FieldByName("new-epoch"), kNewEpochField);
    EXPECT_EQ(FieldByName("twilight"), kTwilightAltitudeField);
    for (const char* bad : {"Text0", "Text28", "Text", "Text07", "Text1x", "RA", "", "text1"}) {
        EXPECT_FALSE(FieldByName(bad)) << bad;
    }
}

}  // namespace
}  // namespace orrivane
