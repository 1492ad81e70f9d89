// The names of the catalogue's objects, filed by key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orrivane::catalogue {

// One name of an object under a key.
struct NameEntry {
    std::string key;       // NameKeys::Key of the name, or another key it is filed under
    std::uint32_t object;  // index into the catalogue's objects
    std::uint16_t name;    // index into the object's names
    bool word;             // a common or proper name, matched by its start or a part too; else a designation
};

class NameIndex {
public:
    // Files the entries; the index holds them from then on.
    explicit NameIndex(std::vector<NameEntry> entries);
    NameIndex(NameIndex&&) = default;
    NameIndex& operator=(NameIndex&&) = default;
    NameIndex(const NameIndex&) = delete;  // the filing points into the entries
    NameIndex& operator=(const NameIndex&) = delete;

    // Every entry, in the order filed.
    const std::vector<NameEntry>& Entries() const { return entries_; }

    // The indexes of the entries filed under the key, in the order filed.
    std::vector<std::uint32_t> OfKey(std::string_view key) const;

    // The indexes of the word entries whose key begins with prefix, by key.
    std::vector<std::uint32_t> WordsStartingWith(std::string_view prefix) const;

    // The indexes of the word entries, by key.
    const std::vector<std::uint32_t>& Words() const { return words_; }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    std::vector<NameEntry> entries_;
    std::unordered_map<std::string_view, std::uint32_t> firstOfKey_;  // views into entries_' keys
    std::vector<std::uint32_t> nextOfKey_;                            // the next entry of the same key, or kNone
    std::vector<std::uint32_t> words_;
};

}  // namespace orrivane::catalogue
