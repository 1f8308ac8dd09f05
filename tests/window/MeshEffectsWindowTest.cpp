// UI mesh effects and animated walls in a real window under a private Xvfb: an outline rings a square on the
// diagonals too, a soft shadow falls below and right of its graphic, a skew moves one corner only; and a wall
// of blocks merged into one mesh draws its blocks, with a block its sequence pushes drawn at its new place.
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/effects/AnimatedWall.h"
#include "scene/effects/AnimatedWallAnimData.h"
#include "ui/screens/BetterOutlineGeneric.h"
#include "ui/screens/SkewEffectGeneric.h"
#include "ui/screens/SoftShadowGeneric.h"
#include "window/WindowTest.h"

using namespace engine;
using testing_support::CountAround;
using testing_support::Near;

namespace {

// Both tests build a small scene in code, capture the window and count matching pixels in small
// patches around chosen points. The first puts three white squares on one canvas, each with a
// single mesh effect, and probes just outside their plain rectangles. The second sets up a wall
// while it is inactive, activates it and captures it twice, before and after its sequence moves a
// block; its points come from projecting world positions through the camera. Each test opens its
// own window and World.
const Color kWhite{1, 1, 1, 1};
const Color kRed{0.9f, 0.1f, 0.1f, 1};
const Color kBlue{0.1f, 0.3f, 1.0f, 1};

// The squares are 80 wide and their centres 200 apart, which leaves 120 between neighbours. The
// longest reach used below is the skew's 30, so no effect touches the next square.
Image* Square(SceneObject* canvas, const char* name, Vec2 at) {
    SceneObject* o = SceneObject::Create(name, canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta({80, 80});
    auto* image = o->AddComponent<Image>();
    image->SetColor(kWhite);
    return image;
}

}  // namespace

class MeshEffectsWindowTest : public testing_support::WindowTest {};

TEST_F(MeshEffectsWindowTest, OutlineShadowAndSkewDrawWhereTheirCopiesAndCornersGo) {
    auto backend = testing_support::OpenWindow(640, 360);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    testing_support::AddMainCamera();
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    Image* outlined = Square(canvas, "Outlined", {-200, 0});
    auto* outline = outlined->gameObject()->AddComponent<game::BetterOutlineGeneric>();
    outline->SetEffectColor(kRed);
    outline->SetEffectDistance({8, 8});
    Image* shadowed = Square(canvas, "Shadowed", {0, 0});
    auto* shadow = shadowed->gameObject()->AddComponent<game::SoftShadowGeneric>();
    shadow->SetEffectColor(kBlue);
    // Positive x goes right and negative y goes down, which puts the shadow below and right.
    shadow->SetEffectDistance({14, -14});
    shadow->SetBlurSpread(3);
    Image* skewed = Square(canvas, "Skewed", {200, 0});
    skewed->gameObject()->AddComponent<game::SkewEffectGeneric>()->SetUpperRightOffset({30, 0});
    world.Run(4);
    auto shot = testing_support::Shot("mesh-effects");
    ASSERT_TRUE(shot);
    Canvas::ForceUpdateCanvases();

    const Rect a = testing_support::ScreenRectOf(outlined->gameObject(), "outlined");
    // Straight copies reach 8 pixels out beside the edges, diagonal ones about 5.7 pixels out at the corners:
    // the corner is rounded off, where four diagonal copies at (8, 8) would fill it square.
    EXPECT_GT(CountAround(*shot, {a.x - 5, a.center().y}, 1, Near(kRed)), 5) << "left of the square";
    EXPECT_GT(CountAround(*shot, {a.center().x, a.yMax() + 5}, 1, Near(kRed)), 5) << "above the square";
    EXPECT_GT(CountAround(*shot, {a.x - 3, a.yMax() + 3}, 1, Near(kRed)), 5) << "round the corner";
    // The patch covers 6 to 8 pixels out on both axes. Diagonal copies end at about 5.7, and a
    // straight copy moves along one axis only, so neither gets here.
    EXPECT_EQ(CountAround(*shot, {a.x - 7, a.yMax() + 7}, 1, Near(kRed)), 0) << "but not square-cornered";
    EXPECT_GT(CountAround(*shot, a.center(), 3, Near(kWhite)), 40) << "the square on top";

    const Rect b = testing_support::ScreenRectOf(shadowed->gameObject(), "shadowed");
    // A loose test of hue, because a soft shadow blends with what lies behind it and need not show
    // kBlue itself.
    auto bluish = [](Color32 c) { return c.b > c.r + 40 && c.b > c.g + 20; };
    EXPECT_GT(CountAround(*shot, {b.xMax() + 8, b.y - 8}, 2, bluish), 20) << "shadow below right";
    EXPECT_EQ(CountAround(*shot, {b.x - 6, b.yMax() + 6}, 2, bluish), 0) << "none above left";

    const Rect c = testing_support::ScreenRectOf(skewed->gameObject(), "skewed");
    // The right edge now leans from 30 out at the top to 0 at the bottom. Three pixels under the
    // top it is still about 29 out, so a point 20 out is white; three above the bottom it is about
    // 1 out, so the same point there is empty.
    EXPECT_GT(CountAround(*shot, {c.xMax() + 20, c.yMax() - 3}, 2, Near(kWhite)), 10)
        << "the top right moved";
    EXPECT_EQ(CountAround(*shot, {c.xMax() + 20, c.y + 3}, 2, Near(kWhite)), 0) << "the bottom right stayed";
    EXPECT_GT(CountAround(*shot, {c.x + 3, c.yMax() - 3}, 2, Near(kWhite)), 10) << "the top left stayed";
}

TEST_F(MeshEffectsWindowTest, AMergedWallDrawsItsBlocksAndAPushedBlockAtItsNewPlace) {
    auto backend = testing_support::OpenWindow(640, 360);
    ASSERT_TRUE(backend);
    World world(std::move(backend));
    SceneObject* eye = testing_support::AddMainCamera();
    // Height 1 is halfway between the rest row at 0 and the pushed block at 2, so both places are
    // in view.
    eye->transform().SetPosition({0, 1, -10});
    Camera* camera = eye->GetComponent<Camera>();

    SceneObject* root = SceneObject::Create("Wall");
    // The root stays inactive until the wall and its sequence have all their fields, so neither
    // starts half set up.
    root->SetActive(false);
    SceneObject* merged = SceneObject::Create("Merged", root);
    merged->transform().SetLocalPosition({-2, 0, 0});  // the merged mesh counts from the top cube's place
    auto* filter = merged->AddComponent<MeshFilter>();
    auto* renderer = merged->AddComponent<MeshRenderer>();
    // Unlit keeps the red as given, so Near can compare it without any shading.
    renderer->SetMaterial(std::make_shared<Material>(ShaderKind::Unlit));
    renderer->material()->SetColor(kRed);
    SceneObject* top = nullptr;
    for (int i = 0; i < 3; ++i) {  // one row of three blocks with a block's width between them
        SceneObject* b = SceneObject::Create("Block", root);
        b->transform().SetLocalPosition({-2.0f + 2.0f * i, 0, 0});
        // The blocks get a mesh but no renderer, so red on the screen can only come from the
        // merged mesh.
        b->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(PrimitiveType::Cube);
        if (i == 0) top = b;
    }
    auto* wall = root->AddComponent<game::AnimatedWall>();
    wall->combinedMeshObject = filter;
    wall->topCube = top;
    // Columns and rows must agree with the three blocks made above and with CreateEmptyData(3, 1)
    // below.
    wall->gridSizeCol = 3;
    wall->gridSizeRow = 1;
    // One step is one unit up, so the value 2 in the sequence lifts a block from y 0 to y 2.
    wall->offsetUnitSize = {0, 1, 0};
    auto* seq = root->AddComponent<game::AnimatedWallAnimData>();
    seq->targetWall = wall;
    auto rest = game::AnimatedWallAnimData::AnimatedData::CreateEmptyData(3, 1);
    auto pushed = rest;
    pushed.animDataCols[1].animDataRows[0] = 2;  // the middle block two steps up
    // With no transition time the block jumps to its place and is not caught halfway.
    pushed.animTransitionTime = 0;
    // The half second has to outlast the three frames before the first picture and be over within
    // the forty that follow. The long delay after the push then holds the block still for the
    // second picture.
    rest.postAnimDelay = 0.5f;
    pushed.postAnimDelay = 100;
    seq->animationSequence = {rest, pushed};
    root->SetActive(true);

    world.Run(3);
    auto before = testing_support::Shot("wall-at-rest");
    ASSERT_TRUE(before);
    auto screen = [&](Vec3 p) {
        const Vec3 s = camera->WorldToScreenPoint(p);
        return Vec2{s.x, s.y};
    };
    for (float x : {-2.0f, 0.0f, 2.0f})
        EXPECT_GT(CountAround(*before, screen({x, 0, 0}), 3, Near(kRed)), 40) << "block at " << x;
    // The cubes are one unit wide at -2, 0 and 2, so -1 is the middle of a gap.
    EXPECT_EQ(CountAround(*before, screen({-1, 0, 0}), 3, Near(kRed)), 0) << "the gap between blocks";
    // Nothing is red here before the push, so the red found later at this point must be the moved
    // block.
    EXPECT_EQ(CountAround(*before, screen({0, 2, 0}), 3, Near(kRed)), 0);

    world.Run(40);
    auto after = testing_support::Shot("wall-pushed");
    ASSERT_TRUE(after);
    EXPECT_GT(CountAround(*after, screen({0, 2, 0}), 3, Near(kRed)), 40) << "the pushed block, two steps up";
    // The merged mesh has to move the block, not draw a second copy of it.
    EXPECT_EQ(CountAround(*after, screen({0, 0, 0}), 3, Near(kRed)), 0) << "gone from its rest place";
    EXPECT_GT(CountAround(*after, screen({2, 0, 0}), 3, Near(kRed)), 40) << "its neighbour stays";
}
