// The pooled path pieces of a dragged path: which start, pair and end pieces a path takes, the attack look
// when it ends on a character, and that redrawing reuses the pool's copies. Also the ribbon's quads and
// joins.
#include "characters/PlayerPathControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "avatars/Enemy.h"
#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "characters/PlayerPath.h"
#include "engine/audio/Audio.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/BoardFixture.h"

using namespace game;

namespace {

// Gives each test a board of open tiles and a path control copied from its real template, so piece
// names, materials and pool contents are those the template supplies.
class PlayerPathControlTest : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board = CreateBoard(".....\n.....\n.....\n.....\n.....\n");
        control = engine::Instantiate(engine::TemplateLoader::Load("Prefabs/PlayerPath/PlayerPathControl"))
                      ->GetComponent<PlayerPathControl>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the control
        // without checking it again.
        ASSERT_TRUE(control);
    }

    // Cells are given as column and row. The result holds pointers to tiles that the board owns.
    std::vector<FieldElement*> Path(std::initializer_list<std::pair<int, int>> cells) {
        std::vector<FieldElement*> path;
        for (auto [col, row] : cells) path.push_back(board->GetElement(col, row));
        return path;
    }

    // The template each shown piece was copied from, by name.
    std::vector<std::string> Shown() const {
        // Names come back in path order, one per entry of currentPath. With the clone suffix
        // removed, a copy can be compared with the name of its template.
        std::vector<std::string> names;
        for (const auto& piece : control->currentPath)
            names.push_back(piece ? engine::WithoutCloneSuffix(piece->gameObject()->name) : "none");
        return names;
    }

    GameField* board = nullptr;
    PlayerPathControl* control = nullptr;
};

TEST_F(PlayerPathControlTest, APathTakesItsStartPairAndEndPiecesByItsSteps) {
    struct Case {
        // Directions are numbered round the tile so that opposites differ by 4: up 4, down 0,
        // right 6, left 2, up-right 5, down-left 1. For (0,0), (1,1), (2,1) the first step is 5,
        // giving PathStart_5. The middle tile looks back along 1 and on along 6, giving
        // PathPair_1_6, and the last looks back along 2, giving PathEnd_2.
        std::vector<std::pair<int, int>> cells;
        std::vector<std::string> pieces;
    } cases[] = {
        // Straight up the board: the first step is +z (4), each inner tile joins back (0) and on (4).
        {{{2, 1}, {2, 2}, {2, 3}}, {"PathStart_4", "PathPair_0_4", "PathEnd_0"}},
        {{{2, 2}}, {}},
        {{{1, 1}, {2, 1}}, {"PathStart_6", "PathEnd_2"}},
        // Diagonal up-right, then right.
        {{{0, 0}, {1, 1}, {2, 1}}, {"PathStart_5", "PathPair_1_6", "PathEnd_2"}},
    };
    for (const Case& c : cases) {
        std::vector<FieldElement*> path;
        for (auto [col, row] : c.cells) path.push_back(board->GetElement(col, row));
        // The cases share one control, so each redraw must also clear the one before. The
        // single-tile case follows a path of three pieces and has to leave the list empty.
        control->Redraw(path);
        EXPECT_EQ(Shown(), c.pieces) << c.cells.size() << " tiles from " << c.cells.front().first << ","
                                     << c.cells.front().second;
    }
    // Each piece sits on its tile, raised by the offset.
    control->Redraw(Path({{2, 1}, {2, 2}, {2, 3}}));
    const engine::Vec3 middle = board->GetElement(2, 2)->transform().position();
    EXPECT_FLOAT_EQ(control->currentPath[1]->transform().position().y, middle.y + 0.2f);
    EXPECT_FLOAT_EQ(control->currentPath[1]->transform().position().z, middle.z);
}

TEST_F(PlayerPathControlTest, ACornerTakesTheSamePieceWhicheverWayThePathRunsThroughIt) {
    control->Redraw(Path({{1, 1}, {2, 1}, {2, 2}}));
    // Copied into a string because Shown() returns a temporary list; a reference to its element
    // would dangle after this statement.
    const std::string forward = Shown().at(1);
    control->Redraw(Path({{2, 2}, {2, 1}, {1, 1}}));
    EXPECT_EQ(Shown().at(1), forward);
    // Run one way, the corner looks back left (2) and on up (4); run the other way it is 4 and
    // then 2. Putting the smaller number first gives PathPair_2_4 both times, so one template
    // serves both directions.
    EXPECT_EQ(forward, "PathPair_2_4");
}

TEST_F(PlayerPathControlTest, APathEndingOnACharacterTakesTheAttackLookWithItsSound) {
    // The enemy stands on (2,3), the tile where the second path ends and the first stops one
    // short.
    auto* enemy = CreateStandingCharacter<EnemyStateControl, Enemy>(board, "Raider", 2, 3, 10);
    ASSERT_TRUE(enemy);
    control->Redraw(Path({{2, 1}, {2, 2}}));
    for (const auto& piece : control->currentPath) EXPECT_FALSE(piece->attackLook());
    // The silence has to be checked before the second redraw, which starts the sound.
    EXPECT_FALSE(engine::Audio::IsSoundGroupPlaying("UIAttack"));
    control->Redraw(Path({{2, 1}, {2, 2}, {2, 3}}));
    ASSERT_EQ(control->currentPath.size(), 3u);
    // The last tile decides the look, but the whole path takes it, including the start piece two
    // tiles away from the enemy.
    for (const auto& piece : control->currentPath) {
        EXPECT_TRUE(piece->attackLook());
        // The pointers are compared, so the piece must use the control's own material and not a
        // copy of it.
        EXPECT_EQ(piece->pathRender->sharedMaterial(), control->materialPathAttack);
    }
    EXPECT_TRUE(engine::Audio::IsSoundGroupPlaying("UIAttack"));
}

