// The gobblers: a bite for a hostile on the square around it (diagonals too), else a spit at the closest in
// range, one attack around the walk with two actions; the spit-only gobbler held by a neighbour; the beater's
// longer walk; the toxic and plant-only hostility; the tutorial gobbler's guided walk, bite and bounded wait.
#include <gtest/gtest.h>

#include "EnemyBoard.h"
#include "enemies/DestructibleBeaterStateControl.h"
#include "enemies/EnemyGobblerStateControl.h"
#include "enemies/PotPlantStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "scripting/TutorialControl.h"

namespace enemy_tests {
namespace {

// Weapons that record whom they were swung at instead of hurting them.
template <typename Base>
class Recording : public Base {
public:
    std::vector<CharacterStateControl*> targets;
    void CharacterAttackInit(CharacterStateControl* target, int, const std::string&) override {
        // Base's version is not called, so no damage is dealt and the player keeps its health for
        // a later pass. One entry is added per attack, repeats included.
        targets.push_back(target);
    }
};
using RecordingBite = Recording<WeaponMelee>;
using RecordingSpit = Recording<WeaponRanged>;

class GobblerTest : public EnemyBoard {
protected:
    template <typename Logic = EnemyGobblerStateControl>
    Logic* Gobbler(int col, int row, CharacterType type = CharacterType::Gobbler) {
        auto* g = PlaceEnemy<EnemyPathFinder, Logic>("Gobbler", col, row, 20, CharacterRace::ORGANIC, 1.5f);
        g->characterType = type;
        bite = engine::SceneObject::Create("Bite", g->gameObject())->template AddComponent<RecordingBite>();
        spit = engine::SceneObject::Create("Spit", g->gameObject())->template AddComponent<RecordingSpit>();
        bite->baseAttackStength = 3;
        spit->baseAttackStength = 2;
        spit->weaponRange = 4;
        g->weaponMelee = bite;
        g->weaponRanged = spit;
        g->didPreloadCharacterModel = true;
        g->preSpawned = true;
        g->Init(Tile(col, row));
        // No turn is started here, so the full allowance is given by hand; the action counts
        // checked after a pass start from it.
        g->numActionsRemainThisTurn = g->numActionsAllowedPerTurn;
        return g;
    }
    void Pass(EnemyGobblerStateControl* g) {
        g->movementPath.clear();
        engine::RoutineHandle pass = g->StartRoutine(g->EvaluateTurnPhaseCoroutine());
        // ASSERT_TRUE returns from this helper alone: a pass still running after 1280 frames fails
        // the test, but the caller's next lines still run.
        ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 20));
    }
    RecordingBite* bite = nullptr;
    RecordingSpit* spit = nullptr;
};

// The gobbler stands at 2,2. A player at 3,2 or 3,3 is one tile away and is bitten; one at 4,4 is
// two tiles off, out of the bite's reach but within the spit's range of 4.
TEST_F(GobblerTest, BitesAHostileOnTheSquareAroundItElseSpitsAtTheClosestInRange) {
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        bool bites, spits;
    } cases[] = {
        {"beside", {"MMMMM", "MMMMM", "MMepM", "MMMMM", "MMMMM"}, true, false},
        {"diagonal", {"MMMMM", "MMMpM", "MMeMM", "MMMMM", "MMMMM"}, true, false},
        {"two tiles off", {"MMMMp", "MMMMM", "MMeMM", "MMMMM", "MMMMM"}, false, true},
    };
    for (const Case& c : cases) {
        // googletest has already run SetUp and will run TearDown after the body, so tearing down
        // first keeps the calls paired and gives each case a fresh board.
        TearDown();
        SetUp();
        Draw(c.picture);
        // Draw puts its own enemy on the e tile, where the gobbler is to stand, so that enemy is
        // taken off first.
        enemy->characterFieldElement->RemoveObject();
        auto* g = Gobbler(2, 2);
        EXPECT_FALSE(g->usingMeleeWeapon()) << c.name << ": it holds the spit between turns";
        Pass(g);
        EXPECT_EQ(bite->targets.size(), c.bites ? 1u : 0u) << c.name;
        EXPECT_EQ(spit->targets.size(), c.spits ? 1u : 0u) << c.name;
        EXPECT_FALSE(g->usingMeleeWeapon()) << c.name << ": the spit comes back after a bite";
        EXPECT_TRUE(g->evaluatedMovement) << c.name << ": the walk follows in the same pass";
        EXPECT_EQ(g->numActionsRemainThisTurn, 1) << c.name;
    }
}

