/*
 * Holds the rows of the observing list and finds whether a coming target is already among them, by
 * name or by place. Two vectors run in parallel, the entries and the folded names they are
 * compared by, so whatever changes one at an index must change the other. Row 0 is the main
 * window's target: it is made by the constructor, replaced in place and not removable, and it
 * alone may lack a readable place. add() refuses a duplicate, while append() and restore() keep
 * it.
 */
#include "app/night_window/observing_list.hpp"

#include <algorithm>

#include "app/night_window/night_inputs.hpp"
#include "numeric/name_distance.hpp"

namespace orrivane {

namespace {

// An entry whose texts must be readable: throws NightInputError otherwise.
ListEntry EntryOf(const night::TargetText& target, bool charted) {
    // PlannedPlace reads the texts and throws before an entry exists, so callers that build the
    // entry first leave the list unchanged on a refusal.
    return {target, {}, night::PlannedPlace(target), charted};
}

// Every name of an entry, folded to lower case; none for an entry without a name.
std::vector<std::string> FoldedNames(const ListEntry& entry) {
    std::vector<std::string> names;
    if (!entry.target.name.empty()) names.push_back(AsciiLower(entry.target.name));
    if (entry.object) {
        for (const std::string& name : entry.object->otherNames) names.push_back(AsciiLower(name));
    }
    return names;
}

// The names a row at a place in the list is compared by: its folded names,
// but none for the first row of a place the main window names no object
// for, which is called kUnnamedTarget, no object's name.
std::vector<std::string> ComparedNames(const ListEntry& entry, std::size_t row) {
    // Without this, a target the user happens to call by that placeholder would be taken for the
    // main window's row. The exception holds for row 0 alone.
    if (row == 0 && entry.target.name == kUnnamedTarget) return {};
    return FoldedNames(entry);
}

// The main window's entry, whose texts may not be readable.
ListEntry MainEntryOf(const night::TargetText& target, bool charted) {
    try {
        return EntryOf(target, charted);
    } catch (const night::NightInputError&) {
        // An entry without a place can still be matched by name, but not by place.
        return {target, {}, std::nullopt, charted};
    }
}

}  // namespace

ObservingList::ObservingList(const night::TargetText& mainTarget) { push(MainEntryOf(mainTarget, true)); }

void ObservingList::push(ListEntry entry) {
    // Must come before the entry is pushed: entries_.size() is then the index the row will get,
    // and ComparedNames treats index 0 differently.
    comparedNames_.push_back(ComparedNames(entry, entries_.size()));
    entries_.push_back(std::move(entry));
}

void ObservingList::setMainTarget(const night::TargetText& target) {
    // The chart choice is carried over, but the new entry has no catalogue facts; they have to be
    // set again with setCatalogueFacts.
    entries_.front() = MainEntryOf(target, entries_.front().charted);
    comparedNames_.front() = ComparedNames(entries_.front(), 0);
}

std::optional<std::size_t> ObservingList::rowOf(const ListEntry& coming) const {
    const std::vector<std::string> names = FoldedNames(coming);
    const auto named = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        const ListEntry& entry = entries_[row];
        const bool sameName = std::any_of(comparedNames_[row].begin(), comparedNames_[row].end(), named);
        // Either match is enough: an object whose other names include "NGC 224" finds a row named
        // "ngc 224" even if their places differ, and two nameless rows can match by place alone.
        // The first matching row is returned.
        if (sameName || (entry.place && coming.place && night::SamePlace(*entry.place, *coming.place))) return row;
    }
    return std::nullopt;
}

Addition ObservingList::add(const night::TargetText& target, const std::optional<CatalogueFacts>& object) {
    ListEntry entry = EntryOf(target, true);
    // Set before rowOf, so that the object's other names take part in the search.
    entry.object = object;
    // The known row is left as it is, with its own chart choice and facts.
    if (const std::optional<std::size_t> known = rowOf(entry)) return {*known, false};
    push(std::move(entry));
    return {entries_.size() - 1, true};
}

std::vector<std::string> ObservingList::append(const night::TargetsList& file) {
    std::vector<std::string> warnings = file.warnings;
    std::vector<ListEntry> coming;
    coming.reserve(file.rows.size());
    std::string repeated;
    for (std::size_t i = 0; i < file.rows.size(); ++i) {
        // All the file's rows are read before one is pushed, so an unreadable row throws with the
        // list unchanged. For the same reason rowOf sees the list as it was, and a row repeated
        // within the file itself is not reported.
        coming.push_back(EntryOf(file.rows[i].target, file.rows[i].charted));
        if (rowOf(coming.back())) {
            // Rows are numbered from 1: indexes 1 and 4 give "2, 5".
            repeated += (repeated.empty() ? "" : ", ") + std::to_string(i + 1);
        }
    }
    if (!repeated.empty()) warnings.push_back("rows " + repeated + " of the file were already in the list; kept twice");
    for (ListEntry& entry : coming) push(std::move(entry));
    return warnings;
}

// Makes no search for duplicates, so rows that append() kept twice both come back.
void ObservingList::restore(const night::TargetsRow& row, const std::optional<CatalogueFacts>& object) {
    ListEntry entry = EntryOf(row.target, row.charted);
    entry.object = object;
    push(std::move(entry));
}

bool ObservingList::remove(std::size_t row) {
    // Refusing row 0 also keeps the list from becoming empty, which setMainTarget relies on when
    // it calls front(). Rows after the removed one move down by one index.
    if (row == 0 || row >= entries_.size()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row));
    comparedNames_.erase(comparedNames_.begin() + static_cast<std::ptrdiff_t>(row));
    return true;
}

void ObservingList::setCharted(std::size_t row, bool charted) {
    if (row < entries_.size()) entries_[row].charted = charted;
}

void ObservingList::setCatalogueFacts(std::size_t row, const std::optional<CatalogueFacts>& object) {
    if (row >= entries_.size()) return;
    entries_[row].object = object;
    // The facts bring other names with them, so the names compared must be made again.
    comparedNames_[row] = ComparedNames(entries_[row], row);
}

// The main window's row comes first in the result; catalogue facts are left out.
std::vector<night::TargetsRow> ObservingList::fileRows() const {
    std::vector<night::TargetsRow> rows;
    rows.reserve(entries_.size());
    for (const ListEntry& entry : entries_) rows.push_back({entry.target, entry.charted});
    return rows;
}

// Gives indexes into the list in ascending order, row 0 included; a later remove() can make them
// point at other rows.
std::vector<std::size_t> ObservingList::chartedRows() const {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < entries_.size(); ++row) {
        if (entries_[row].charted) rows.push_back(row);
    }
    return rows;
}

}  // namespace orrivane
