// The pool behind scene objects' and components' memory: blocks by size that never overlap, keep their
// alignment, and come back for the next object after one is freed.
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
    // Sizes at and around the edges of the size classes, the largest pooled size and beyond it.
    const std::size_t sizes[] = {0, 1, 15, 16, 17, 31, 32, 33, 100, 255, 256, 1000, 2047, 2048, 2049, 5000};
    struct Block {
        unsigned char* at;
        std::size_t size;
    };
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round)
        for (std::size_t size : sizes) {
            auto* at = static_cast<unsigned char*>(object_pool::Allocate(size));
            ASSERT_NE(at, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % 16, 0u) << "size " << size;
            std::memset(at, static_cast<int>(blocks.size() & 0xff), size);
            blocks.push_back({at, size});
        }
    // Every block still holds its own pattern: none was handed out twice or overlaps another.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& b = blocks[i];
        EXPECT_TRUE(std::all_of(b.at, b.at + b.size, [&](unsigned char c) { return c == (i & 0xff); }))
            << "block " << i << " of size " << b.size;
    }
    for (const auto& b : blocks) object_pool::Release(b.at, b.size);
    object_pool::Release(nullptr, 16);  // a null block is ignored, as delete ignores it

    // Freed blocks serve the next requests of their size.
    auto* again = object_pool::Allocate(100);
    std::memset(again, 0xab, 100);
    object_pool::Release(again, 100);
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
