// How the range area is drawn: the quad scaled to the reach, the occluded tiles' mesh, the tints of the
// fade-in and fade-out, the pinned look, the opaque flash and the tutorial's brighter quad; and the tile-mesh
// variant's corner colours, ring gradient and borders.
#include <gtest/gtest.h>

#include <string>

#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "board/VQZColors.h"
#include "board/triggers/ScrollingUVs.h"
#include "characters/CharacterVision.h"
#include "characters/CharacterVisionDynamic.h"
#include "characters/EnemyStateControl.h"
#include "characters/LevelSession.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "scene/RebuildVisionColors.h"
#include "support/BoardFixture.h"

using namespace game;

namespace {

// Runs a CharacterVision and its tile-mesh variant on a nine by nine board whose owner stands in
// the middle, at column 4, row 4, and compares what they leave in renderers, materials and meshes.
// Time passes only through stepped frames of 1/64 second, so durations are counted in frames and
// allowed two frames of error. The base fixture takes the vision from its prefab, with a quad for
// the reach and a mesh for occluded tiles. The derived fixture adds a second vision to the same
// owner, built from mesh pieces and without a quad.
class CharacterVisionDisplayTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard(
            ".........\n.........\n.........\n.........\n.........\n.........\n.........\n"
            ".........\n.........\n");
        loop = engine::SceneObject::Create("Loop")->AddComponent<LevelSession>();
        owner = CreateStandingCharacter<EnemyStateControl, Enemy>(board, "Owner", 4, 4, 10);
        engine::SceneObject* made =
            engine::Instantiate(engine::TemplateLoader::Load("Prefabs/Characters/CharacterVision"));
        made->transform().SetParent(owner->gameObject(), false);
        vision = made->GetComponent<CharacterVision>();
        vision->InitForCharacter(owner);
    }

    // Null for a vision without a quad, such as the tile-mesh variant. QuadTint dereferences it
    // unchecked, so both helpers are meant for the prefab's vision.
    engine::Renderer* Quad() { return vision->staticMeshRender.get(); }
    engine::Color QuadTint() { return Quad()->material()->GetColor(CharacterVision::kTint); }
    engine::Color MeshTint() { return vision->m_Renderer->material()->GetColor(CharacterVision::kTint); }

    // Frames until the condition holds, at most `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 400) {
        int frames = 0;
        // The condition is tested before the first step, so one that already holds gives 0. A
        // condition that is not met gives the limit, 400 frames or 6.25 seconds, which the timing
        // expectations then reject. Callers that drop the result depend on their next expectation
        // to notice.
        while (!done() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    void Obstacle(int col, int row) {
        FieldElement* tile = board->GetElement(col, row);
        // Both parts are set: the terrain marks the tile as an obstacle and the barrier stands on
        // it. Putting the terrain back to plain floor is enough to stop it hiding tiles, even with
        // the barrier still there.
        tile->terrain = FieldElement::TerrainType::Destructible;
        CreateStandingCharacter<DestructibleBarrierStateControl, Enemy>(board, "Crate", col, row, 5);
    }

    GameField* board = nullptr;
    LevelSession* loop = nullptr;
    EnemyStateControl* owner = nullptr;
    CharacterVision* vision = nullptr;
};

TEST_F(CharacterVisionDisplayTest, TheQuadCoversTheReachAndOnlyOccludedTilesMakeTheMesh) {
    ASSERT_TRUE(Quad());
    EXPECT_FALSE(Quad()->enabled()) << "hidden until activated";
    // The side is twice the reach plus the centre tile: 2 * 3 + 1 = 7, and 2 * 2.5 + 1 = 6. With
    // the fractional reach the quad therefore covers the five full tiles and half a ring tile on
    // either side.
    for (auto [reach, side] : {std::pair{3.0f, 7.0f}, {2.5f, 6.0f}, {1.0f, 3.0f}}) {
        vision->ShowVisibleArea(board->GetElement(4, 4), reach);
        EXPECT_FLOAT_EQ(vision->quadScale(), side) << reach;
        EXPECT_EQ(vision->visiblityMesh->vertexCount(), 0) << "nothing occluded, nothing but the quad";
    }
    Obstacle(5, 4);
    vision->ShowVisibleArea(board->GetElement(4, 4), 3.0f);
    const engine::Mesh& mesh = *vision->visiblityMesh;
    ASSERT_EQ(mesh.subMeshCount(), 3);
    // Submesh 0 stays empty because the quad already draws the visible tiles; the occluded ones go
    // into submesh 2.
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
    EXPECT_FALSE(mesh.GetTriangles(2).empty()) << "the tiles behind the crate";
    // One copy of the reference piece goes in for an occluded tile, and nothing else adds
    // vertices.
    EXPECT_EQ(mesh.vertexCount(),
              static_cast<int>(vision->occludedTiles.size()) * vision->meshReference->vertexCount());
    EXPECT_EQ(mesh.colors().front(), vision->colorOccludedTile);
    // The piece of the tile straight behind the crate sits two tiles to the right of the centre.
    EXPECT_NEAR(mesh.vertices().front().x, 2.0f, 0.5f);
}

