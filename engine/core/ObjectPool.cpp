// The free lists behind scene objects' and components' memory.
#include "engine/core/ObjectPool.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VQZ_POOL_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VQZ_POOL_OFF 1
#endif

namespace engine::object_pool {

#ifdef VQZ_POOL_OFF

void* Allocate(std::size_t size) {
    return ::operator new(size);
}
void Release(void* block, std::size_t) noexcept {
    ::operator delete(block);
}
void* AllocateLines(std::size_t size) {
    return ::operator new(size, std::align_val_t{64});
}
void ReleaseLines(void* block, std::size_t) noexcept {
    ::operator delete(block, std::align_val_t{64});
}

#else

namespace {
constexpr std::size_t kGrain = 16;  // blocks keep the alignment the general allocator gives
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kChunk = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Constant-initialised and trivially destroyed: no start-up or exit code runs for it, so objects freed while
// the program ends (static caches of templates) still find their lists.
struct Lists {
    FreeBlock* free[kClasses];
    char* cursor;
    std::size_t left;
};
// Initial-exec: the library is loaded with the program, so its lists are reached without a lookup call.
__attribute__((tls_model("initial-exec"))) thread_local Lists lists{};

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - (size ? 1 : 0);
}

void* Carve(std::size_t blockSize) {
    Lists& l = lists;
    if (l.left < blockSize) {
        // What is left of the old chunk goes to its size's list rather than being lost.
        if (l.left >= kGrain) {
            const std::size_t c = l.left / kGrain - 1;
            auto* rest = reinterpret_cast<FreeBlock*>(l.cursor);
            rest->next = l.free[c];
            l.free[c] = rest;
        }
        l.cursor = static_cast<char*>(::operator new(kChunk));
        l.left = kChunk;
    }
    void* block = l.cursor;
    l.cursor += blockSize;
    l.left -= blockSize;
    return block;
}
}  // namespace

void* Allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    Lists& l = lists;
    if (FreeBlock* b = l.free[c]) {
        l.free[c] = b->next;
        return b;
    }
    return Carve((c + 1) * kGrain);
}

namespace {
constexpr std::size_t kLine = 64;
constexpr std::size_t kLargestLines = 4096;
constexpr std::size_t kLineClasses = kLargestLines / kLine;

// The first mebibyte of line blocks (all a level's few hundred routines need) comes from 256 KiB chunks,
// every size carved from one chunk in turn. Past it, each size is carved from 2 MiB chunks of its own, on
// huge pages where the system gives them: with tens of thousands of routines, their frames and their
// records (sizes of their own) then lie packed one after another in the order they started, the order the
// frame step walks them, rather than a frame and a record taking turns. The walk's lines then fill every
// set of the cache (with turns, the lines it skipped held half the sets' places) and with small pages
// nearly each of them would cost a walk of the page tables as well.
constexpr std::size_t kHugeChunk = 2 * 1024 * 1024;
constexpr std::size_t kSmallChunksUpTo = 1024 * 1024;

struct LineCursor {
    char* at;
    std::size_t left;
};

struct LineLists {
    FreeBlock* free[kLineClasses];
    LineCursor shared;  // the first mebibyte's
    LineCursor bySize[kLineClasses];
    std::size_t made;  // bytes of chunks made so far
};

__attribute__((tls_model("initial-exec"))) thread_local LineLists lineLists{};

char* NewLineChunk(LineLists& l, LineCursor& c) {
    if (&c == &l.shared) {
        c.left = kChunk;
        l.made += kChunk;
        return static_cast<char*>(::operator new(kChunk, std::align_val_t{kLine}));
    }
    c.left = kHugeChunk;
    l.made += kHugeChunk;
    void* chunk = ::operator new(kHugeChunk, std::align_val_t{kHugeChunk});
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(chunk, kHugeChunk, MADV_HUGEPAGE);  // a hint: without huge pages the chunk works the same
#endif
    return static_cast<char*>(chunk);
}

std::size_t LineClassOf(std::size_t size) {
    return (size + kLine - 1) / kLine - (size ? 1 : 0);
}

// What is left of a chunk goes to its size's list rather than being lost.
void GiveRest(LineLists& l, LineCursor& c) {
    if (c.left >= kLine) {
        auto* rest = reinterpret_cast<FreeBlock*>(c.at);
        const std::size_t rc = c.left / kLine - 1;
        rest->next = l.free[rc];
        l.free[rc] = rest;
    }
    c.left = 0;
}
}  // namespace

void* AllocateLines(std::size_t size) {
    if (size > kLargestLines) return ::operator new(size, std::align_val_t{kLine});
    const std::size_t c = LineClassOf(size);
    LineLists& l = lineLists;
    if (FreeBlock* b = l.free[c]) {
        l.free[c] = b->next;
        return b;
    }
    const std::size_t blockSize = (c + 1) * kLine;
    LineCursor* cur = &l.shared;
    if (l.made >= kSmallChunksUpTo && l.shared.left < blockSize) {
        GiveRest(l, l.shared);
        cur = &l.bySize[c];
    }
    if (cur->left < blockSize) {
        GiveRest(l, *cur);
        cur->at = NewLineChunk(l, *cur);
    }
    void* block = cur->at;
    cur->at += blockSize;
    cur->left -= blockSize;
    return block;
}

void ReleaseLines(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargestLines) {
        ::operator delete(block, std::align_val_t{kLine});
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    LineLists& l = lineLists;
    const std::size_t c = LineClassOf(size);
    b->next = l.free[c];
    l.free[c] = b;
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = ClassOf(size);
    auto* b = static_cast<FreeBlock*>(block);
    Lists& l = lists;
    b->next = l.free[c];
    l.free[c] = b;
}

#endif

}  // namespace engine::object_pool
