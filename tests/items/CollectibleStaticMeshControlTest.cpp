// The grid mesh: cell layout, colour offsets, hidden cells, the selection, spawn and hide animations, the
// shading fades, and a board larger than the mesh.
#include <gtest/gtest.h>

#include "characters/EnemyStateControl.h"
#include "characters/PlayerStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "items/Collectible.h"
#include "items/CollectibleStaticMeshControl.h"
#include "level/MasterControl.h"
#include "support/WorldFixture.h"

using namespace game;
using engine::LogCapture;
using engine::Vec2;
using engine::Vec3;

// A turn loop that starts no level, so the mesh has a loop to subscribe to.
class QuietMasterControl : public MasterControl {
public:
    // The empty body replaces the base class's Start, so turns begin here only when a test invokes
    // the loop's events by hand.
    void Start() override {}
};
VQZ_COMPONENT(QuietMasterControl, game::MasterControl) {}

namespace {

// Each cell owns nine consecutive vertices, in row order: with rows of 8, cell (2, 5) is block 2 *
// 8 + 5 = 21 and starts at vertex 189.
constexpr int kV = 9;  // vertices of the single collectible mesh

class CollectibleStaticMeshControlTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        master = engine::SceneObject::Create("Master")->AddComponent<QuietMasterControl>();
    }

    // The meshes are set on the template before it is instantiated, so the copy already has them
    // when it comes to life. The counter gives each registered template a path of its own.
    CollectibleStaticMeshControl* MakeMesh(const char* gridMesh = "Meshes/CollectibleGrid8") {
        engine::TemplateBuilder b("Grid");
        b.root()->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::Named(gridMesh);
        b.root()->AddComponent<engine::MeshRenderer>();
        auto* mesh = b.root()->AddComponent<CollectibleStaticMeshControl>();
        mesh->collectibleTemplate = engine::Mesh::Named("Meshes/Collectible");
        b.Register("Prefabs/Test/Grid" + std::to_string(counter++));
        return engine::Instantiate(b.root())->GetComponent<CollectibleStaticMeshControl>();
    }

    // Centre of cell (p, q) as drawn now.
    static Vec3 Centre(CollectibleStaticMeshControl* mesh, int p, int q) {
        // The nine z values of an unscaled cell add up to 0.02, which is why the tests expect a
        // mean z of 0.02 / 9. A scale factor changes that sum in proportion.
        Vec3 sum;
        const auto& v = mesh->staticGrid()->vertices();
        for (int i = 0; i < kV; ++i) sum = sum + v[static_cast<size_t>((p * mesh->rowLength + q) * kV + i)];
        return sum * (1.0f / kV);
    }
    // Distance of the cell's first ring vertex from its centre: the drawn size.
    static float Size(CollectibleStaticMeshControl* mesh, int p, int q) {
        // Both vertices belong to the same cell, so a move cancels out in the difference and only
        // the scale remains.
        const auto& v = mesh->staticGrid()->vertices();
        const size_t k = static_cast<size_t>((p * mesh->rowLength + q) * kV);
        return (v[k + 1] - v[k]).magnitude();
    }
    static Vec2 FirstUV(CollectibleStaticMeshControl* mesh, int p, int q) {
        return mesh->staticGrid()->uv()[static_cast<size_t>((p * mesh->rowLength + q) * kV)];
    }

    MasterControl* master = nullptr;
    static inline int counter = 0;
};

// The tolerance absorbs float rounding at z = -200, yet it is still below 0.02 / 9, about 0.0022,
// so a missing depth offset is noticed.
bool Near(Vec3 a, Vec3 b) {
    return (a - b).magnitude() < 1e-3f;
}