TEST_F(CharacterVisionDisplayTest, TheFadeInTintsToTheStaticColourAndTheFadeOutClearsAtTwoPerSecond) {
    vision->Activate();
    EXPECT_TRUE(Quad()->enabled());
    EXPECT_TRUE(vision->m_Renderer->enabled());
    // Both renderers are already enabled during the delay, so the zero alpha is what keeps the
    // quad unseen until the fade-in begins.
    EXPECT_FLOAT_EQ(QuadTint().a, 0.0f) << "clear while it waits above its place";
    FramesUntil([&] { return vision->activationProgress() >= 1.0f; });
    EXPECT_EQ(QuadTint(), vision->staticMeshColor);
    EXPECT_EQ(MeshTint(), vision->colorActivateGradient.Evaluate(1.0f));
    // Centred on the owner's tile.
    const engine::Vec3 centre = vision->staticMeshObject->transform().position();
    const engine::Vec3 tile = owner->characterFieldElement->transform().position();
    // Height is left out of the comparison because the area rests at an offset above the tile;
    // only x and z have to match.
    EXPECT_NEAR(centre.x, tile.x, 1e-4f);
    EXPECT_NEAR(centre.z, tile.z, 1e-4f);

    vision->Deactivate(0.0f, false);
    // Sixteen frames are 0.25 s. At a rate of two per second half of the fade is done, so half the
    // static colour's alpha is left.
    Step(16);
    EXPECT_NEAR(QuadTint().a, vision->staticMeshColor.a * 0.5f, 0.05f) << "halfway after a quarter second";
    // The 16 frames already stepped are added so that the count runs from the Deactivate call: the
    // renderer should switch off at about frame 32, or 0.5 s.
    const int frames = 16 + FramesUntil([&] { return !Quad()->enabled(); });
    EXPECT_NEAR(frames / 64.0f, 0.5f, 2.0f / 64.0f);
    EXPECT_FALSE(vision->m_Renderer->enabled());
}

TEST_F(CharacterVisionDisplayTest, AReactivationWithinTheDelayKeepsTheAreaShown) {
    vision->Activate();
    FramesUntil([&] { return vision->activationProgress() >= 1.0f; });
    vision->Deactivate(0.1f, false);
    // Two frames are well inside the 0.1 s delay, which lasts 6.4 frames. The 64 frames after the
    // second Activate outlast both the delay and a half-second fade-out, so a deactivation that
    // was still pending would show up here.
    Step(2);
    vision->Activate();
    Step(64);
    EXPECT_TRUE(vision->isActive());
    EXPECT_TRUE(Quad()->enabled());
}

TEST_F(CharacterVisionDisplayTest, APinnedAreaDrawsUnderneathWithItsSlowReversedScrollAndLockedTint) {
    auto* scroll = vision->GetComponent<ScrollingUVs>();
    ASSERT_TRUE(scroll);
    // Copied before pinning, because ForceKeepActive overwrites the rate on the component.
    const engine::Vec2 normal = scroll->uvAnimationRate;
    // With a zero rate the factor of -0.5 would change nothing and the scroll checks below would
    // pass without proving anything.
    ASSERT_NE(normal.y, 0.0f);
    // Pinning also activates the area: no Activate call is made here, yet the fade-in runs to its
    // end.
    vision->ForceKeepActive(true);
    EXPECT_EQ(vision->m_Renderer->sortingOrder, -10);
    EXPECT_FLOAT_EQ(scroll->uvAnimationRate.y, normal.y * -0.5f);
    FramesUntil([&] { return vision->activationProgress() >= 1.0f; });
    EXPECT_EQ(QuadTint(), vision->staticMeshColorLocked);
    vision->ForceKeepActive(false);
    EXPECT_EQ(vision->m_Renderer->sortingOrder, 0);
    // Unpinning has to bring back the stored rate, not apply the factor again: a rate of 0.4
    // becomes -0.2 when pinned, and a second -0.5 would give 0.1.
    EXPECT_FLOAT_EQ(scroll->uvAnimationRate.y, normal.y);
}