TEST_F(PlayerPathControlTest, RedrawingReusesThePoolsCopiesAndEachPieceHasOneShadow) {
    const auto path = Path({{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}});
    control->Redraw(path);
    // Counted after the first redraw, so copies made for that one are included and any further
    // growth is due to the redraws that follow.
    const size_t objects = engine::World::Current().FindObjectsOfType<PlayerPathElement>(true).size();
    for (int i = 0; i < 5; ++i) control->Redraw(path);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<PlayerPathElement>(true).size(), objects);
    // A piece that gained another shadow on every reuse would show more than two children after
    // six redraws.
    for (const auto& piece : control->currentPath)
        EXPECT_EQ(piece->gameObject()->transform().childCount(), 2) << "the render and one shadow";
    control->ClearPath();
    EXPECT_TRUE(control->currentPath.empty());
    // Clearing hands the pieces back to the pool, so none is left counted as spawned.
    EXPECT_EQ(engine::PoolManager::Get(PlayerPathControl::kPoolName)->CountSpawned(), 0);
}

class PlayerPathTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The mesh filter and renderer are put on the object before Init is called on the ribbon.
        auto* object = engine::SceneObject::Create("Ribbon");
        object->AddComponent<engine::MeshFilter>();
        object->AddComponent<engine::MeshRenderer>();
        ribbon = object->AddComponent<PlayerPath>();
        ribbon->Init();
    }
    PlayerPath* ribbon = nullptr;
};

TEST_F(PlayerPathTest, TwoPointsMakeOneQuadAndCollinearPointsWeldWithoutExtraTriangles) {
    ribbon->ActivatePath({{0, 0, 0}, {0, 0, 2}});
    const engine::Mesh& mesh = *ribbon->lineMesh;
    ASSERT_EQ(mesh.vertexCount(), 4);
    // The corners run left start 0, left end 1, right end 2, right start 3, and the two triangles
    // share the edge between 0 and 2. The vertex numbers in the checks below follow this order.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_FLOAT_EQ(mesh.vertices()[0].x, -0.3f) << "half the width to the left";
    EXPECT_FLOAT_EQ(mesh.vertices()[0].y, 0.1f) << "at the ribbon's height";
    EXPECT_FLOAT_EQ(mesh.uv()[1].y, 1.0f);

    // The reference taken above is still read after this call, so the ribbon has to refill the
    // same mesh object and not replace it.
    ribbon->ActivatePath({{0, 0, 0}, {0, 0, 1}, {0, 0, 3}});
    ASSERT_EQ(mesh.vertexCount(), 8);
    // Two segments of two triangles make 12 indices; a joint on a straight line adds none.
    EXPECT_EQ(mesh.triangles().size(), 12u);
    EXPECT_EQ(mesh.vertices()[4], mesh.vertices()[1]) << "left start welded to the previous left end";
    EXPECT_EQ(mesh.vertices()[7], mesh.vertices()[2]) << "right start welded to the previous right end";
    // The first segment covers 1 of a total length of 3, so the second starts at one third and not
    // at one half.
    EXPECT_FLOAT_EQ(mesh.uv()[4].y, 1.0f / 3.0f) << "texture runs by length";
}

TEST_F(PlayerPathTest, ATurnMeetsOnItsInnerSideAndIsFilledOnItsOuterSide) {
    // Up the board, then a right turn: the inner (right) edges cross; the outer corner gets one triangle.
    ribbon->ActivatePath({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    const engine::Mesh& mesh = *ribbon->lineMesh;
    // Two quads give 12 indices and the filled outer corner adds 3.
    EXPECT_EQ(mesh.triangles().size(), 15u);
    // The right edge of the first segment runs along x = 0.3 and that of the second along z = 1 -
    // 0.3 = 0.7. They cross at (0.3, 0.7), where both segments place their inner corner.
    EXPECT_NEAR(mesh.vertices()[7].x, 0.3f, 1e-5f);
    EXPECT_NEAR(mesh.vertices()[7].z, 0.7f, 1e-5f);
    EXPECT_EQ(mesh.vertices()[2], mesh.vertices()[7]);
    // Fewer than two points draw nothing new and leave the renderer as it was.
    ribbon->Deactivate();
    ribbon->ActivatePath({{5, 0, 5}});
    // The renderer was switched off just before, so a path of one point must not switch it on
    // again.
    EXPECT_FALSE(ribbon->GetComponent<engine::MeshRenderer>()->enabled());
}

TEST_F(PlayerPathTest, TheTestComponentDrawsThroughItsPointsWhenAGoesDown) {
    auto* test = ribbon->gameObject()->AddComponent<TestPath>();
    test->playerPath = ribbon;
    for (float z : {0.0f, 1.0f, 2.0f}) {
        auto* point = engine::SceneObject::Create("Point");
        point->transform().SetPosition({0, 0, z});
        test->path.emplace_back(point);
    }
    Step();
    // A frame without the key leaves the mesh empty, which shows that the later vertices come from
    // the key press.
    EXPECT_EQ(ribbon->lineMesh->vertexCount(), 0);
    engine::ScriptedInput::KeyTap(engine::KeyCode::A);
    Step();
    // Three points make two segments of four vertices each.
    EXPECT_EQ(ribbon->lineMesh->vertexCount(), 8);
}

}  // namespace
