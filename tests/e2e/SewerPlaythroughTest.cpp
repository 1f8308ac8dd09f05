// The sewer nest played headless from its chapter map's level by scripted input until every kind in it has
// taken a turn: the four gobblers and the slicer from the start, the leech, the bloater, the shambler and the
// spitter once they wake in the third round (the pot plants and the beater stand by); by then the bloater has
// walked and the slicer has raged.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "characters/PlayerStateControl.h"
#include "e2e/LevelSceneStart.h"
#include "e2e/LevelZeroDriver.h"
#include "enemies/DestructibleBeaterStateControl.h"
#include "enemies/EnemyGobblerStateControl.h"
#include "enemies/EnemyZombieSlicerStateControl.h"
#include "enemies/MutantLeechStateControl.h"
#include "enemies/PotPlantStateControl.h"
#include "enemies/ZombieBombStateControl.h"
#include "enemies/ZombieMeleeStateControl.h"
#include "engine/input/ScriptedInput.h"
#include "level/MasterControl.h"
#include "support/GameWorldFixture.h"

using namespace game;
using testing_support::LevelZeroDriver;

namespace {

class SewerPlaythroughTest : public testing_support::GameWorldFixture {};

// The kind a character stands for in this level: the gobblers by their variant, the rest by their logic.
std::string KindOf(CharacterStateControl* c) {
    if (dynamic_cast<EnemyGobblerStateControl*>(c)) return "gobbler " + engine::EnumName(c->characterType);
    if (dynamic_cast<MutantLeechStateControl*>(c)) return "leech";
    if (dynamic_cast<ZombieBombStateControl*>(c)) return "bloater";
    if (dynamic_cast<EnemyZombieSlicerStateControl*>(c)) return "slicer";
    if (dynamic_cast<ZombieMeleeStateControl*>(c)) return "shambler";
    if (dynamic_cast<ZombieRangedStateControl*>(c)) return "spitter";
    return {};
}

TEST_F(SewerPlaythroughTest, EveryKindInTheNestTakesItsTurn) {
    MasterControl* master = testing_support::StartLevel("Prefabs/LevelData/Sewer01", [this] { Step(); });
    ASSERT_TRUE(master) << "the sewer never started";
    std::map<std::string, int> turns;
    std::set<CharacterStateControl*> counted;
    engine::Ref<ZombieBombStateControl> bloater;
    engine::Ref<EnemyZombieSlicerStateControl> slicer;
    int plants = 0, beaters = 0;
    // Counts the turns of every character in the turn list not counted yet: the zombies wake later.
    auto countNewcomers = [&] {
        for (const auto& c : master->characterTurnList) {
            if (!c || !counted.insert(c.get()).second) continue;
            plants += dynamic_cast<PotPlantStateControl*>(c.get()) ? 1 : 0;
            beaters += dynamic_cast<DestructibleBeaterStateControl*>(c.get()) ? 1 : 0;
            if (auto* b = dynamic_cast<ZombieBombStateControl*>(c.get())) bloater = b;
            if (auto* s = dynamic_cast<EnemyZombieSlicerStateControl*>(c.get())) slicer = s;
            const std::string kind = KindOf(c.get());
            if (kind.empty()) continue;
            turns[kind] = 0;
            c->turnCompleteEvents.Add([&turns, kind](CharacterStateControl*) { ++turns[kind]; });
        }
    };
    countNewcomers();
    EXPECT_EQ(turns.size(), 5u) << "the four gobblers and the slicer wait in the nest";
    EXPECT_EQ(plants, 3);
    EXPECT_EQ(beaters, 1);
    ASSERT_TRUE(slicer);

    auto everyKindActed = [&] {
        if (turns.size() < 9) return false;
        for (const auto& [kind, n] : turns)
            if (n < 2) return false;  // the first turn of a character only brings it onto the board
        return true;
    };
    auto done = [&] { return everyKindActed() && (!slicer || slicer->slicerState == SlicerState::ACTIVE); };
    // The heroes hold their ground at the door and end their turns.
    LevelZeroDriver driver([this] { Step(); });
    int idle = 0;
    for (int frame = 0; frame < 64 * 900 && !master->levelEnded() && !done(); ++frame) {
        countNewcomers();
        if (driver.ReadConversation()) continue;
        if (LevelZeroDriver::WaitingPlayer()) {
            if (++idle % 64 == 1) engine::ScriptedInput::KeyTap(engine::KeyCode::E);
        } else {
            idle = 0;
        }
        Step();
    }
    std::string report = master->levelEnded() ? "level ended; " : "";
    if (bloater)
        report += "bloater hp " + std::to_string(bloater->currHealth) + " moved " +
                  std::to_string(bloater->hasMovedAfterSpawn) + " did " +
                  std::to_string(bloater->didMoveThisTurn) + " warning " +
                  std::to_string(bloater->showingExplodeWarning()) + "; ";
    report += "slicer " + engine::EnumName(slicer ? slicer->slicerState : SlicerState::PASSIVE) + "; ";
    for (const auto& [kind, n] : turns) report += kind + ": " + std::to_string(n) + "; ";
    EXPECT_EQ(turns.size(), 9u) << "four gobblers, the leech and the four zombies; " << report;
    EXPECT_TRUE(everyKindActed()) << report;
    EXPECT_TRUE(!bloater || !bloater->IsAlive() || bloater->hasMovedAfterSpawn) << report;
    EXPECT_TRUE(!slicer || !slicer->IsAlive() || slicer->slicerState == SlicerState::ACTIVE) << report;
}

}  // namespace
