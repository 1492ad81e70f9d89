// The night window's observing list: the main window's target first, always
// there, then the targets added by name or from targets files, each with
// its choice of being drawn on the chart.  The rules of adding, removing
// and loading live here; the window shows the list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/night_window/catalogue_facts.hpp"
#include "night/night_plan.hpp"
#include "night/targets_file.hpp"

namespace orrivane {

struct ListEntry {
    night::TargetText target;
    std::optional<CatalogueFacts> object;   // for an object added by its name in the catalogue
    std::optional<night::MeanPlace> place;  // as the planner reads the texts; none when it cannot
    bool charted = true;
};

// Where an addition went: the new row, or the row already holding the same
// object, which the window then selects.
struct Addition {
    std::size_t row = 0;
    bool added = false;
};

class ObservingList {
public:
    // A list of the main window's target alone, drawn.
    explicit ObservingList(const night::TargetText& mainTarget);

    // Replaces the first row's texts by the main window's target as it now
    // stands, keeping its chart choice.  Texts the planner cannot read are
    // kept too: the planner then refuses the night, naming the field.
    void setMainTarget(const night::TargetText& target);

    // Adds a target at the end, drawn, unless the list already holds the
    // same object (under any of its names, or at a place within 1″ at
    // J2000): then nothing is added and the row holding it is given.
    // Throws NightInputError when the texts cannot be read.
    Addition add(const night::TargetText& target, const std::optional<CatalogueFacts>& object = std::nullopt);

    // Appends a targets file's rows, every one of them, duplicates included.
    // Gives the file's warnings, and one naming the rows that repeat
    // objects already listed.
    std::vector<std::string> append(const night::TargetsList& file);

    // Appends a row kept from an earlier run, with what the catalogue said
    // of its object, without looking for the object among the rows: the
    // rows were kept from a list that already holds each object once.
    // Throws NightInputError when the texts cannot be read.
    void restore(const night::TargetsRow& row, const std::optional<CatalogueFacts>& object);

    // Removes a row; the first row cannot be removed.  False when nothing
    // was removed.
    bool remove(std::size_t row);

    void setCharted(std::size_t row, bool charted);
    // What the catalogue says of a row's object, as kept from an earlier run.
    void setCatalogueFacts(std::size_t row, const std::optional<CatalogueFacts>& object);

    const std::vector<ListEntry>& entries() const { return entries_; }

    // The rows as a targets file writes them.
    std::vector<night::TargetsRow> fileRows() const;

    // The places in entries() of the rows drawn, in list order.
    std::vector<std::size_t> chartedRows() const;

private:
    std::optional<std::size_t> rowOf(const ListEntry& entry) const;
    // Appends an entry with the names it is compared by.
    void push(ListEntry entry);

    std::vector<ListEntry> entries_;
    // Per row, the names its object is compared by, folded to lower case:
    // kept so that a look for an object does not fold every row's names again.
    std::vector<std::vector<std::string>> comparedNames_;
};

}  // namespace orrivane