// One player is beside it at 3,2 and the other, at 4,3, is within the spit's range of 4, so the
// neighbour is what holds the spit back.
TEST_F(GobblerTest, ASpitOnlyGobblerWithAHostileBesideItNeitherBitesNorSpitsButWalks) {
    Draw({"MMMMM", "MMMMp", "MMepM", "MMMMM", "MMMMM"});
    enemy->characterFieldElement->RemoveObject();
    auto* g = Gobbler(2, 2, CharacterType::Gobbler_RangedOnly);
    g->canDoMeleeAttack = false;
    Pass(g);
    EXPECT_TRUE(bite->targets.empty());
    EXPECT_TRUE(spit->targets.empty()) << "a neighbour keeps it from spitting at the other player";
    EXPECT_TRUE(g->evaluatedMovement);
}

// The bite leaves 1 of the 2 actions and the walk leaves 0, so the second pass ends the turn
// although the player is still beside the gobbler.
TEST_F(GobblerTest, AfterAnAttackAndAWalkTwoActionsAreSpentAndTheLaterPassEndsTheTurn) {
    Draw({"MMMMM", "MMMMM", "MMepM", "MMMMM", "MMMMM"});
    enemy->characterFieldElement->RemoveObject();
    auto* g = Gobbler(2, 2);
    Pass(g);
    ASSERT_EQ(bite->targets.size(), 1u);
    --g->numActionsRemainThisTurn;  // the walk's action
    Pass(g);
    EXPECT_TRUE(g->turnEnded);
    EXPECT_EQ(bite->targets.size(), 1u) << "not both before and after the walk";
}

// The player is 7 columns away, beyond the range of 4, so the first pass has no target. Once the
// gobbler stands next to him, the same turn still allows the attack.
TEST_F(GobblerTest, AWalkAfterNoAttackEndsWithTheAttackAndNoActionLeft) {
    Draw({"MMMMMMMM", "MMMMMMMM", "eMMMMMMp"});
    enemy->characterFieldElement->RemoveObject();
    auto* g = Gobbler(0, 0);
    Pass(g);
    EXPECT_TRUE(bite->targets.empty());
    EXPECT_TRUE(spit->targets.empty()) << "the player is out of spitting range";
    // It walked up beside the player.
    g->characterFieldElement->RemoveObject();
    StandOn(g, Tile(6, 0));
    g->numActionsRemainThisTurn = 1;
    Pass(g);
    EXPECT_EQ(bite->targets, std::vector<CharacterStateControl*>{players[0]});
    EXPECT_EQ(g->numActionsRemainThisTurn, 0);
}

TEST_F(GobblerTest, ABeaterOnTheBoardLengthensARangeLimitedWalkUntilItIsGone) {
    Draw({"MMMMMMMM", "MMMMMMMM", "eMMMMMMp"});
    enemy->characterFieldElement->RemoveObject();
    auto* g = Gobbler(0, 0);
    g->bonusBeaterRangeLimit = 3;
    // Read before the first pass: if the bonus were added to the stored limit itself, the last
    // check would find stored + 3 again.
    const int stored = g->initialMovementRangeLimit;
    ASSERT_TRUE(g->initialLimitMovementRange);
    auto* beater = PlaceEnemy<EnemyPathFinder>("Beater", 7, 2);
    beater->characterType = CharacterType::Beater;
    Pass(g);
    EXPECT_EQ(g->enemyPathFinder->rangeLimit, stored + 3);
    // The beater was placed last, so the last entry of the turn list is its own.
    loop->characterTurnList.pop_back();
    // The flag is cleared and the actions refilled so that the next pass plans a new walk;
    // otherwise rangeLimit could still show the first one.
    g->evaluatedMovement = false;
    g->numActionsRemainThisTurn = g->numActionsAllowedPerTurn;
    Pass(g);
    EXPECT_EQ(g->enemyPathFinder->rangeLimit, stored);
}

