// Tests for the board's scene-facing helpers: UI and render placement utilities, palette gradients, the
// exit's unlock announcement and the tiles' pointer colliders.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/ExitPoint.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/Gradient.h"
#include "board/Utilities.h"
#include "board/VQZColors.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/SourceDataDir.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MediaSystems.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "level/MasterControl.h"
#include "support/BoardFixture.h"

namespace {

using engine::Vec3;
using game::Utilities;

// Adds no members; the tests take world() and CreateBoard() from the shared board fixture and only
// report under a suite name of their own.
class BoardLeftoversTest : public testing_support::BoardFixture {};

// Compares axis by axis, so a failure shows which component is off. The default tolerance absorbs
// float rounding through parent transforms; a caller with a coarser result passes its own.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(BoardLeftoversTest, CenterOfRenderHierarchyBoxesActiveRenderersOnly) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    root->transform().SetPosition({5, 5, 5});
    EXPECT_EQ(Utilities::CenterOfRenderHeirarchy(*root), Vec3(5, 5, 5));  // no renderer: its position

    auto renderAt = [&](const char* name, Vec3 position) {
        engine::SceneObject* child = engine::SceneObject::Create(name, root);
        child->transform().SetPosition(position);
        child->AddComponent<engine::MeshRenderer>();
        return child;
    };
    // The expected centre is the midpoint of A and B: (0+4)/2, (0+2)/2 and (0-2)/2 give 2, 1, -1.
    // The root's own place at 5, 5, 5 no longer counts once active renderers exist below it.
    renderAt("A", {0, 0, 0});
    renderAt("B", {4, 2, -2});
    // Were the inactive child boxed too, the box would reach from 0, 0, -2 to 100, 100, 100 and
    // its centre would jump to 50, 50, 49.
    renderAt("Hidden", {100, 100, 100})->SetActive(false);
    ExpectNear(Utilities::CenterOfRenderHeirarchy(*root), {2, 1, -1});
}

TEST_F(BoardLeftoversTest, IsObjectInRectIncludesMinimumEdgesAndExcludesMaximumEdges) {
    engine::SceneObject* view = engine::SceneObject::Create("Mask");
    auto* rect = view->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 40});
    rect->SetAnchoredPosition({10, 0});  // the rectangle spans x -40..60, y -20..20 in world space
    engine::SceneObject* item = engine::SceneObject::Create("Item");
    struct Case {
        Vec3 position;
        bool inside;
    };
    // Both axes are half-open: the corner -40, -20 is inside, while x 60 or y 20 alone is enough
    // to be outside. The values 59.9 and -40.1 lie just beside an edge, so a shifted or swapped
    // bound shows.
    const Case cases[] = {{{10, 0, 0}, true},  {{-40, -20, 0}, true}, {{59.9f, 19.9f, 0}, true},
                          {{60, 0, 0}, false}, {{10, 20, 0}, false},  {{-40.1f, 0, 0}, false},
                          {{10, 0, 50}, true}};  // depth does not matter
    for (const Case& c : cases) {
        item->transform().SetPosition(c.position);
        EXPECT_EQ(Utilities::IsObjectInRect(*item, *rect), c.inside)
            << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
}

TEST_F(BoardLeftoversTest, CopyValuesBetweenRectTransformsMovesTheCopyForGood) {
    engine::SceneObject* panel = engine::SceneObject::Create("Panel");
    panel->AddComponent<engine::RectTransform>()->SetAnchoredPosition({100, 50});
    engine::SceneObject* fromObj = engine::SceneObject::Create("From", panel);
    auto* from = fromObj->AddComponent<engine::RectTransform>();
    from->SetAnchoredPosition({20, 30});
    fromObj->transform().SetLocalScale({2, 2, 1});
    fromObj->transform().SetRotation(engine::Quat::Euler(0, 0, 30));
    engine::SceneObject* toObj = engine::SceneObject::Create("To");
    auto* to = toObj->AddComponent<engine::RectTransform>();
    // The target starts at another place, without a parent and without scale or rotation, so a
    // value that is not copied fails its check below.
    to->SetAnchoredPosition({-5, -5});

    Utilities::CopyValuesBetweenRectTransforms(*from, *to, true);
    EXPECT_EQ(toObj->parent(), panel);
    // The panel's offset plus the source's own: 100+20 and 50+30. Copying the anchored position
    // without the new parent would leave the target at 20, 30.
    ExpectNear(toObj->transform().position(), {120, 80, 0});
    EXPECT_EQ(toObj->transform().localScale(), Vec3(2, 2, 1));
    // Rotations are compared by where they send the x axis, because a quaternion and its negative
    // describe the same rotation and a component comparison could tell them apart.
    ExpectNear(toObj->transform().rotation() * Vec3(1, 0, 0),
               fromObj->transform().rotation() * Vec3(1, 0, 0));
    // The rectangle adopted the new place, so a later layout pass does not snap it back.
    to->SyncHierarchy();
    ExpectNear(toObj->transform().position(), {120, 80, 0});
}

