// Malady's bridge and Mad Dog's den played headless by scripted input, seeded. On the bridge Malady is
// brought near her floor of 5; at it she flees, four advanced decoys take her place (brought low here), and
// breaking the last of them completes the level's objective. In the den the reveal draws the round counter's first digit in Zeridid
// tiles, and Mad Dog leaves at his floor.
#include <gtest/gtest.h>

#include "e2e/BossLevelPlay.h"
#include "enemies/EnemyMadDogControl.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "board/GameField.h"
#include "items/Collectible.h"
#include "level/scripted/LevelActivityBoardMechanics.h"
#include "level/scripted/LevelActivityBossPhases.h"
#include "scripting/MissionObjectiveSpecialKinds.h"

using namespace game;

namespace {

using StoryBoardLevelsPlaythroughTest = testing_support::BossLevelPlay;

TEST_F(StoryBoardLevelsPlaythroughTest, OnTheBridgeMaladyFleesAtFiveAndTheLastDecoyCompletesTheHunt) {
    MasterControl* master = Start("Bridge01");
    ASSERT_TRUE(master);
    engine::Ref<EnemyMaladyStateControl> malady = Find<EnemyMaladyStateControl>(master);
    ASSERT_TRUE(malady);
    EXPECT_EQ(malady->minimumHealth, 5);
    auto* flight = master->currLevelControl->GetComponentInChildren<LevelActivityMaladyBossBridge>(true);
    ASSERT_TRUE(flight && flight->missionObjectiveTriggerFromActivity);
    malady->SetHealth(8);
    std::string journal = Play(master, malady.get(), [&] { return flight->decoysDeployed; });
    ASSERT_TRUE(flight->decoysDeployed) << journal;
    int decoys = 0;
    for (const auto& c : master->characterTurnList)
        if (auto* d = dynamic_cast<EnemyMaladyDecoyStateControl*>(c.get())) decoys += d->isAdvancedDecoy ? 1 : 0;
    EXPECT_EQ(decoys, 4) << journal;
    // The decoys are brought low and the heroes healed so that the hunt stays short.
    for (const auto& c : master->characterTurnList) {
        if (dynamic_cast<EnemyMaladyDecoyStateControl*>(c.get())) c->SetHealth(1);
        if (dynamic_cast<PlayerStateControl*>(c.get())) c->SetHealth(c->currMaxHealth());
    }
    for (int round = 0; round < 8 && !master->levelEnded(); ++round) {
        engine::Ref<EnemyMaladyDecoyStateControl> decoy = Find<EnemyMaladyDecoyStateControl>(master);
        if (!decoy) break;
        EXPECT_FALSE(flight->missionObjectiveTriggerFromActivity->isCompleted) << "a decoy is left";
        journal += Play(master, decoy.get(), [&] { return !decoy || !decoy->IsAlive(); });
    }
    Step(64);
    EXPECT_FALSE(Find<EnemyMaladyDecoyStateControl>(master)) << journal;
    EXPECT_TRUE(flight->missionObjectiveTriggerFromActivity->isCompleted) << journal;
}

TEST_F(StoryBoardLevelsPlaythroughTest, InTheDenTheRevealDrawsTheCounterAndMadDogLeavesAtHisFloor) {
    MasterControl* master = Start("Interior01");
    ASSERT_TRUE(master);
    auto* reveal = master->currLevelControl->GetComponentInChildren<LevelActivityMadDogIntro>(true);
    ASSERT_TRUE(reveal && reveal->levelActivityMadDogNumbers);
    engine::Ref<EnemyMadDogBossControl> dog = Find<EnemyMadDogBossControl>(master);
    ASSERT_TRUE(dog);
    ASSERT_GT(dog->minimumHealth, 0);
    std::string journal = Play(master, dog.get(), [&] {
        return reveal->wasActivated && reveal->levelActivityMadDogNumbers->currentRound >= 0;
    });
    ASSERT_TRUE(reveal->wasActivated) << journal;
    Step(64 * 2);
    // The first digit, a 0, stands in Zeridid in the board's middle columns (the pattern's rows 1 to 5 are
    // the board's rows 6 to 2).
    GameField* board = GameField::instance();
    ASSERT_TRUE(board);
    const char* zero = "111101101101111";
    int drawn = 0, cells = 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            if (zero[r * 3 + c] != '1') continue;
            // A cell under a character holds no tile to draw on.
            Collectible* tile = board->GetElement(c + 2, 6 - r)->GetCollectible();
            if (!tile) continue;
            ++cells;
            drawn += tile->type == CollectibleType::Zeridid;
        }
    EXPECT_EQ(drawn, cells) << journal;
    dog->SetHealth(dog->minimumHealth + 3);
    engine::Ref<CharacterView> model = dog->characterModelRef;
    journal += Play(master, dog.get(), [&] { return !dog || dog->state == CharacterStateControl::State::Killed; });
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->state, CharacterStateControl::State::Killed) << "his exit took him off the board: " << journal;
}

}  // namespace
