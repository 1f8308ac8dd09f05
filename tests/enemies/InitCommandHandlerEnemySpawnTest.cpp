// Tests of the tile commands: paths and tags, the enemy spawn facing on the first placement only, the
// turret and barrier settings on every placement, the exit's lock, and values that do not parse.
#include "enemies/InitCommandHandlerEnemySpawn.h"

#include <gtest/gtest.h>

#include "board/ExitPoint.h"
#include "enemies/DestructibleBarrierStateControl.h"
#include "enemies/EnemyBoard.h"
#include "enemies/TurretStateControl.h"
#include "engine/core/Log.h"

namespace enemy_tests {
namespace {

// Each test builds a board from level text: the rows, a FOOTER line, then one command per line as
// tile index, key and value. Many commands take effect only when something is placed on their
// tile, so the tests place an object, step once and read its settings. Placing again on the same
// tile shows whether a command works once or every time.
class TileCommandsTest : public EnemyBoard {
protected:
    void Build(const std::string& text) {
        board = CreateBoard(text);
        loop = engine::SceneObject::Create("Loop")->AddComponent<TurnLoop>();
        Step();
    }
    // The step gives the tile's commands time to act before the avatar is returned. The result is
    // null if the model is not an Enemy.
    Enemy* EnemyOn(int col, int row, const std::string& name) {
        auto* e = Place<EnemyStateControl, Enemy>(name, col, row, 10);
        Step();
        return dynamic_cast<Enemy*>(e->characterModelRef.get());
    }
};

TEST_F(TileCommandsTest, PathPiecesPutATileOnSeveralPathsAndTagsKeepFooterOrder) {
    // Pieces are separated by '|' and a piece needs exactly a name and a number around one '-'. On
    // tile 1 the empty piece, "x" with one part and "y-z-1" with three are dropped, so only path a
    // remains, with 4 replacing 1.
    Build("...\nFOOTER\n0,PATH:a-1|b-2\n1,PATH:a-1|a-4||x|y-z-1\n2,TAG:first\n2,TAG:second\n");
    EXPECT_EQ(Tile(0, 0)->GetTutorialPathIndex("a"), 1);
    EXPECT_EQ(Tile(0, 0)->GetTutorialPathIndex("b"), 2);
    EXPECT_EQ(Tile(1, 0)->GetTutorialPathIndex("a"), 4) << "the later piece for a path wins";
    EXPECT_EQ(Tile(1, 0)->GetPathNames().size(), 1u) << "pieces without exactly two parts are skipped";
    EXPECT_EQ(Tile(2, 0)->tags, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TileCommandsTest, AnEnemySpawnFacingTurnsTheFirstEnemyOnlyAndAnUnknownFacingChangesNothing) {
    Build("EE\nFOOTER\n0,FACING:north\n1,FACING:upwards\n");
    Enemy* first = EnemyOn(0, 0, "First");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->useCustomSpawnDirection);
    EXPECT_EQ(first->customSpawnDirection, (engine::Vec3{0, 0, 1}));
    // The tile is cleared so that a second enemy can be placed on it.
    Tile(0, 0)->RemoveObject();
    Enemy* second = EnemyOn(0, 0, "Second");
    EXPECT_FALSE(second->useCustomSpawnDirection) << "only the first placement is configured";
    // This is the first enemy on its tile, so the direction stays unset because "upwards" names no
    // facing, not because the command was used up.
    EXPECT_FALSE(EnemyOn(1, 0, "Other")->useCustomSpawnDirection);
}

TEST_F(TileCommandsTest, ATurretIsConfiguredOnEveryPlacement) {
    Build("TT\nFOOTER\n0,HEALTH:16\n0,STATIC:TRUE\n0,FACING:North\n0,TURRET_LOCKED_180:x\n1,FACING:west\n");
    // Both turrets are made with 5 health and must end with 16, so the commands are not spent on
    // the first one as an enemy's facing is.
    for (int i = 0; i < 2; ++i) {
        auto* turret = Place<TurretStateControl, Enemy>("Turret" + std::to_string(i), 0, 0, 5);
        Step();
        EXPECT_EQ(turret->maxHealth, 16);
        EXPECT_EQ(turret->currHealth, 16);
        EXPECT_TRUE(turret->isRotationLocked);
        EXPECT_FLOAT_EQ(turret->startRotation, 270.0f);
        // The value "x" is no truth value and the lock is still set, so the key alone is enough.
        EXPECT_TRUE(turret->locked180);
        Tile(0, 0)->RemoveObject();
    }
    auto* west = Place<TurretStateControl, Enemy>("West", 1, 0, 5);
    Step();
    EXPECT_FLOAT_EQ(west->startRotation, 180.0f);
}

struct BadValueCase {
    // It becomes part of the test's name, where gtest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* footer;
    const char* message;
};
class BadValueTest : public TileCommandsTest, public testing::WithParamInterface<BadValueCase> {};

TEST_P(BadValueTest, AValueThatDoesNotParseIsReportedWithTheFileAndLineAndSkipped) {
    // The capture must exist before Build, or messages logged while the level is read would be
    // missed.
    engine::LogCapture log;
    Build(std::string("T.\nFOOTER\n") + GetParam().footer);
    auto* turret = Place<TurretStateControl, Enemy>("Turret", 0, 0, 5);
    // Two of the commands sit on tile 0 and two on tile 1, so both tiles get an occupant in every
    // case.
    Place<PlayerStateControl, Player>("Hero", 1, 0, 5);
    Step();
    EXPECT_TRUE(log.ContainsSubstring(GetParam().message)) << GetParam().footer;
    EXPECT_TRUE(log.ContainsSubstring(" line 3: footer key ")) << "named where the level file holds it";
    EXPECT_TRUE(log.ContainsSubstring("; the command is skipped."));
    // The skipped command must leave the turret as it was made, with 5 health and free to rotate.
    EXPECT_EQ(turret->maxHealth, 5);
    EXPECT_FALSE(turret->isRotationLocked);
}
INSTANTIATE_TEST_SUITE_P(
    Values, BadValueTest,
    testing::Values(
        BadValueCase{"Health", "0,HEALTH:lots\n", "HEALTH value 'lots' is not a whole number"},
        BadValueCase{"Static", "0,STATIC:maybe\n", "STATIC value 'maybe' is neither true nor false"},
        BadValueCase{"Item", "1,ITEM:Treasure\n", "ITEM value 'Treasure' names no PickupType"},
        BadValueCase{"Colour", "1,INIT_STATE:Purple\n", "INIT_STATE value 'Purple' names no CollectibleType"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TileCommandsTest, AnExitOpensSilentlyAndIsLockedByLockedInAnyCase) {
    Build("XXX\nFOOTER\n0,INIT_STATE:locked\n1,INIT_STATE:open\n");
    auto exitOn = [this](int col) { return dynamic_cast<ExitPoint*>(Tile(col, 0)->GetObject()); };
    // The lambda gives null for a tile without an exit, so all three are checked before they are
    // used.
    ASSERT_TRUE(exitOn(0) && exitOn(1) && exitOn(2));
    EXPECT_TRUE(exitOn(0)->IsLocked());
    EXPECT_FALSE(exitOn(1)->IsLocked());
    // The third exit has no command at all, which shows that an exit is open unless it is told
    // otherwise.
    EXPECT_FALSE(exitOn(2)->IsLocked());
}

TEST_F(TileCommandsTest, ABarrierTileSetsHealthAndOwnershipOfItsObjectOnPlacement) {
    Build("D\nFOOTER\n0,HEALTH:20\n0,ENEMY_OWNED:1\n");
    // Nothing is placed by the test: the 'D' tile brings its own object, and the commands must
    // reach it during Build.
    CharacterView* view = CharacterView::On(Tile(0, 0));
    auto* barrier = view ? dynamic_cast<DestructibleBarrierStateControl*>(view->CharacterLogic()) : nullptr;
    ASSERT_TRUE(barrier);
    EXPECT_EQ(barrier->maxHealth, 20);
    EXPECT_EQ(barrier->currHealth, 20);
    EXPECT_TRUE(barrier->enemyOwned);
    // No footer line names this setting, yet the barrier must have it.
    EXPECT_TRUE(barrier->isPowerTarget);
}

}  // namespace
}  // namespace enemy_tests
