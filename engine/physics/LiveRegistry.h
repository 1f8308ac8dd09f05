// LiveRegistry: the enabled components of one kind in the order they were enabled, with adding and
// removing in constant time (a removal leaves a hole that the next read of the list closes).
#pragma once

#include <vector>

namespace engine {

template <typename T>
class LiveRegistry {
public:
    // `index` is the member's own record of its place (-1 when not listed).
    void Add(T* item, int& index) {
        if (index >= 0) return;
        index = static_cast<int>(items.size());
        items.push_back(item);
    }
    void Remove(T* item, int& index) {
        if (index < 0) return;
        if (static_cast<size_t>(index) < items.size() && items[static_cast<size_t>(index)] == item) {
            items[static_cast<size_t>(index)] = nullptr;
            ++holes;
        }
        index = -1;
    }
    // The list without holes. Readers walk it without running hooks, so closing holes here is safe.
    template <typename IndexOf>
    const std::vector<T*>& Compacted(IndexOf indexOf) {
        if (holes == 0) return items;
        size_t kept = 0;
        for (T* item : items) {
            if (!item) continue;
            indexOf(*item) = static_cast<int>(kept);
            items[kept++] = item;
        }
        items.resize(kept);
        holes = 0;
        return items;
    }

private:
    std::vector<T*> items;
    size_t holes = 0;
};

}  // namespace engine
