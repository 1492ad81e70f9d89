/*
 * Ranks names by running one edit-distance table twice per name, against its parts and against the
 * whole, and sorting indexes by the resulting pair.
 */
#include "numeric/name_distance.hpp"

#include <algorithm>
#include <utility>

namespace orrivane {

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::size_t EditDistance(std::string_view typed, std::string_view name, bool anywhere) {
    std::vector<std::size_t> row(name.size() + 1);
    // row[j] holds the cost of turning the typed bytes read so far into the first j of name, or
    // with anywhere into a stretch ending at j; the zeros let that stretch begin at any j.
    for (std::size_t j = 0; j <= name.size(); ++j) row[j] = anywhere ? 0 : j;
    for (std::size_t i = 1; i <= typed.size(); ++i) {
        // Keeps the previous row's value at j - 1, which the in-place update overwrites before it
        // is needed.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= name.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (typed[i - 1] == name[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    // Taking the minimum lets the stretch end anywhere: "bc" against "abcd" gives 0, but 2 against
    // the whole name.
    return anywhere ? *std::min_element(row.begin(), row.end()) : row[name.size()];
}

std::vector<std::size_t> NearestFirst(std::string_view typed, const std::vector<std::string_view>& names) {
    std::vector<std::pair<std::size_t, std::size_t>> distance;  // (to a part, to the whole)
    distance.reserve(names.size());
    for (std::string_view name : names) {
        distance.emplace_back(EditDistance(typed, name, true), EditDistance(typed, name, false));
    }
    std::vector<std::size_t> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Only indexes move, so distance stays aligned with names throughout the sort.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return distance[x] < distance[y]; });
    return order;
}

}  // namespace orrivane
