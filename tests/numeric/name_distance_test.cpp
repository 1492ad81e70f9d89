// The edits between a typed name and a known one, over the whole name or
// onto a part of it.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "numeric/name_distance.hpp"

namespace orrivane {
namespace {

TEST(EditDistance, WholeNameOrAnyPartOfIt) {
    struct Case {
        const char* typed;
        const char* name;
        bool anywhere;
        std::size_t edits;
    };
    for (const Case& c : {
             Case{"madrid", "madrid", false, 0},
             Case{"madird", "madrid", false, 2},  // a swap is two edits
             Case{"mdrid", "madrid", false, 1},
             Case{"", "utc", false, 3},
             Case{"utc", "", false, 3},
             Case{"madrid", "europe/madrid", false, 7},
             Case{"madrid", "europe/madrid", true, 0},
             Case{"kit peek", "kitt peak national observatory", true, 2},
         }) {
        EXPECT_EQ(EditDistance(c.typed, c.name, c.anywhere), c.edits) << c.typed << " / " << c.name;
    }
}

TEST(NearestFirst, ByPartThenWholeThenGivenOrder) {
    // The two whole "kit peak" first, in list order; then the observatory,
    // one edit from a part of it but far from the whole; then "kitt peek",
    // two edits from either.
    const std::vector<std::string_view> names{"kitt peak national observatory", "mount wilson", "kit peak", "kitt peek",
                                              "kit peak"};
    EXPECT_EQ(NearestFirst("kit peak", names), (std::vector<std::size_t>{2, 4, 0, 3, 1}));
    EXPECT_TRUE(NearestFirst("kit peak", {}).empty());
}

}  // namespace
}  // namespace orrivane
