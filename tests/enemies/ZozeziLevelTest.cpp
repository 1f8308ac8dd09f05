// A whole headless level: zozezis from their template take the default enemy turn (walk a same-colour chain,
// strike with their claws) against a scripted hero until one side wins.
#include <gtest/gtest.h>

#include <memory>

#include "board/FieldElement.h"
#include "board/GameField.h"
#include "characters/EnemyStateControl.h"
#include "enemies/EnemyPathFinder.h"
#include "engine/content/Reflection.h"
#include "engine/core/SceneObject.h"
#include "hud/UITransitionGameBeginsTokens.h"
#include "items/Collectible.h"
#include "level/LevelControl.h"
#include "level/MasterControl.h"
#include "scripting/MissionObjective.h"
#include "support/LevelHarness.h"
#include "support/ScriptedCharacters.h"
#include "support/WorldFixture.h"

// Done once no enemy is left standing in the turn list.
class EnemiesDownObjective : public game::MissionObjective {
public:
    // Scans the live turn list at each call, so enemies that are dead or already removed both
    // count as down. A list without enemies counts as done, while a missing turn loop does not.
    bool CheckIsCompleted() override {
        game::TurnLoop* loop = game::TurnLoop::instance();
        if (!loop) return false;
        for (const auto& entry : loop->characterTurnList)
            if (auto* enemy = dynamic_cast<game::EnemyStateControl*>(entry.get()); enemy && enemy->IsAlive())
                return false;
        return true;
    }
    // This goal never fails the level, so the failed outcome in the second case has to come from
    // elsewhere in the level's rules.
    bool CheckIsFailed() override { return false; }
    std::string GetUIStatusUpdate() override { return "enemies down"; }
};
VQZ_COMPONENT(EnemiesDownObjective, game::MissionObjective) {}

namespace enemy_tests {
namespace {

using namespace game;
using testing_support::Placement;

constexpr const char* kZozezi = "Prefabs/EnemyControl/EnemyZozeziControl";
// Seven columns by five rows: the placements below, up to column 6 and row 3, must stay inside it.
constexpr const char* kBoard =
    ".......\n"
    ".......\n"
    ".......\n"
    ".......\n"
    ".......\n";

// Owns the level harness for the life of one world and supplies the two helpers that both the test
// body and the hero's script call during play.
class ZozeziLevelTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Made after the base set-up because it needs that world's save folder.
        harness = std::make_unique<testing_support::LevelHarness>(saveFolder());
    }
    void TearDown() override {
        // The world goes first, while the harness still exists, and the base tear-down comes last.
        // The test also calls this between cases, so it must leave everything ready for another
        // SetUp.
        worldPtr.reset();
        harness.reset();
        WorldFixture::TearDown();
    }

    // Every empty tile gets a melee collectible, so the zozezis always find a chain to walk.
    static void FillBoard() {
        GameField* board = GameField::instance();
        if (!board) return;
        for (int col = 0; col < board->GameFieldCols(); ++col) {
            for (int row = 0; row < board->GameFieldRows(); ++row) {
                FieldElement* tile = board->GetElement(col, row);
                // Skips occupied tiles and those without a locator, so calling this again only
                // fills the gaps that earlier walks left.
                if (!tile || tile->GetObject() || !tile->GetLocator()) continue;
                auto* c = engine::SceneObject::Create("Collectible")->AddComponent<Collectible>();
                c->type = CollectibleType::Melee;
                // Placing is a routine started on the tile itself; nothing here waits for it to
                // finish.
                tile->StartRoutine(tile->PlaceObject(engine::Ref<FieldElementObject>(c), true, false));
            }
        }
    }

    // Reads the turn list afresh at each call and does not filter out the dead, so a caller that
    // wants to hurt them checks IsAlive first.
    static std::vector<EnemyStateControl*> Zozezis() {
        std::vector<EnemyStateControl*> out;
        if (TurnLoop* loop = TurnLoop::instance())
            for (const auto& entry : loop->characterTurnList)
                if (auto* e = dynamic_cast<EnemyStateControl*>(entry.get())) out.push_back(e);
        return out;
    }

    std::unique_ptr<testing_support::LevelHarness> harness;
};

