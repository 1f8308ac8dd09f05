// The sorting plant's scenery in a real window under a private Xvfb: behind the board, through the level's
// own camera, the side wall of merged blocks stands across the top of the picture, and its pixels change as
// its blocks slide.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ScreenCapture.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "scene/effects/AnimatedWall.h"
#include "support/LevelHarness.h"
#include "window/CodeBuiltLevelWindowTest.h"
#include "window/WindowTest.h"

using namespace engine;

namespace {

using SortingPlantWindowTest = testing_support::CodeBuiltLevelWindowTest;

int Distance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Pixels of the rectangle that differ between two pictures.
int Changed(const Texture& a, const Texture& b, Rect r) {
    int n = 0;
    for (int y = int(r.y); y <= int(r.yMax()); ++y)
        for (int x = int(r.x); x <= int(r.xMax()); ++x)
            if (Distance(a.GetPixel32(x, y), b.GetPixel32(x, y)) > 24) ++n;
    return n;
}

TEST_F(SortingPlantWindowTest, TheBackWallIsDrawnBehindTheBoardAndItsBlocksSlide) {
    auto backend = testing_support::OpenWindow();
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    EnsureMediaSystems(world);
    testing_support::LevelHarness harness(temp.path());
    ASSERT_TRUE(
        StartSceneryLevel(world, harness, 7, 8, "Prefabs/LevelRender/Plant01Works"));  // the plant's size
    world.Run(32);

    std::vector<game::AnimatedWall*> walls = world.FindObjectsOfType<game::AnimatedWall>();
    game::AnimatedWall* side = nullptr;
    for (auto* w : walls)
        if (w->role == game::AnimatedWall::Role::Wall) side = w;
    ASSERT_TRUE(side) << "the plant's side wall";
    Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    // The wall's screen box at rest, from its merged mesh's corner blocks.
    const Transform& meshSpace = side->combinedMeshObject->transform();
    auto onScreen = [&](int row, int col) {
        const auto& idx = side->blockVertices(row, col);
        Vec3 centre{};
        for (int i : idx) centre = centre + side->sourceVertices()[i];
        const Vec3 s =
            camera->WorldToScreenPoint(meshSpace.TransformPoint(centre * (1.0f / float(idx.size()))));
        return Vec2{s.x, s.y};
    };
    const Vec2 corners[] = {onScreen(0, 0), onScreen(0, side->gridSizeCol - 1),
                            onScreen(side->rowCount() - 1, 0),
                            onScreen(side->rowCount() - 1, side->gridSizeCol - 1)};
    Rect box{1e9f, 1e9f, 0, 0};
    float right = -1e9f, top = -1e9f;
    for (Vec2 c : corners) {
        box.x = std::min(box.x, c.x), box.y = std::min(box.y, c.y);
        right = std::max(right, c.x), top = std::max(top, c.y);
    }
    box.x = std::max(box.x, 0.0f), box.y = std::max(box.y, 0.0f);
    box.width = std::min(right, 1279.0f) - box.x, box.height = std::min(top, 719.0f) - box.y;
    ASSERT_GT(box.width, 20) << "the wall stands in the picture";
    ASSERT_GT(box.height, 20);

    auto first = testing_support::Shot("plant-wall-1");
    ASSERT_TRUE(first);
    world.Run(48);  // longer than any of the wall's holds
    auto second = testing_support::Shot("plant-wall-2");
    ASSERT_TRUE(second);
    EXPECT_GT(Changed(*first, *second, box), 200) << "the wall's blocks slide";
}

}  // namespace