TEST_F(BoardLeftoversTest, ScreenCenterLooksThroughTheMainCameraToItsDepth) {
    engine::EnsureMediaSystems(world());
    {
        engine::LogCapture log;
        // No camera exists yet, so the call falls back to zero and warns exactly once. The capture
        // lives only in this block, which keeps later log lines out of the count.
        EXPECT_EQ(Utilities::ScreenCenter(), Vec3::zero());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
    engine::SceneObject* camObj = engine::SceneObject::Create("Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<engine::Camera>();
    // The camera is not rotated and looks along z, so the screen centre keeps its x 3 and y 2 and
    // lands ten units ahead, at z 0.
    camObj->transform().SetPosition({3, 2, -10});
    // Integer halves of the pixel size put the point at most half a pixel off the exact centre.
    ExpectNear(Utilities::ScreenCenter(), {3, 2, 0}, 0.05f);
}

TEST(GradientTest, EvaluateBlendsBetweenTheSurroundingKeys) {
    game::Gradient ramp;
    // Without keys there is nothing to blend, and the result is white rather than a failure. An
    // empty gradient therefore goes unnoticed unless its keys are checked.
    EXPECT_EQ(ramp.Evaluate(0.3f), engine::Color::white());
    // Keys out of order on purpose: a hand-edited template need not sort them.
    ramp.colorKeys = {{engine::Color(0, 0, 1, 0), 1.0f}, {engine::Color(1, 0, 0, 1), 0.25f}};
    struct Case {
        float t;
        engine::Color expected;
    };
    // Times outside the keys clamp to the nearest one, so -1 and 0 give the key at 0.25, and 7
    // gives the key at 1. Between them, 0.625 lies (0.625-0.25)/0.75 = 0.5 of the way, which
    // halves red, blue and alpha alike.
    const Case cases[] = {{-1.0f, {1, 0, 0, 1}},           {0.0f, {1, 0, 0, 1}}, {0.25f, {1, 0, 0, 1}},
                          {0.625f, {0.5f, 0, 0.5f, 0.5f}}, {1.0f, {0, 0, 1, 0}}, {7.0f, {0, 0, 1, 0}}};
    for (const Case& c : cases) {
        engine::Color got = ramp.Evaluate(c.t);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.t;
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
    }
}

TEST_F(BoardLeftoversTest, PaletteTemplateFillsTheRangeAreaGradients) {
    game::VQZColors* palette = game::VQZColors::instance();
    ASSERT_NE(palette, nullptr);
    // The key count is asserted first because an empty gradient evaluates to opaque white, and the
    // alpha check at 0 would then pass without any template data.
    ASSERT_EQ(palette->visionColorOpaqueFlashGradient.colorKeys.size(), 2u);
    EXPECT_FLOAT_EQ(palette->visionColorOpaqueFlashGradient.Evaluate(0).a, 1.0f);
    EXPECT_FLOAT_EQ(palette->visionColorOpaqueFlashGradient.Evaluate(1).a, 0.0f);
    EXPECT_FALSE(palette->visionColorLockedBorderGradient.colorKeys.empty());
}

TEST_F(BoardLeftoversTest, UnlockWithMessageAnnouncesTheNextRoundAndPlaysTheSoundOnce) {
    engine::EnsureMediaSystems(world());
    // The exit is handed no reference to this object; the message has to arrive here through
    // Unlock alone.
    auto* master = engine::SceneObject::Create("Level")->AddComponent<game::MasterControl>();
    auto* exit = engine::SceneObject::Create("Exit")->AddComponent<game::ExitPoint>();
    exit->Lock();

    // An empty message opens the exit quietly: no turn message is set and no sound starts.
    exit->Unlock("");
    EXPECT_EQ(master->startTurnMessage, "");
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("Exit Unlocked"));

    // The quiet unlock left the exit open, so it is locked again to let the second call start from
    // the same state as the first.
    exit->Lock();
    exit->Unlock("The way out is open");
    EXPECT_FALSE(exit->IsLocked());
    EXPECT_EQ(master->startTurnMessage, "The way out is open");
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("Exit Unlocked"));
}

TEST_F(BoardLeftoversTest, TilesCarryAPointerColliderOnTheTileLayer) {
    // The game loads the layer names at start-up; templates name the tile layer by its number.
    engine::Layers::LoadFile(std::filesystem::path(VQZ_SOURCE_DATA_DIR) / "Physics" / "Layers.json");
    game::GameField* board = CreateBoard(".#X\n");
    const int tileLayer = engine::Layers::NameToLayer("Tile");
    // The loop compares every tile's layer with this number, so an unknown name must stop the test
    // here.
    ASSERT_GE(tileLayer, 0);
    // The three columns are a floor, a wall and an exit, so each kind of terrain is covered.
    for (int col = 0; col < 3; ++col) {
        game::FieldElement* tile = board->GetElement(col, 0);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->m_collider) << col;
        EXPECT_TRUE(dynamic_cast<engine::BoxCollider*>(tile->m_collider.get())) << col;
        EXPECT_EQ(tile->gameObject()->layer, tileLayer) << col;
    }

    game::FieldElement* floor = board->GetElement(0, 0);
    // The ray starts five units above the tile and is ten long, so it passes right through the
    // tile's height. The mask keeps colliders of other layers from being hit first.
    Vec3 above = floor->transform().position() + Vec3(0, 5, 0);
    const uint32_t tiles = engine::Layers::GetMask({"Tile"});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(above, {0, -1, 0}, hit, 10.0f, tiles));
    EXPECT_EQ(hit.collider, floor->m_collider.get());

    floor->DisableCollider();
    EXPECT_FALSE(floor->m_collider->enabled());
    // The ray may still meet some other tile collider; only a hit on this floor's disabled one
    // fails. The hit is read only after a reported hit, since it still holds the result of the
    // first ray.
    EXPECT_FALSE(engine::Physics::Raycast(above, {0, -1, 0}, hit, 10.0f, tiles) &&
                 hit.collider == floor->m_collider.get());
}

TEST_F(BoardLeftoversTest, DisableColliderOnATileWithoutOneDoesNothing) {
    auto* tile = engine::SceneObject::Create("Bare")->AddComponent<game::FieldElement>();
    EXPECT_FALSE(tile->m_collider);
    // There is nothing to assert afterwards: the test passes when the call returns without
    // touching the empty collider reference.
    tile->DisableCollider();
}

}  // namespace