TEST_F(CharacterVisionDisplayTest, TheOpaqueFlashFadesOutHoldsTheFlashAndFadesBackIn) {
    vision->Activate();
    FramesUntil([&] { return vision->activationProgress() >= 1.0f; });
    // Holding the shared pointer keeps the material alive while the flash has replaced it in slot
    // 0, and lets the test recognise the moment that same object returns.
    const std::shared_ptr<engine::Material> own = vision->m_Renderer->materials[0];
    const engine::Color base = MeshTint();
    vision->StartRoutine(vision->FlashOpaque());
    // The three counts follow on from one another. The fade-out is timed to the swap to the flash
    // material (about 13 frames), the hold to the swap back (128 frames), and the fade-in to the
    // original tint (about 13 again).
    const int fadeOut =
        FramesUntil([&] { return vision->m_Renderer->materials[0] == vision->flashOpaqueMaterial; });
    EXPECT_NEAR(fadeOut / 64.0f, 0.2f, 2.0f / 64.0f);
    const int hold = FramesUntil([&] { return vision->m_Renderer->materials[0] == own; });
    EXPECT_NEAR(hold / 64.0f, 2.0f, 2.0f / 64.0f);
    // The comparison is exact, so the fade-in must finish on the very tint it started from;
    // stopping just short of it would run into the frame limit.
    const int fadeIn = FramesUntil([&] { return MeshTint() == base; });
    EXPECT_NEAR(fadeIn / 64.0f, 0.2f, 2.0f / 64.0f);
}

TEST_F(CharacterVisionDisplayTest, TheTutorialBrighteningChangesOnlyTheAlphaAndIsUndoneWhole) {
    const engine::Color created = vision->staticMeshColor;
    vision->TutorialCharacterVisionColorBright(true);
    EXPECT_FLOAT_EQ(vision->staticMeshColor.a, 0.5f);
    EXPECT_FLOAT_EQ(vision->staticMeshColor.r, created.r);
    // No frame is stepped in between: the call changes the stored colour and the quad's material
    // together.
    EXPECT_EQ(QuadTint(), vision->staticMeshColor);
    vision->TutorialCharacterVisionColorBright(false);
    EXPECT_EQ(vision->staticMeshColor, created);
}

// The tile-mesh variant, made in code with the game's tile and border pieces.
class CharacterVisionDynamicTest : public CharacterVisionDisplayTest {
protected:
    void SetUp() override {
        CharacterVisionDisplayTest::SetUp();
        auto* object = engine::SceneObject::Create("DynamicVision", owner->gameObject());
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshRenderer>();
        dynamic = object->AddComponent<CharacterVisionDynamic>();
        dynamic->meshReference = engine::Mesh::Named("Meshes/VisionTile");
        // A step is given as row first, then column, the reverse of GetElement's arguments. Up is
        // {1, 0}, one row higher, and Right is {0, 1}, one column further.
        const std::pair<const char*, CharacterVision::GridStep> sides[] = {
            {"Up", {1, 0}}, {"Down", {-1, 0}}, {"Left", {0, -1}}, {"Right", {0, 1}}};
        for (const auto& [name, step] : sides)
            dynamic->meshBorders.push_back(
                {step, engine::Mesh::Named(std::string("Meshes/VisionBorder") + name)});
        dynamic->InitForCharacter(owner);
    }
    CharacterVisionDynamic* dynamic = nullptr;
};

TEST_F(CharacterVisionDynamicTest, ALoneTileHasEdgeCornersAndABorderOnEverySide) {
    EXPECT_FALSE(dynamic->staticMeshRender) << "no quad";
    dynamic->ShowVisibleArea(board->GetElement(4, 4), 0.0f);
    ASSERT_EQ(dynamic->visibleTiles.size(), 1u);
    const engine::Mesh& mesh = *dynamic->visiblityMesh;
    // A piece's first four vertices are its corners. With reach 0 no neighbour belongs to the
    // area, so all four take the edge colour.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(mesh.colors()[k], dynamic->GetEdgeColor(0.0f)) << k;
    // A border strip is two triangles, hence six indices.
    EXPECT_EQ(mesh.GetTriangles(1).size(), 4u * 6u) << "four border strips";
}

