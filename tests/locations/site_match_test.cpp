#include "locations/site_match.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "locations/site_texts.hpp"

namespace orrivane {
namespace {

// Sites chosen so that each matching step has a case of its own: "Kitt
// Peak" twice (the first is taken), a name that is a prefix of another, and
// names that share substrings.
LocationTable Sites() {
    LocationTable table;
    table.rows = {
        {"Palomar Observatory", 116.5154, 33.2123, 8},
        {"Kitt Peak", 111.3548, 31.573, 7},
        {"Kitt Peak", 1, 2, 3},
        {"La Silla Observatory", 70.4348, -29.1524, 4},
        {"La Palma", 17.5333, 28.453, 0},
        {"Siding Spring Observatory", -149.0341, -31.1624, -10},
        {"Lowell", 111.4005, 35.1209, 7},
        {"Lowell Observatory, Anderson Mesa", 111.322, 35.052, 7},
        {"Mauna Kea", 155.2829, 19.4933, 10},
        {"mauna kea", 1, 1, 1},
    };
    return table;
}

TEST(MatchSite, FindsOneSiteStepByStep) {
    const LocationTable table = Sites();
    struct Case {
        const char* typed;
        std::size_t row;  // index into table.rows
    };
    const Case cases[] = {
        {"Kitt Peak", 1},   // exact; the first of two sites of that name
        {"mauna kea", 9},   // exact beats the case-free match of row 8
        {"MAUNA KEA", 8},   // case-free exact: the first that fits
        {"Lowell", 6},      // exact beats the prefix of the longer name
        {"lowell obs", 7},  // the one case-free prefix
        {"pALOMAR", 0},     // prefix, case aside
        {"kitt", 1},        // prefix of two sites of one name
        {"silla", 3},       // the one substring
        {"Spring", 5},      // substring
    };
    for (const Case& c : cases) {
        const SiteMatch match = MatchSite(table, c.typed);
        ASSERT_NE(match.site, nullptr) << c.typed;
        EXPECT_EQ(match.site, &table.rows[c.row]) << c.typed;
        EXPECT_FALSE(match.ambiguous) << c.typed;
    }
}

TEST(MatchSite, AmbiguousNamesOfferTheCandidatesInTableOrder) {
    const LocationTable table = Sites();
    const SiteMatch prefix = MatchSite(table, "la ");
    EXPECT_EQ(prefix.site, nullptr);
    EXPECT_TRUE(prefix.ambiguous);
    EXPECT_EQ(prefix.closeNames, (std::vector<std::string>{"La Silla Observatory", "La Palma"}));

    // A prefix that fits one site wins over substrings that fit others.
    EXPECT_EQ(MatchSite(table, "pal").site, &table.rows[0]);

    const SiteMatch substring = MatchSite(table, "observatory");
    EXPECT_TRUE(substring.ambiguous);
    EXPECT_EQ(substring.closeNames,
              (std::vector<std::string>{"Palomar Observatory", "La Silla Observatory", "Siding Spring Observatory",
                                        "Lowell Observatory, Anderson Mesa"}));
}

TEST(MatchSite, UnknownNamesOfferTheNearestFirst) {
    const LocationTable table = Sites();
    const SiteMatch match = MatchSite(table, "Kit Peek");
    EXPECT_EQ(match.site, nullptr);
    EXPECT_FALSE(match.ambiguous);
    ASSERT_FALSE(match.closeNames.empty());
    EXPECT_EQ(match.closeNames.front(), "Kitt Peak");
    EXPECT_EQ(match.closeNames[1], "La Palma");  // distance 6, the next nearest
    // Each name once, even when several sites carry it.
    EXPECT_EQ(std::count(match.closeNames.begin(), match.closeNames.end(), "Kitt Peak"), 1);
}

// A short typed name is nearest the long name it is nearly a part of, not
// the short name it is fewest edits from as a whole.
TEST(MatchSite, ShortTypoFindsTheLongNameItIsPartOf) {
    LocationTable table;
    table.rows = {
        {"Lowell", 0, 0, 0}, {"Siding Spring Observatory", 0, 0, 0}, {"Kitt Peak National Observatory", 0, 0, 0}};
    const SiteMatch match = MatchSite(table, "kit peek");
    EXPECT_EQ(match.closeNames,
              (std::vector<std::string>{"Kitt Peak National Observatory", "Lowell", "Siding Spring Observatory"}));
}

TEST(MatchSite, AtMostTenNamesAreOffered) {
    LocationTable table;
    for (int i = 1; i <= 12; ++i) table.rows.push_back({"Site " + std::to_string(i), 0, 0, 0});
    const SiteMatch ambiguous = MatchSite(table, "site");
    EXPECT_TRUE(ambiguous.ambiguous);
    EXPECT_EQ(ambiguous.closeNames.size(), kCloseNameCount);
    EXPECT_EQ(ambiguous.closeNames.front(), "Site 1");
    EXPECT_EQ(MatchSite(table, "Observatory").closeNames.size(), kCloseNameCount);
    EXPECT_TRUE(MatchSite(LocationTable{}, "Site").closeNames.empty());
}

TEST(SiteFieldTextsOf, BlankLedTextsAsTheChooserCopiesThem) {
    const SiteFieldTexts texts = SiteFieldTextsOf({"Kestrel Ridge", 122.50514, 53.45289, 8});
    EXPECT_EQ(texts.name, "Kestrel Ridge");
    EXPECT_EQ(texts.longitude, " 122.50514");
    EXPECT_EQ(texts.latitude, " 53.45289");
    EXPECT_EQ(texts.zone, " 8");
    EXPECT_EQ(SiteFieldTextsOf({"", 0.3, 0, -7.5}).zone, "-7.5");
    EXPECT_EQ(SiteFieldTextsOf({"", 0.3, 0, -7.5}).longitude, " .3");
}

}  // namespace
}  // namespace orrivane
