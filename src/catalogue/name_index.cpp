/*
 * Files name entries by key, as hash-map chains of equal keys for exact lookup and as a sorted
 * list of words for prefix search, both built once in the constructor as indexes into entries_.
 */
#include "catalogue/name_index.hpp"

#include <algorithm>

namespace orrivane::catalogue {

NameIndex::NameIndex(std::vector<NameEntry> entries)
    : entries_(std::move(entries)), nextOfKey_(entries_.size(), kNone) {
    firstOfKey_.reserve(entries_.size());
    std::vector<std::uint32_t> lastOfKey(entries_.size(), kNone);
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const auto [first, added] = firstOfKey_.try_emplace(entries_[i].key, i);
        if (!added) {
            // Appended after the key's last entry, kept at the key's first.
            std::uint32_t last = first->second;
            // With entries 2, 5 and 9 under one key, 5 is linked after 2, then lastOfKey[2] = 5
            // sends 9 straight after 5 without walking the chain.
            if (lastOfKey[last] != kNone) last = lastOfKey[last];
            nextOfKey_[last] = i;
            lastOfKey[first->second] = i;
        }
        if (entries_[i].word) words_.push_back(i);
    }
    std::sort(words_.begin(), words_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return entries_[a].key < entries_[b].key; });
}

std::vector<std::uint32_t> NameIndex::OfKey(std::string_view key) const {
    std::vector<std::uint32_t> found;
    const auto first = firstOfKey_.find(key);
    if (first == firstOfKey_.end()) return found;
    for (std::uint32_t i = first->second; i != kNone; i = nextOfKey_[i]) found.push_back(i);
    return found;
}

std::vector<std::uint32_t> NameIndex::WordsStartingWith(std::string_view prefix) const {
    // A prefix sorts no later than any key that begins with it, so the matches form one run
    // starting here; an empty prefix gives every word.
    auto it = std::lower_bound(words_.begin(), words_.end(), prefix,
                               [&](std::uint32_t entry, std::string_view p) { return entries_[entry].key < p; });
    std::vector<std::uint32_t> found;
    for (; it != words_.end() && entries_[*it].key.starts_with(prefix); ++it) found.push_back(*it);
    return found;
}

}  // namespace orrivane::catalogue
