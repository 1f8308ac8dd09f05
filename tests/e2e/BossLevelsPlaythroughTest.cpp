// The seven boss levels played headless by scripted input, seeded: the heroes go for the boss until it
// reaches its health floor and leaves by its exit (or, for the two Zero forms without one, falls). Each boss
// starts the fight a few points above its floor so the playthrough stays short; everything after is the
// real turn loop, the heroes' drags and clicks and the boss's own turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "dialogue/DialogueController2.h"

#include "e2e/BossLevelPlay.h"
#include "enemies/EnemyKurtzStateControl.h"
#include "enemies/EnemyMaladyStateControl.h"
#include "enemies/EnemySevenStateControl.h"
#include "enemies/JackalThugBossStateControl.h"
#include "enemies/ReactorPoleStateControl.h"
#include "enemies/ZeroBossControl.h"
#include "enemies/ZeroChapter1Control.h"

using namespace game;

namespace {

using BossLevelsPlaythroughTest = testing_support::BossLevelPlay;

TEST_F(BossLevelsPlaythroughTest, TheReactorHallHasItsRingOfPolesAndZeroFallsThere) {
    MasterControl* master = Start("Reactor01");
    ASSERT_TRUE(master);
    int poles = 0;
    for (const auto& c : master->characterTurnList)
        poles += dynamic_cast<ReactorPoleStateControl*>(c.get()) ? 1 : 0;
    EXPECT_EQ(poles, 3);
    PlayToTheFall<ZeroBossControl>("Reactor01", master);
    // The ring closed over the three poles, each with its field's tiles, and the intro switched them on.
    std::vector<size_t> fieldTiles;
    for (const auto& c : master->characterTurnList)
        if (auto* pole = dynamic_cast<ReactorPoleStateControl*>(c.get())) {
            EXPECT_TRUE(pole->nextReactor() && pole->nextReactor() != pole);
            fieldTiles.push_back(pole->electricEffectors().size());
        }
    EXPECT_EQ(fieldTiles, (std::vector<size_t>{3, 2, 2}));
    const auto& played = DialogueController2::instance()->playedDialogues();
    EXPECT_NE(std::find(played.begin(), played.end(), "Comic/Reactor01/FieldsLive"), played.end());
    // Brought below half his health, he dosed himself first.
    EXPECT_NE(std::find(played.begin(), played.end(), "Comic/Reactor01/ZeroTakesMeds"), played.end());
}

TEST_F(BossLevelsPlaythroughTest, InTheAmbushZeroBeamsAwayAtHisFloor) {
    PlayToTheExit<ZeroChapter1Control>("Ambush01");
}

TEST_F(BossLevelsPlaythroughTest, InTheLastStandZeroFalls) {
    PlayToTheFall<ZeroBossFinalLevelControl>("Finale01");
}

TEST_F(BossLevelsPlaythroughTest, InHerDenMaladyTeleportsOutAtHerFloor) {
    PlayToTheExit<EnemyMaladyStateControl>("Den01");
}

TEST_F(BossLevelsPlaythroughTest, InHisWardKurtzRunsAwayAtHisFloor) {
    PlayToTheExit<EnemyKurtzStateControl>("Lab02");
}

TEST_F(BossLevelsPlaythroughTest, InTheDuelSevenIsReportedAtHerFloorAndLeaves) {
    PlayToTheExit<EnemySevenStateControl>("Duel01");
}

TEST_F(BossLevelsPlaythroughTest, InHisYardSpikeBeamsAwayAtHisFloor) {
    PlayToTheExit<JackalThugBossStateControl>("Yard01");
    // His entrance was announced, and driving him off became the goal.
    const auto& played = DialogueController2::instance()->playedDialogues();
    EXPECT_NE(std::find(played.begin(), played.end(), "Comic/Yard01/SpikeArrives"), played.end());
}

}  // namespace