TEST_F(GobblerTest, TheToxicGobblerTurnsOnAllButBoxesCratesAndItsOwnKindAndThePlantGobblerOnlyOnPlants) {
    Draw({"MMMMM", "MpMfM", "MMeMM"});
    enemy->characterFieldElement->RemoveObject();
    auto* toxic = Gobbler(2, 0, CharacterType::Gobbler_Toxic);
    struct Case {
        CharacterType type;
        bool hostile;
    } cases[] = {{CharacterType::Gobbler, true},     {CharacterType::Zozezi, true},
                 {CharacterType::ZerididBox, false}, {CharacterType::JusticeCrate, false},
                 {CharacterType::GemCrate, false},   {CharacterType::Gobbler_Toxic, false}};
    for (const Case& c : cases) {
        // One ally takes on each type in turn, so its tile and its side stay the same and the type
        // alone changes the answer.
        others[0]->characterType = c.type;
        EXPECT_EQ(toxic->IsHostile(others[0]), c.hostile) << static_cast<int>(c.type);
    }
    EXPECT_TRUE(toxic->IsHostile(players[0]));
    EXPECT_FALSE(toxic->IsHostile(toxic));

    toxic->characterType = CharacterType::Gobbler;
    toxic->onlyInterestedInPlants = true;
    auto* plant = Place<PotPlantStateControl, Enemy>("Plant", 4, 2, 5);
    EXPECT_FALSE(toxic->IsHostile(players[0]));
    EXPECT_TRUE(toxic->IsHostile(plant)) << "even a plant the other enemies leave alone";
}

// The melee column is the weapon in hand after CreateWeapon: the bite for the melee-only and the
// tutorial gobbler, the spit for the other three.
TEST_F(GobblerTest, OurTemplatesArmEachVariantAndLockTheViewToTheSpitsRange) {
    struct Case {
        const char* path;
        CharacterType type;
        bool melee;
    } cases[] = {
        {"Prefabs/EnemyControl/EnemyGobblerControl", CharacterType::Gobbler, false},
        {"Prefabs/EnemyControl/EnemyGobblerControlRangedOnly", CharacterType::Gobbler_RangedOnly, false},
        {"Prefabs/EnemyControl/EnemyGobblerControlMeleeOnly", CharacterType::Gobbler_MeleeOnly, true},
        {"Prefabs/EnemyControl/EnemyGobblerToxicControl", CharacterType::Gobbler_Toxic, false},
        {"Prefabs/EnemyControl/EnemyGobblerTutorialControl", CharacterType::GobblerTutorial, true}};
    for (const Case& c : cases) {
        // Opened before the load and renewed for each template, so an error while loading or
        // arming counts against the right path.
        engine::LogCapture log;
        engine::SceneObject* tpl = engine::TemplateLoader::Load(c.path);
        ASSERT_NE(tpl, nullptr) << c.path;
        auto* g = engine::Instantiate(tpl)->GetComponent<EnemyGobblerStateControl>();
        ASSERT_NE(g, nullptr) << c.path;
        EXPECT_EQ(g->characterType, c.type) << c.path;
        ASSERT_TRUE(g->weaponMelee) << c.path;
        auto* vision =
            engine::SceneObject::Create("Vision", g->gameObject())->AddComponent<CharacterVision>();
        vision->InitForCharacter(g);
        g->characterVision = vision;
        g->CreateWeapon();
        EXPECT_EQ(g->usingMeleeWeapon(), c.melee) << c.path;
        // The tutorial template is not required to have a spit, and the lines below read through
        // that pointer.
        if (c.type != CharacterType::GobblerTutorial) {
            ASSERT_TRUE(g->weaponRanged) << c.path;
            EXPECT_TRUE(vision->lockViewDistance) << c.path;
            EXPECT_EQ(vision->lockedViewDistance, g->weaponRanged->weaponRange) << c.path;
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.path;
    }
}

class TutorialGobblerTest : public GobblerTest {
protected:
    EnemyGobblerTutorialStateControl* Tutorial(int col, int row) {
        auto* g = Gobbler<EnemyGobblerTutorialStateControl>(col, row, CharacterType::GobblerTutorial);
        // These names tie the gobbler to the board: the path name must match the one given to
        // AddTutorialPathInfo, and the tag the one put on a tile, or it finds neither.
        g->initialPathName = "Roach0";
        g->targetTagName = "Bite";
        g->CreateWeapon();
        return g;
    }
};

TEST_F(TutorialGobblerTest, WalksTheNamedPathWithoutItsOwnTileThenBitesWhoeverStandsOnTheTaggedTile) {
    Draw({"MMMMM", "MMMMM", "eMMMp"});
    enemy->characterFieldElement->RemoveObject();
    auto* tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<TutorialControl>();
    // Columns 0 to 3 get the order numbers 0 to 3 before GeneratePaths runs. The gobbler stands on
    // column 0, so three tiles are left to walk.
    for (int col = 0; col < 4; ++col) Tile(col, 0)->AddTutorialPathInfo("Roach0", col);
    tutorial->GeneratePaths();
    auto* g = Tutorial(0, 0);
    EXPECT_TRUE(g->usingMeleeWeapon());
    Pass(g);
    EXPECT_EQ(Cells(g->movementPath), "1,0 2,0 3,0");
    EXPECT_EQ(g->tutorialEnemyPhase, EnemyGobblerTutorialStateControl::TutorialEnemyPhase::AttackTarget);

    Tile(4, 0)->tags.push_back("Bite");
    g->numActionsRemainThisTurn = 2;
    engine::RoutineHandle pass = g->StartRoutine(g->EvaluateTurnPhaseCoroutine());
    ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 20));
    EXPECT_EQ(bite->targets, std::vector<CharacterStateControl*>{players[0]});
    EXPECT_EQ(g->numActionsRemainThisTurn, 0);

    // The tag stays on the tile, so this pass has a tagged tile with nobody on it.
    players[0]->characterFieldElement->RemoveObject();
    g->numActionsRemainThisTurn = 2;
    pass = g->StartRoutine(g->EvaluateTurnPhaseCoroutine());
    ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, 64 * 20));
    EXPECT_EQ(bite->targets.size(), 1u) << "nobody on the tagged tile, no bite";
    EXPECT_EQ(g->numActionsRemainThisTurn, 0);
}

