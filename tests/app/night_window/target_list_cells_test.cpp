// The observing list's cells and their night order: times sort as the
// night runs (the evening before the morning, never as texts), states in
// words after the times, empty cells last whichever way the column sorts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/night_window/night_inputs.hpp"
#include "app/night_window/target_list_cells.hpp"
#include "clock/clock.hpp"
#include "night/plan_night.hpp"
#include "support/test_clock.hpp"
#include "winter_fields.hpp"

namespace orrivane {
namespace {

std::size_t Column(ListColumn column) { return static_cast<std::size_t>(column); }

// The winter night at the main window's default site (53°N) for targets
// that transit in the evening, in the morning, never set and never rise,
// and the Moon; the polar one is an object of the catalogue.
struct ListNight {
    night::NightPlan plan;
    std::vector<std::vector<ListCell>> rows;
};

ListNight WinterList() {
    const FixedClock clock(kTestClockReading);
    night::NightRequest request = NightRequestFromFields(WinterFields(), NightWindowSettings{}, clock);
    request.targets = {{"morning", "12.0000", "10", "2000"},
                       {"evening", "5.3000", "10", "2000"},
                       {"polar", "2.0000", "85", "2000"},
                       {"south", "12.0000", "-70", "2000"},
                       {"Moon", "", "", "2000"}};
    ListNight list{night::PlanNight(request), {}};
    const CatalogueFacts galaxy{catalogue::ObjectType::Galaxy, 8.5, {}};
    for (std::size_t i = 0; i < list.plan.targets.size(); ++i) {
        list.rows.push_back(TargetListCells(list.plan, i, i == 2 ? std::optional(galaxy) : std::nullopt));
    }
    return list;
}

std::vector<std::string> Names(const ListNight& list, const std::vector<std::size_t>& order) {
    std::vector<std::string> names;
    for (const std::size_t row : order) names.push_back(list.plan.targets[row].name);
    return names;
}

TEST(TargetListCells, TimesSortInNightOrderWithStatesAfterThem) {
    const ListNight list = WinterList();
    const std::vector<ListCell>& morning = list.rows[0];
    const std::vector<ListCell>& evening = list.rows[1];
    // As texts the morning's transit comes first; in the night it comes last.
    ASSERT_LT(morning[Column(ListColumn::kTransit)].text, evening[Column(ListColumn::kTransit)].text);
    EXPECT_EQ(list.rows[2][Column(ListColumn::kRise)].text, "circumpolar");
    EXPECT_EQ(list.rows[3][Column(ListColumn::kRise)].text, "never rises");
    const std::vector<std::string> byTransit = Names(list, NightOrder(list.rows, Column(ListColumn::kTransit), false));
    EXPECT_LT(std::find(byTransit.begin(), byTransit.end(), "evening"),
              std::find(byTransit.begin(), byTransit.end(), "morning"));
    // Rise: the times in night order, then circumpolar before never rises.
    const std::vector<std::string> byRise = Names(list, NightOrder(list.rows, Column(ListColumn::kRise), false));
    EXPECT_EQ(std::vector<std::string>(byRise.end() - 2, byRise.end()), (std::vector<std::string>{"polar", "south"}));
    const std::vector<std::string> byRiseDown = Names(list, NightOrder(list.rows, Column(ListColumn::kRise), true));
    EXPECT_EQ(std::vector<std::string>(byRiseDown.end() - 2, byRiseDown.end()),
              (std::vector<std::string>{"south", "polar"}));
    EXPECT_LT(std::find(byRise.begin(), byRise.end(), "evening"), std::find(byRise.begin(), byRise.end(), "morning"));
    EXPECT_GT(std::find(byRiseDown.begin(), byRiseDown.end(), "evening"),
              std::find(byRiseDown.begin(), byRiseDown.end(), "morning"));
}

TEST(TargetListCells, EmptyCellsStayLastEitherWay) {
    const ListNight list = WinterList();
    // Only the Moon and the catalogue's galaxy have a magnitude, and the
    // never-rising target no air mass.
    for (const bool descending : {false, true}) {
        const std::vector<std::size_t> byMagnitude = NightOrder(list.rows, Column(ListColumn::kMagnitude), descending);
        const std::vector<std::string> bright = {"Moon", "polar"};
        EXPECT_EQ(Names(list, std::vector<std::size_t>(byMagnitude.begin(), byMagnitude.begin() + 2)),
                  descending ? std::vector<std::string>(bright.rbegin(), bright.rend()) : bright);
        // Rows that sort alike keep their list order.
        EXPECT_EQ(Names(list, std::vector<std::size_t>(byMagnitude.begin() + 2, byMagnitude.end())),
                  (std::vector<std::string>{"morning", "evening", "south"}));
        const std::vector<std::size_t> byAirmass = NightOrder(list.rows, Column(ListColumn::kBestAirmass), descending);
        EXPECT_EQ(list.plan.targets[byAirmass.back()].name, "south");
    }
    EXPECT_EQ(list.rows[4][Column(ListColumn::kType)].text, "Moon");
    // A place typed is of no known kind; the catalogue names its object's.
    EXPECT_TRUE(list.rows[0][Column(ListColumn::kType)].text.empty());
    EXPECT_TRUE(list.rows[0][Column(ListColumn::kMagnitude)].text.empty());
    EXPECT_EQ(list.rows[2][Column(ListColumn::kType)].text, "galaxy");
    EXPECT_EQ(list.rows[2][Column(ListColumn::kMagnitude)].text, "8.5");
}

TEST(TargetListCells, NamesSortByTextWithoutCase) {
    const ListNight list = WinterList();
    EXPECT_EQ(Names(list, NightOrder(list.rows, Column(ListColumn::kName), false)),
              (std::vector<std::string>{"evening", "Moon", "morning", "polar", "south"}));
    EXPECT_EQ(Names(list, NightOrder(list.rows, Column(ListColumn::kName), true)),
              (std::vector<std::string>{"south", "polar", "morning", "Moon", "evening"}));
}

}  // namespace
}  // namespace orrivane