TEST_F(CollectibleStaticMeshControlTest, CellsSitInTheirBlocksAndHideBehindTheGrid) {
    CollectibleStaticMeshControl* mesh = MakeMesh();
    ASSERT_TRUE(mesh->prepared());
    // The reference size comes from the single collectible mesh and not from the grid, so a grid
    // authored at another size fails too.
    const float fullSize = (engine::Mesh::Named("Meshes/Collectible")->vertices()[1] -
                            engine::Mesh::Named("Meshes/Collectible")->vertices()[0])
                               .magnitude();
    // Every cell starts hidden, 200 behind its place.
    EXPECT_TRUE(Near(Centre(mesh, 2, 5), Vec3(-5, 2, -200 + 0.02f / kV)));
    // Row p gives y = p and column q gives x = -q, so cell (2, 5) belongs at (-5, 2).
    mesh->SetCollectibleActive(2, 5, true);
    EXPECT_TRUE(Near(Centre(mesh, 2, 5), Vec3(-5, 2, 0.02f / kV)));
    EXPECT_NEAR(Size(mesh, 2, 5), fullSize, 1e-4f);
    // Cell (5, 2) is the same pair with row and column swapped; code that mixed up the two indices
    // would show this cell instead.
    EXPECT_TRUE(Near(Centre(mesh, 5, 2), Vec3(-2, 5, -200 + 0.02f / kV))) << "the other cells stay hidden";

    // The call is made twice on purpose: factors that multiplied would leave 0.25 of the size. The
    // offset itself is not scaled, so z becomes 1 + 0.01 / 9, with only the cell's own depth
    // halved.
    mesh->SetCollectibleScale(2, 5, 0.5f, Vec3(0, 0, 1));
    mesh->SetCollectibleScale(2, 5, 0.5f, Vec3(0, 0, 1));
    EXPECT_NEAR(Size(mesh, 2, 5), fullSize * 0.5f, 1e-4f) << "scales are absolute, never accumulated";
    EXPECT_TRUE(Near(Centre(mesh, 2, 5), Vec3(-5, 2, 1 + 0.01f / kV)));
    // A move starts again from the authored place at full size: x is -5 + 0.25, and both the half
    // scale and the earlier step forward are gone.
    mesh->MoveCollectible(2, 5, Vec3(0.25f, 0, 0));
    EXPECT_TRUE(Near(Centre(mesh, 2, 5), Vec3(-4.75f, 2, 0.02f / kV)));
}

TEST_F(CollectibleStaticMeshControlTest, EachColourShiftsTheCellsPictureAndKeepsItWhileHidden) {
    CollectibleStaticMeshControl* mesh = MakeMesh();
    // Read before any colour is set, because each offset is measured from the authored picture. If
    // offsets added up, Melee after Will would stand at 0.5 instead of 0.25.
    const Vec2 authored = FirstUV(mesh, 1, 1);
    const std::pair<CollectibleType, Vec2> offsets[] = {{CollectibleType::Health, {0, 0}},
                                                        {CollectibleType::Will, {0.25f, -0.25f}},
                                                        {CollectibleType::Melee, {0.25f, 0}},
                                                        {CollectibleType::Ranged, {0, -0.25f}},
                                                        {CollectibleType::Zeridid, {0.5f, 0}}};
    for (const auto& [type, offset] : offsets) {
        SCOPED_TRACE(engine::EnumName(type));
        mesh->SetCollectibleToType(1, 1, type);
        EXPECT_NEAR(FirstUV(mesh, 1, 1).x, authored.x + offset.x, 1e-5f);
        EXPECT_NEAR(FirstUV(mesh, 1, 1).y, authored.y + offset.y, 1e-5f);
    }
    // Zeridid was the last colour set in the loop, so its offset of 0.5 must survive hiding and
    // showing.
    mesh->SetCollectibleActive(1, 1, false);
    mesh->SetCollectibleActive(1, 1, true);
    EXPECT_NEAR(FirstUV(mesh, 1, 1).x, authored.x + 0.5f, 1e-5f) << "still Zeridid";

    LogCapture log;
    // The value 9 matches none of the five colours; the call logs an error and falls back to a
    // zero offset.
    mesh->SetCollectibleToType(1, 1, static_cast<CollectibleType>(9));
    EXPECT_TRUE(
        log.Contains("Unhandled collectible type when getting UV offset for static grid? New type defined?"));
    EXPECT_NEAR(FirstUV(mesh, 1, 1).x, authored.x, 1e-5f) << "an unknown colour shows the Health picture";
}