TEST_F(CharacterVisionDynamicTest, RingTilesTakeTheRampsAtOneMinusTheFractionAndInnerCornersAreInterior) {
    dynamic->ShowVisibleArea(board->GetElement(4, 4), 2.5f);
    // The full square is 5 * 5 = 25 tiles. The ring is what a seven by seven square adds: 49 - 25
    // = 24.
    ASSERT_EQ(dynamic->visibleTiles.size(), 25u);
    ASSERT_EQ(dynamic->partiallyVisibleTiles.size(), 24u);
    const engine::Mesh& mesh = *dynamic->visiblityMesh;
    const int per = dynamic->meshReference->vertexCount();
    // The centre tile is the 13th of the square: all four corners inside the square.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(mesh.colors()[12 * per + k], dynamic->GetInteriorColor(0.0f));
    // The square's bottom-left tile: only its top-right corner is surrounded by square tiles.
    EXPECT_EQ(mesh.colors()[0], dynamic->GetInteriorColor(0.0f));
    // Ring tiles do not count as surrounding a corner: this one touches the ring beyond the square
    // and still gets the edge colour.
    EXPECT_EQ(mesh.colors()[2], dynamic->GetEdgeColor(0.0f));
    // Ring tiles follow the square's tiles and its border; their colours come from 0.5 along the ramps.
    const int borderVertices = static_cast<int>(mesh.GetTriangles(1).size()) / 6 * 4;
    // Twenty strips give 120 indices, and 120 / 6 * 4 = 80 vertices, so the ring begins 80
    // vertices after the 25 square tiles. This holds only while submesh 1 contains nothing but the
    // square's border, which the last expectation confirms.
    const int ringStart = 25 * per + borderVertices;
    const engine::Color ringEdge = dynamic->GetEdgeColor(0.5f),
                        ringInterior = dynamic->GetInteriorColor(0.5f);
    // If the ramp were flat, ring tiles coloured like the square would pass the loop below.
    ASSERT_NE(ringEdge, dynamic->GetEdgeColor(0.0f));
    for (int t = 0; t < 24; ++t)
        for (int k = 0; k < 4; ++k) {
            const engine::Color c = mesh.colors()[ringStart + t * per + k];
            EXPECT_TRUE(c == ringEdge || c == ringInterior) << "ring tile " << t << " corner " << k;
        }
    EXPECT_EQ(borderVertices, 20 * 4) << "five strips on each side of the square";
}

TEST_F(CharacterVisionDynamicTest, ADeactivationKeepsTheReachAndTheClosestHostileHasNoQuickTest) {
    dynamic->SetCustomViewDistance(4.0f);
    dynamic->Activate();
    Step(40);
    dynamic->Deactivate(0.0f);
    Step(64);
    EXPECT_FALSE(dynamic->m_Renderer->enabled());
    EXPECT_FLOAT_EQ(dynamic->viewDistance, 4.0f) << "the owner resets the reach, not the fade-out";
    float distance = 0.0f;
    EXPECT_EQ(dynamic->ClosestHostileInRange(distance, 1.0f, board->GetElement(4, 4)), nullptr);
    // The base vision reports distance 0 when its quick test finds no hostile. Getting the
    // sentinel here, with no hostile on the board, shows that the variant went on to search the
    // area.
    EXPECT_FLOAT_EQ(distance, CharacterVision::kNoHostileDistance) << "the area was scanned";
}

}  // namespace

namespace {

// The debug key: releasing it, not pressing it, makes the turn list's range areas read the palette again.
TEST_F(CharacterVisionDisplayTest, ReleasingTheDebugKeyRereadsThePaletteForTheTurnList) {
    auto* colours = engine::SceneObject::Create("Colours")->AddComponent<VQZColors>();
    colours->visionColorOccludedTile = engine::Color{0.1f, 0.2f, 0.3f, 1.0f};
    loop->characterTurnList.emplace_back(owner);
    // The reread reaches the vision through the turn list and then the owner's characterVision, so
    // both links have to be set.
    owner->characterVision = vision;
    // Black differs from the palette colour, so an early reread and a missing one can both be told
    // from the expected result.
    vision->colorOccludedTile = engine::Color{0, 0, 0, 1};
    engine::SceneObject::Create("Debug")->AddComponent<RebuildVisionColors>();
    engine::ScriptedInput::KeyDown(engine::KeyCode::V);
    // The press gets a frame of its own, so its effect is checked before the release is fed in.
    Step();
    EXPECT_EQ(vision->colorOccludedTile, (engine::Color{0, 0, 0, 1})) << "a press alone changes nothing";
    engine::ScriptedInput::KeyUp(engine::KeyCode::V);
    Step();
    EXPECT_EQ(vision->colorOccludedTile, colours->visionColorOccludedTile);
}

}  // namespace
