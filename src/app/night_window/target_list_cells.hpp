// The cells of the night window's observing list: for each planned target
// its name, type and magnitude, rise, transit with its altitude, set, dark
// hours above the limit, the Moon-free ones and the Moon's smallest
// separation in them, best time and the air mass then, each a text with
// the order it sorts in, and the night order of the rows sorted by a
// column.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/night_window/catalogue_facts.hpp"
#include "night/night_plan.hpp"

namespace orrivane {

enum class ListColumn {
    kName,
    kType,
    kMagnitude,
    kRise,
    kTransit,
    kSet,
    kDarkHours,
    kMoonFreeHours,
    kMoonSeparation,
    kBest,
    kBestAirmass,
};

inline constexpr std::array<ListColumn, 11> kListColumns{
    ListColumn::kName,           ListColumn::kType, ListColumn::kMagnitude,  ListColumn::kRise,
    ListColumn::kTransit,        ListColumn::kSet,  ListColumn::kDarkHours,  ListColumn::kMoonFreeHours,
    ListColumn::kMoonSeparation, ListColumn::kBest, ListColumn::kBestAirmass};

// The column's header: "Name", "Type", "Mag", "Rise", "Transit", "Set",
// "Dark h", "Moon-free h", "Moon sep", "Best", "Air mass".
const char* ListColumnTitle(ListColumn column);

// How a cell sorts: a time or a number by its value (a time as its Julian
// Date, so the evening comes before the morning), a name by its text, a
// state in words after every time, an empty cell after all.
struct CellOrder {
    enum class Rank { kValue, kState, kEmpty };
    Rank rank = Rank::kEmpty;
    double value = 0.0;
    std::string text;  // names only, compared folded to lower case
};

struct ListCell {
    std::string text;  // "21:31", "21:31, 51.3°", "circumpolar", "6.4 h", ""
    CellOrder order;
};

// One row's cells, in kListColumns order, for the target at place `target`
// in plan.targets; the type and magnitude of an object of the catalogue
// are the catalogue's.
std::vector<ListCell> TargetListCells(const night::NightPlan& plan, std::size_t target,
                                      const std::optional<CatalogueFacts>& object);

// The rows in the order a column sorts them, ascending or descending by
// value; states after the times and empty cells last either way, rows that
// sort alike in their list order.
std::vector<std::size_t> NightOrder(const std::vector<std::vector<ListCell>>& rows, std::size_t column,
                                    bool descending);

}  // namespace orrivane
