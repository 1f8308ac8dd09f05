// The pool behind scene objects', components' and routines' memory: blocks by size that never overlap, keep
// their alignment, and come back for the next object after one is freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

struct alignas(64) WideComponent : Component {
    float lanes[16] = {};
};

}  // namespace

VQZ_COMPONENT(WideComponent, engine::Component) {}

namespace {

TEST(ObjectPoolTest, BlocksOfEverySizeAreAlignedAndApart) {
    // Both kinds of block: sizes at and around the edges of their size classes, the largest pooled size and
    // beyond it. Blocks of both kinds are held at once, so neither kind hands out the other's memory.
    struct Kind {
        const char* name;
        void* (*allocate)(std::size_t);
        void (*release)(void*, std::size_t) noexcept;
        std::size_t alignment;
        std::vector<std::size_t> sizes;
    };
    const Kind kinds[] = {
        {"blocks", object_pool::Allocate, object_pool::Release, 16,
         {0, 1, 15, 16, 17, 31, 32, 33, 100, 255, 256, 1000, 2047, 2048, 2049, 5000}},
        {"lines", object_pool::AllocateLines, object_pool::ReleaseLines, 64,
         {0, 1, 63, 64, 65, 100, 127, 128, 129, 320, 1000, 4095, 4096, 4097, 9000}},
    };
    struct Block {
        unsigned char* at;
        std::size_t size;
        const Kind* kind;
    };
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round)
        for (const Kind& kind : kinds)
            for (std::size_t size : kind.sizes) {
                auto* at = static_cast<unsigned char*>(kind.allocate(size));
                ASSERT_NE(at, nullptr);
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % kind.alignment, 0u) << kind.name << " " << size;
                std::memset(at, static_cast<int>(blocks.size() & 0xff), size);
                blocks.push_back({at, size, &kind});
            }
    // Every block still holds its own pattern: none was handed out twice or overlaps another.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& b = blocks[i];
        EXPECT_TRUE(std::all_of(b.at, b.at + b.size, [&](unsigned char c) { return c == (i & 0xff); }))
            << b.kind->name << " block " << i << " of size " << b.size;
    }
    for (const auto& b : blocks) b.kind->release(b.at, b.size);
    for (const Kind& kind : kinds) {
        kind.release(nullptr, 16);  // a null block is ignored, as delete ignores it
        // Freed blocks serve the next requests of their size.
        auto* again = kind.allocate(100);
        std::memset(again, 0xab, 100);
        kind.release(again, 100);
    }
}

TEST(ObjectPoolTest, LineBlocksOfOneSizeLieOneAfterAnotherWhateverElseIsMade) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the pool is off under AddressSanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the pool is off under AddressSanitizer";
#endif
#endif
    // Past the pool's first mebibyte (held here by blocks of a size of their own), two sizes made in turns,
    // as routines' frames and records are: each size's blocks still follow one another, so a walk over them
    // in the order they were made reads packed lines. Sizes nothing else here uses, so the blocks are
    // carved, not taken from a list; one chunk may end among them.
    constexpr std::size_t kFiller = 4032;
    std::vector<void*> filler;
    for (std::size_t held = 0; held < 1200 * 1024; held += kFiller)
        filler.push_back(object_pool::AllocateLines(kFiller));
    constexpr std::size_t kSizes[] = {3008, 3520};
    constexpr int kEach = 12;
    std::vector<unsigned char*> made[2];
    for (int i = 0; i < kEach; ++i)
        for (int k = 0; k < 2; ++k)
            made[k].push_back(static_cast<unsigned char*>(object_pool::AllocateLines(kSizes[k])));
    for (int k = 0; k < 2; ++k) {
        int apart = 0;
        for (int i = 1; i < kEach; ++i)
            if (made[k][size_t(i)] != made[k][size_t(i) - 1] + kSizes[k]) ++apart;
        EXPECT_LE(apart, 1) << "blocks of " << kSizes[k] << " bytes";
        for (unsigned char* b : made[k]) object_pool::ReleaseLines(b, kSizes[k]);
    }
    for (void* b : filler) object_pool::ReleaseLines(b, kFiller);
}

class ObjectPoolWorldTest : public testing_support::WorldFixture {};

TEST_F(ObjectPoolWorldTest, ObjectsFreedByTheThousandComeBackWhole) {
    // A board's worth of objects made, freed and made again: every object answers for itself, and a class
    // aligned wider than the pool's blocks keeps its alignment.
    for (int round = 0; round < 3; ++round) {
        std::vector<SceneObject*> made;
        for (int i = 0; i < 2000; ++i) {
            SceneObject* o = SceneObject::Create("Tile" + std::to_string(i));
            WideComponent* wide = o->AddComponent<WideComponent>();
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % 64, 0u);
            wide->lanes[15] = static_cast<float>(i);
            made.push_back(o);
        }
        Step();
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(made[size_t(i)]->name, "Tile" + std::to_string(i));
            ASSERT_EQ(made[size_t(i)]->GetComponent<WideComponent>()->lanes[15], static_cast<float>(i));
        }
        for (SceneObject* o : made) Destroy(o);
        Step();
    }
}

}  // namespace
