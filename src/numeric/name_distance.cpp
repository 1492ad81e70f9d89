#include "numeric/name_distance.hpp"

#include <algorithm>
#include <vector>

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
    for (std::size_t j = 0; j <= name.size(); ++j) row[j] = anywhere ? 0 : j;
    for (std::size_t i = 1; i <= typed.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= name.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (typed[i - 1] == name[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return anywhere ? *std::min_element(row.begin(), row.end()) : row[name.size()];
}

}  // namespace orrivane
