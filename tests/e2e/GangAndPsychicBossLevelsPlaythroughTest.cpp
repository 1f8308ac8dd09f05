// Mad Dog's hideout and pit, the silent colony and the gun line played headless by scripted input, seeded,
// each to the boss's end: Mad Dog reported at his floor and taken off the board, the gunner beamed out at its
// floor, and the confessor fallen with every other enemy of the colony. Each boss starts the fight a few
// points above its floor (or its end) so the playthrough stays short; the rest is the real turn loop and the
// heroes' input.
#include <gtest/gtest.h>

#include <algorithm>

#include "dialogue/DialogueController2.h"
#include "e2e/BossLevelPlay.h"
#include "enemies/EnemyMadDogControl.h"
#include "enemies/GhostGunnerStateControl.h"
#include "enemies/InitiateConfessorControl.h"

using namespace game;

namespace {

using GangAndPsychicBossLevelsPlaythroughTest = testing_support::BossLevelPlay;

TEST_F(GangAndPsychicBossLevelsPlaythroughTest, InHisHideoutMadDogIsReportedAtHisFloorAndLeaves) {
    PlayToTheExit<EnemyMadDogControl>("Hideout01");
}

TEST_F(GangAndPsychicBossLevelsPlaythroughTest, InTheDogPitMadDogsBossFormIsReportedAtHisFloorAndLeaves) {
    PlayToTheExit<EnemyMadDogBossControl>("Pit01");
}

TEST_F(GangAndPsychicBossLevelsPlaythroughTest, OnTheGunLineTheGhostGunnerBeamsOutAtItsFloor) {
    PlayToTheExit<GhostGunnerStateControl>("Gunline01");
    // Its exit had a word for the heroes first.
    const auto& played = DialogueController2::instance()->playedDialogues();
    EXPECT_NE(std::find(played.begin(), played.end(), "Comic/Gunline01/GunnerBeamsOut"), played.end());
}

TEST_F(GangAndPsychicBossLevelsPlaythroughTest, InTheColonyTheConfessorFallsAndTakesTheFiveWithIt) {
    MasterControl* master = Start("Colony01");
    ASSERT_TRUE(master);
    engine::Ref<InitiateConfessorControl> confessor;
    engine::Ref<FiveStateControl> five;
    for (const auto& c : master->characterTurnList) {
        if (auto* f = dynamic_cast<FiveStateControl*>(c.get()))
            five = f;
        else if (auto* k = dynamic_cast<InitiateConfessorControl*>(c.get()))
            confessor = k;
    }
    ASSERT_TRUE(confessor && five);
    EXPECT_FALSE(confessor->runsAwayWhenKilled);
    EXPECT_TRUE(confessor->killsOtherEnemiesOnDeath);
    confessor->SetHealth(4);
    five->SetHealth(five->maxHealth);
    const std::string journal =
        Play(master, confessor.get(), [&] { return !confessor || !confessor->IsAlive(); });
    ASSERT_TRUE(confessor) << journal;
    EXPECT_FALSE(confessor->IsAlive()) << journal;
    Step(64);
    EXPECT_TRUE(!five || !five->IsAlive()) << "its fall takes the Five: " << journal;
}

}  // namespace
