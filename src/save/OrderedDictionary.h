// A map that remembers the order in which keys were first added; the save packs its entries in that order.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// Entries are never removed, so positions stay stable and packing order is first-insertion order.
template <typename V>
class OrderedDictionary {
public:
    using Entry = std::pair<std::string, V>;

    // Replaces the value of a present key in place, else appends the entry.
    void Set(std::string_view key, V value) {
        if (auto it = index.find(key); it != index.end()) {
            entries[it->second].second = std::move(value);
            return;
        }
        auto inserted = index.emplace(std::string(key), entries.size()).first;
        entries.emplace_back(inserted->first, std::move(value));
    }

    const V* Find(std::string_view key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    bool Contains(std::string_view key) const { return index.find(key) != index.end(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() {
        entries.clear();
        index.clear();
    }
    void reserve(std::size_t n) {
        entries.reserve(n);
        index.reserve(n);
    }

    typename std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries.end(); }

    bool operator==(const OrderedDictionary& other) const { return entries == other.entries; }

private:
    // Lookups by string_view without building a std::string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index;
};

}  // namespace game
