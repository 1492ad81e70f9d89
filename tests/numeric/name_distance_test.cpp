// The edits between a typed name and a known one, over the whole name or
// onto a part of it.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orrivane
