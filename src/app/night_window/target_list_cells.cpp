/*
 * Turns a planned target into a row of cells, each holding the text shown and a separate key to
 * sort by, and orders rows by those keys. TargetListCells takes the target's report from the plan
 * and hands its parts to small makers, which choose between a value, a state in words and an empty
 * cell. NightOrder compares one column through Before and gives row indices, leaving the rows
 * themselves where they are.
 */
#include "app/night_window/target_list_cells.hpp"

#include <algorithm>
#include <numeric>

#include "app/night_window/night_event_rows.hpp"
#include "catalogue/object_type_words.hpp"
#include "night/instant_text.hpp"
#include "numeric/name_distance.hpp"

namespace orrivane {

namespace {

constexpr int kHoursDecimals = 1;
constexpr int kAltitudeDecimals = 1;
constexpr int kAirmassDecimals = 2;
constexpr int kMagnitudeDecimals = 1;

// The key's text stays empty, so Before finds the texts equal and goes on to the values. The value
// is kept unrounded: rows showing the same figure can still sort apart.
ListCell ValueCell(std::string text, double value) { return {std::move(text), {CellOrder::Rank::kValue, value, {}}}; }

// A state's cell sorts after the times, states among themselves by kind.
ListCell StateCell(std::string text, int kind) {
    // The enumerator's number is the key, so rows in the same state tie and keep their list order.
    return {std::move(text), {CellOrder::Rank::kState, static_cast<double>(kind), {}}};
}

ListCell EventCell(const night::TargetEvent& event) {
    if (event.event.state != night::EventState::kInstant) {
        return StateCell(TargetEventText(event), static_cast<int>(event.event.state));
    }
    // The Julian Date is the key, not the clock text: as text 00:10 would come before 21:31,
    // though it falls later in the night.
    return ValueCell(night::ClockMinuteText(event.event.when), event.event.when.jd);
}

ListCell TransitCell(const night::TargetEvent& transit) {
    ListCell cell = EventCell(transit);
    if (transit.event.state == night::EventState::kInstant) {
        // Only the text grows; the key remains the time, so the column sorts by transit time and
        // not by altitude.
        cell.text += ", " + DegreesText(transit.altitudeDeg, kAltitudeDecimals);
    }
    return cell;
}

ListCell BestCell(const night::BestInstant& best, double twilightAltitudeDeg) {
    if (best.state != night::BestState::kInstant) {
        return StateCell(NoBestText(best.state, twilightAltitudeDeg), static_cast<int>(best.state));
    }
    return ValueCell(night::ClockMinuteText(best.when), best.when.jd);
}

// "Moon", "planet", the catalogue's words for its object ("galaxy", "open
// cluster", "star"), or empty for a place typed, whose kind is unknown.
ListCell TypeCell(night::TargetKind kind, const std::optional<CatalogueFacts>& object) {
    std::string text;
    if (kind == night::TargetKind::kMoon) {
        text = "Moon";
    } else if (kind == night::TargetKind::kPlanet) {
        text = "planet";
    } else if (object) {
        text = catalogue::TypeWords(object->type);
    } else {
        return {};
    }
    // The value is the same for every type, so the words alone decide the order.
    return {text, {CellOrder::Rank::kValue, 0.0, text}};
}

// A body's visual magnitude at the observation time, or the catalogue's
// for its object; empty for a place typed.
ListCell MagnitudeCell(const night::TargetReport& report, const std::optional<CatalogueFacts>& object) {
    std::optional<double> magnitude;
    // The report's own magnitude goes before the catalogue's; with neither, the cell is empty and
    // sorts last.
    if (report.atTime.appearance) {
        magnitude = report.atTime.appearance->magnitude;
    } else if (object) {
        magnitude = object->magnitude;
    }
    if (!magnitude) return {};
    return ValueCell(FixedText(*magnitude, kMagnitudeDecimals), *magnitude);
}

ListCell MoonSeparationCell(const std::optional<double>& separationDeg) {
    if (!separationDeg) return {};
    return ValueCell(DegreesText(*separationDeg, kAltitudeDecimals), *separationDeg);
}

ListCell HoursCell(double hours) { return ValueCell(FixedText(hours, kHoursDecimals) + " h", hours); }

ListCell AirmassCell(const night::BestInstant& best) {
    if (best.state != night::BestState::kInstant || !best.airmass) return {};
    return ValueCell(FixedText(*best.airmass, kAirmassDecimals), *best.airmass);
}

// Whether row a comes before row b by one cell each, ascending or not.
bool Before(const CellOrder& a, const CellOrder& b, bool descending) {
    // Ranks are compared before the direction is looked at, which keeps states after values and
    // empty cells last when descending too.
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.rank == CellOrder::Rank::kEmpty) return false;
    if (a.text != b.text) return descending ? b.text < a.text : a.text < b.text;
    if (a.value != b.value) return descending ? b.value < a.value : a.value < b.value;
    return false;
}

}  // namespace

const char* ListColumnTitle(ListColumn column) {
    switch (column) {
        case ListColumn::kName:
            return "Name";
        case ListColumn::kType:
            return "Type";
        case ListColumn::kMagnitude:
            return "Mag";
        case ListColumn::kRise:
            return "Rise";
        case ListColumn::kTransit:
            return "Transit";
        case ListColumn::kSet:
            return "Set";
        case ListColumn::kDarkHours:
            return "Dark h";
        case ListColumn::kMoonFreeHours:
            return "Moon-free h";
        case ListColumn::kMoonSeparation:
            return "Moon sep";
        case ListColumn::kBest:
            return "Best";
        case ListColumn::kBestAirmass:
            return "Air mass";
    }
    return "";
}

std::vector<ListCell> TargetListCells(const night::NightPlan& plan, std::size_t target,
                                      const std::optional<CatalogueFacts>& object) {
    // The index is not checked: target must be below plan.targets.size().
    const night::TargetReport& report = plan.targets[target];
    ListCell name{report.name, {CellOrder::Rank::kValue, 0.0, AsciiLower(report.name)}};
    if (report.name.empty()) name = {};
    // The cells stand in the order of ListColumn, whose numbers serve as indices into this row, so
    // a new column needs the same place in both.
    return {name,
            TypeCell(report.kind, object),
            MagnitudeCell(report, object),
            EventCell(report.rise),
            TransitCell(report.transit),
            EventCell(report.set),
            HoursCell(report.darkHoursAboveLimit),
            HoursCell(report.moonFreeDarkHours),
            MoonSeparationCell(report.minMoonSeparationDarkDeg),
            BestCell(report.best, plan.twilightAltitudeDeg),
            AirmassCell(report.best)};
}

std::vector<std::size_t> NightOrder(const std::vector<std::vector<ListCell>>& rows, std::size_t column,
                                    bool descending) {
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Before swaps its operands for a descending sort, rather than the result being reversed, so
    // ties keep list order either way. Values 3, 5, 3 in rows 0, 1, 2 give 0, 2, 1 ascending and
    // 1, 0, 2 descending.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return Before(rows[a][column].order, rows[b][column].order, descending);
    });
    return order;
}

}  // namespace orrivane
