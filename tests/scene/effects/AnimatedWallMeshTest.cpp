// The earlier grid wall: after a second its blocks are pushed out one by one, column by column, a tenth of a
// second apart; a mesh too small for its grid leaves the missing blocks empty instead of reading past it.
#include "scene/effects/AnimatedWallMesh.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshFilter.h"
#include "support/WorldFixture.h"

using namespace game;

namespace {

class AnimatedWallMeshTest : public testing_support::WorldFixture {
protected:
    // A grid mesh of `blocks` blocks of three vertices each, all at the origin.
    AnimatedWallMesh* Make(int blocks, int cols, int rows) {
        engine::SceneObject* o = engine::SceneObject::Create("Grid");
        o->SetActive(false);
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(std::vector<engine::Vec3>(blocks * 3));
        o->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
        auto block = std::make_shared<engine::Mesh>();
        block->SetVertices(std::vector<engine::Vec3>(3));
        auto* w = o->AddComponent<AnimatedWallMesh>();
        w->blockTemplate = block;
        w->colLength = cols;
        w->rowLength = rows;
        o->SetActive(true);
        filter = o->GetComponent<engine::MeshFilter>();
        return w;
    }
    float Z(int vertex) { return filter->sharedMesh->vertices()[vertex].z; }
    engine::MeshFilter* filter = nullptr;
};

TEST_F(AnimatedWallMeshTest, BlocksArePushedOneByOneAfterASecond) {
    AnimatedWallMesh* w = Make(4, 2, 2);
    Step();
    EXPECT_EQ(w->blockVertices(0, 1), (std::vector<int>{3, 4, 5})) << "col by col, then row";
    Step(63);
    EXPECT_EQ(Z(0), 0.0f);
    Step(2);
    EXPECT_EQ(Z(0), 1.0f);
    EXPECT_EQ(Z(3), 0.0f);
    Step(7);
    EXPECT_EQ(Z(5), 1.0f) << "the next block a tenth later";
    EXPECT_EQ(Z(6), 0.0f);
}

TEST_F(AnimatedWallMeshTest, AMeshTooSmallForItsGridLeavesTheMissingBlocksEmpty) {
    engine::LogCapture log;
    AnimatedWallMesh* w = Make(3, 2, 2);
    Step(64 * 2);
    EXPECT_TRUE(log.ContainsSubstring("fewer than 2 x 2 blocks"));
    EXPECT_TRUE(w->blockVertices(1, 1).empty());
    EXPECT_EQ(Z(8), 1.0f);
}

}  // namespace
