// A map that remembers the order in which keys were first added; the save packs its entries in that order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// Entries are never removed, so positions stay stable and packing order is first-insertion order. The
// index is one flat table of (hash, position) pairs probed in a row, so a save of many thousand keys is read
// without an allocation per key for the index and without chasing a node per lookup.
template <typename V>
class OrderedDictionary {
public:
    using Entry = std::pair<std::string, V>;

    // Replaces the value of a present key in place, else appends the entry.
    void Set(std::string_view key, V value) {
        const uint32_t hash = HashOf(key);
        if (const std::size_t at = Locate(key, hash); at != kNone) {
            entries[at].second = std::move(value);
            return;
        }
        if ((entries.size() + 1) * 2 > slots.size()) Rehash(std::max<std::size_t>(16, slots.size() * 2));
        Place(hash, static_cast<uint32_t>(entries.size()));
        entries.emplace_back(std::string(key), std::move(value));
    }

    const V* Find(std::string_view key) const {
        const std::size_t at = Locate(key, HashOf(key));
        return at == kNone ? nullptr : &entries[at].second;
    }
    bool Contains(std::string_view key) const { return Locate(key, HashOf(key)) != kNone; }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() {
        entries.clear();
        slots.clear();
    }
    void reserve(std::size_t n) {
        entries.reserve(n);
        std::size_t want = 16;
        while (want < n * 2) want *= 2;
        if (want > slots.size()) Rehash(want);
    }

    typename std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries.end(); }

    bool operator==(const OrderedDictionary& other) const { return entries == other.entries; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr uint32_t kEmpty = UINT32_MAX;
    struct Slot {
        uint32_t hash = 0;
        uint32_t position = kEmpty;
    };

    static uint32_t HashOf(std::string_view key) {
        return static_cast<uint32_t>(std::hash<std::string_view>{}(key));
    }
    // The entry's position, or kNone. The table is never more than half full, so a probe ends.
    std::size_t Locate(std::string_view key, uint32_t hash) const {
        if (slots.empty()) return kNone;
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.position == kEmpty) return kNone;
            if (slot.hash == hash && entries[slot.position].first == key) return slot.position;
        }
    }
    void Place(uint32_t hash, uint32_t position) {
        const std::size_t mask = slots.size() - 1;
        std::size_t i = hash & mask;
        while (slots[i].position != kEmpty) i = (i + 1) & mask;
        slots[i] = {hash, position};
    }
    // A table of `size` slots (a power of two) holding every entry again.
    void Rehash(std::size_t size) {
        std::vector<Slot> old = std::move(slots);
        slots.assign(size, Slot{});
        for (const Slot& slot : old)
            if (slot.position != kEmpty) Place(slot.hash, slot.position);
    }

    std::vector<Entry> entries;
    std::vector<Slot> slots;
};

}  // namespace game