TEST_F(ZozeziLevelTest, ZozezisAndAScriptedHeroTakeTurnsUntilOneSideWins) {
    struct Case {
        const char* name;
        int heroHealth;
        int heroStrike;  // damage the hero deals to every zozezi on each of its turns
        LevelControl::LevelStatus outcome;
    } cases[] = {{"the hero wins", 60, 13, LevelControl::LevelStatus::LevelCompleted},
                 {"the zozezis win", 10, 1, LevelControl::LevelStatus::LevelFailed}};
    for (const Case& c : cases) {
        // The first pass also tears down the world gtest has just built; the last SetUp is matched
        // by gtest's own TearDown.
        TearDown();
        SetUp();
        const std::string hero = testing_support::RegisterScriptedPlayer("Hero", 5);
        MasterControl* m = harness->LoadPuzzle(kBoard, {{hero, 0, 2}, {kZozezi, 5, 1}, {kZozezi, 6, 3}});
        ASSERT_NE(m, nullptr);
        // No display time for the opening card, so it does not use up the steps allowed below.
        if (auto* card = m->uiTransitionGameBegins.get()) card->displaySeconds = 0;
        auto* goal = harness->level->gameObject()->AddComponent<EnemiesDownObjective>();
        goal->isPrimaryObjective = true;
        goal->missionID = "EnemiesDown";

        int enemyMoves = 0, heroHits = 0, zozeziTurns = 0;
        // Subscribed before the first step, so opening turns are counted too.
        m->turnStartedEvents.Add([&](CharacterStateControl* who) {
            if (dynamic_cast<EnemyStateControl*>(who)) ++zozeziTurns;
        });
        // The characters join the lists only as the level runs; the code below takes the front
        // player and needs at least one of each side.
        ASSERT_TRUE(
            StepUntil([&] { return !Zozezis().empty() && !m->GetActivePlayerControllers().empty(); }, 2000));
        // Runs once both sides are present, so their tiles are already taken and get no
        // collectible.
        FillBoard();
        for (EnemyStateControl* z : Zozezis()) {
            z->movementCompletedEvents.Add([&](CharacterStateControl*) { ++enemyMoves; });
            // The template's generator is found at set-up and knows the zozezi is no organic.
            ASSERT_TRUE(z->enemyPathFinder);
            EXPECT_TRUE(z->enemyPathFinder->avoidTheseCollectibles.empty());
        }
        PlayerStateControl* player = m->GetActivePlayerControllers().front();
        // Both values change together, so current health never differs from the maximum at the
        // start: 60 for the win, 10 for the loss.
        player->maxHealth = player->currHealth = c.heroHealth;
        player->receiveDamageEvents.Add([&](CharacterStateControl*, engine::Component*, int damage) {
            // A damage event of zero is not counted as a hit.
            if (damage > 0) ++heroHits;
        });
        // Refills the board on each hero turn, since walks use up collectibles, then strikes all
        // living zozezis at once wherever they stand. The strike value is copied into the
        // callback, which runs later from the turn loop.
        testing_support::ScriptOf(player)->onTurn = [strike = c.heroStrike](CharacterStateControl* self) {
            FillBoard();
            for (EnemyStateControl* z : Zozezis())
                if (z->IsAlive()) z->StartRoutine(z->ReceiveDamage(self, {}, strike));
        };
        // The result is left unchecked here so that the expectation below can report it with the
        // counters. 60000 frames of 1/64 s are about 937 seconds of game time.
        StepUntil([&] { return m->levelEnded(); }, 60000);

        const std::string seen = std::string(c.name) + ": " + std::to_string(zozeziTurns) +
                                 " zozezi turns, " + std::to_string(enemyMoves) + " walks, " +
                                 std::to_string(heroHits) + " hits";
        EXPECT_TRUE(m->levelEnded()) << seen;
        EXPECT_EQ(harness->level->CheckLevelStatus(), c.outcome) << seen;
        EXPECT_GT(zozeziTurns, 0) << seen;
        // Walks and hits are required only when the hero loses; a winning hero may bring the
        // zozezis down before they reach it.
        if (c.outcome == LevelControl::LevelStatus::LevelFailed) {
            // The zozezis walked their chains up to the hero and clawed it down.
            EXPECT_GT(enemyMoves, 0) << seen;
            EXPECT_GT(heroHits, 0) << seen;
        }
    }
}

}  // namespace
}  // namespace enemy_tests