TEST_F(CollectibleStaticMeshControlTest, SelectionPopsAndSettlesUnlessTheCellIsHidden) {
    CollectibleStaticMeshControl* mesh = MakeMesh();
    mesh->SetCollectibleActive(3, 3, true);
    // Measured after the cell is shown and before it is selected, so it is the size at rest.
    const float full = Size(mesh, 3, 3);
    mesh->PickupSelected(3, 3, true);
    EXPECT_NEAR(Size(mesh, 3, 3), full * 3, 1e-4f);
    EXPECT_NEAR(Centre(mesh, 3, 3).z, 0.1f + 0.06f / kV, 1e-4f) << "three times the size, 0.1 forward";
    EXPECT_EQ(mesh->animationStateAt(3, 3), CollectibleStaticMeshControl::AnimationState::Animating);
    // Eight steps make 0.125 s, so one step is 1/64 s. The size falls evenly from 3 to 1 times,
    // which gives 2 at the half.
    Step(8);
    EXPECT_NEAR(Size(mesh, 3, 3), full * 2, 1e-4f) << "half way after 0.125 s";
    Step(8);
    EXPECT_NEAR(Size(mesh, 3, 3), full, 1e-4f) << "settled after 0.25 s";
    EXPECT_TRUE(Near(Centre(mesh, 3, 3), Vec3(-3, 3, 0.02f / kV)));

    // The second pop is cut short after two steps. An animation left running would draw the cell
    // in front again during the next three.
    mesh->PickupSelected(3, 3, true);
    Step(2);
    mesh->SetCollectibleActive(3, 3, false);
    Step(3);
    EXPECT_NEAR(Centre(mesh, 3, 3).z, -200 + 0.02f / kV, 1e-3f) << "hiding stops the pop";

    mesh->SetCollectibleActive(3, 3, true);
    // Deselecting starts slightly small, at 0.9, and grows back. Step 22 ends at 0.344 s and step
    // 23 at 0.359 s, so 23 is the first to pass 0.35 s.
    mesh->PickupSelected(3, 3, false);
    EXPECT_NEAR(Size(mesh, 3, 3), full * 0.9f, 1e-4f);
    Step(23);
    EXPECT_NEAR(Size(mesh, 3, 3), full, 1e-4f) << "the deselection settles in 0.35 s";
}

TEST_F(CollectibleStaticMeshControlTest, SpawnShowsTheColourAndGrowsInAFifthOfASecond) {
    CollectibleStaticMeshControl* mesh = MakeMesh();
    // The cell is shown just long enough to measure it, then hidden so that the spawn starts from
    // a hidden cell.
    mesh->SetCollectibleActive(0, 4, true);
    const float full = Size(mesh, 0, 4);
    mesh->SetCollectibleActive(0, 4, false);
    mesh->SpawnCollectible(0, 4, CollectibleType::Melee);
    EXPECT_NEAR(Size(mesh, 0, 4), full * 0.01f, 1e-4f);
    // Cell (1, 4) has been given no colour, so it supplies the authored u coordinate to compare
    // with.
    EXPECT_NEAR(FirstUV(mesh, 0, 4).x, FirstUV(mesh, 1, 4).x + 0.25f, 1e-5f);
    Step(6);
    EXPECT_LT(Size(mesh, 0, 4), full);
    // Six and seven steps make 13, or 0.203 s, just past the growth time of 0.2 s.
    Step(7);
    EXPECT_NEAR(Size(mesh, 0, 4), full, 1e-4f);
}

