// Small blocks for scene objects, components and their life records, kept in free lists by size.
//
// A level makes and frees thousands of them at a time (a board's tiles): the general allocator then sorts
// its bins on nearly every request, while a freed block of a size here is handed to the next request of that
// size at once. Blocks are never given back to the system; a freed one waits for the next object of its size.
// Each thread keeps lists of its own. Builds with AddressSanitizer take every block from the general
// allocator, so that a use after free is still found.
#pragma once

#include <cstddef>
#include <new>

namespace engine {

namespace object_pool {
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;
// Blocks on whole 64-byte cache lines, in lists of their own: for records a frame step reads a line at a
// time (routines' frames and records), so that one never straddles a line it did not need. Blocks of one
// size made one after another lie one after another, apart from those of other sizes.
void* AllocateLines(std::size_t size);
void ReleaseLines(void* block, std::size_t size) noexcept;
}  // namespace object_pool

// An allocator over the pool, for the shared records that std::allocate_shared makes.
template <typename T>
struct ObjectPoolAllocator {
    using value_type = T;
    ObjectPoolAllocator() = default;
    template <typename U>
    ObjectPoolAllocator(const ObjectPoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(object_pool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { object_pool::Release(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const ObjectPoolAllocator<U>&) const {
        return true;
    }
};

}  // namespace engine