// The tutorial control exists, but no tile is given path information and GeneratePaths is not
// called, so the wait for Roach0 cannot be met and has to run out.
TEST_F(TutorialGobblerTest, APathTheTutorialNeverNamesEndsTheWaitWithAWarning) {
    Draw({"MMMMM", "MMMMM", "eMMMp"});
    enemy->characterFieldElement->RemoveObject();
    engine::SceneObject::Create("Tutorial")->AddComponent<TutorialControl>();
    auto* g = Tutorial(0, 0);
    engine::LogCapture log;
    g->movementPath.clear();
    engine::RoutineHandle pass = g->StartRoutine(g->EvaluateTurnPhaseCoroutine());
    // The wait at 64 frames a second plus 64 frames to spare, so the pass has to end by its own
    // time limit.
    const int frames = static_cast<int>(EnemyGobblerTutorialStateControl::kPathWaitSeconds * 64) + 64;
    ASSERT_TRUE(StepUntil([&] { return !pass.IsRunning(); }, frames));
    EXPECT_TRUE(log.ContainsSubstring("Roach0"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(g->movementPath.empty());
    EXPECT_EQ(g->numActionsRemainThisTurn, 0);
    // The actions are spent but the phase has not moved on, so a failed wait is not taken for a
    // finished walk.
    EXPECT_EQ(g->tutorialEnemyPhase, EnemyGobblerTutorialStateControl::TutorialEnemyPhase::GetIntoPosition);
}

TEST_F(TutorialGobblerTest, AForcedExplosiveDeathOverridesTheKillersDeathType) {
    Draw({"MMM", "eMp"});
    enemy->characterFieldElement->RemoveObject();
    auto* g = Tutorial(0, 0);
    // The flag wins over the option passed with the kill: Laser goes in below and Explosive is
    // what is stored.
    g->forceExplosiveDeath = true;
    KillOptions kill;
    kill.specialDeathType = SpecialDeathType::Laser;
    engine::LogCapture log;  // no pickup spawner on this board
    g->KillCharacter(kill);
    EXPECT_EQ(g->specialDeathType, SpecialDeathType::Explosive);
}

}  // namespace
}  // namespace enemy_tests