TEST_F(CollectibleStaticMeshControlTest, ShadingFadesBetweenPlayerAndEnemyTurns) {
    CollectibleStaticMeshControl* mesh = MakeMesh();
    EXPECT_FLOAT_EQ(mesh->lightmapValue(), 0.7f);
    auto* player = engine::SceneObject::Create("P")->AddComponent<PlayerStateControl>();
    auto* enemy = engine::SceneObject::Create("E")->AddComponent<EnemyStateControl>();
    // The flag decides whether this player's turn lightens the board; further down the same event
    // is sent with it cleared.
    player->isSpawned = true;

    master->turnStartedEvents.Invoke(player);
    EXPECT_TRUE(mesh->shadowsAreLight);
    Step(32);
    EXPECT_NEAR(mesh->lightmapValue(), 0.5f, 1e-4f) << "half way in half a second";
    // Sent halfway through the fade. A restart from 0.5 would take a whole second more and stand
    // at 0.4 after these 32 steps, not at 0.3.
    master->turnStartedEvents.Invoke(player);
    Step(32);
    EXPECT_NEAR(mesh->lightmapValue(), 0.3f, 1e-4f) << "a second request did not restart the fade";

    // The argument tells whether a player acts first in the next round: true keeps the light
    // shading, false starts the fade back to 0.7.
    mesh->RoundComplete(true);
    EXPECT_TRUE(mesh->shadowsAreLight) << "a player acts first";
    mesh->RoundComplete(false);
    EXPECT_FALSE(mesh->shadowsAreLight);
    Step(64);
    EXPECT_NEAR(mesh->lightmapValue(), 0.7f, 1e-4f);

    player->isSpawned = false;
    master->turnStartedEvents.Invoke(player);
    EXPECT_FALSE(mesh->shadowsAreLight) << "an unspawned player's turn stays dark";
    // ResetShadows sets the value at once, so 0.3 is expected without a step in between.
    mesh->ResetShadows(true);
    EXPECT_FLOAT_EQ(mesh->lightmapValue(), 0.3f);
    // Both events ask for dark shading; the second must not disturb the fade that the first began.
    master->turnStartedEvents.Invoke(enemy);
    master->gameFinishedEvents.Invoke();
    Step(64);
    EXPECT_FALSE(mesh->shadowsAreLight);
    EXPECT_NEAR(mesh->lightmapValue(), 0.7f, 1e-4f);
}

TEST_F(CollectibleStaticMeshControlTest, CellsOutsideTheMeshAreRefusedWithAClearError) {
    CollectibleStaticMeshControl* mesh = MakeMesh();
    LogCapture log;
    EXPECT_TRUE(mesh->FitsBoard(8, 8));
    // Nine by seven is 63 cells, fewer than the mesh's 64, so the refusal shows that each side is
    // compared and not the total.
    EXPECT_FALSE(mesh->FitsBoard(9, 7));
    EXPECT_TRUE(log.ContainsSubstring("The board of 9 x 7 tiles is larger than the collectible grid mesh"));
    // This is a copy of the vertices, so later writes to the grid cannot change it.
    const std::vector<Vec3> before = mesh->staticGrid()->vertices();
    for (int i = 0; i < 2; ++i) {
        // Column 8 of row 2 works out to block 24, which is really cell (3, 0). Without a range
        // check the call would change a wrong but existing cell, and row -1 would reach before the
        // array.
        mesh->SetCollectibleActive(2, 8, true);
        mesh->SpawnCollectible(8, 0, CollectibleType::Will);
        mesh->SetCollectibleToType(-1, 0, CollectibleType::Will);
    }
    EXPECT_EQ(mesh->staticGrid()->vertices(), before);
    // One error comes from FitsBoard and one from each of the three missing cells; the second pass
    // through the loop adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4) << "once per missing cell";

    // A mesh with fewer blocks than its table claims prepares nothing.
    engine::TemplateBuilder b("Short");
    b.root()->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::Named("Meshes/CollectibleGrid8");
    auto* tall = b.root()->AddComponent<CollectibleStaticMeshControl>();
    tall->collectibleTemplate = engine::Mesh::Named("Meshes/Collectible");
    // Twelve rows of 8 need 96 blocks, or 864 vertices, which is more than this mesh has.
    tall->colLength = 12;
    b.Register("Prefabs/Test/ShortGrid");
    auto* made = engine::Instantiate(b.root())->GetComponent<CollectibleStaticMeshControl>();
    EXPECT_FALSE(made->prepared());
    EXPECT_TRUE(log.ContainsSubstring("too few for 12 x 8 cells"));
    // Nothing is asserted afterwards: the call on an unprepared grid has to return without
    // touching vertices.
    made->SetCollectibleActive(0, 0, true);
}

}  // namespace
