// The engine's heart, the arena and the servitor's hall played headless by scripted input, seeded: the
// heroes go for the boss until it falls (the spike among its beaming avatars, the champion, the servitor).
// Each boss starts the fight low so the playthrough stays short; everything after is the real turn loop,
// the heroes' drags and clicks and the bosses' own turns.
#include <gtest/gtest.h>

#include "e2e/BossLevelPlay.h"
#include "enemies/ArenaChampionControl.h"
#include "enemies/EnemyEngineAvatarStateControl.h"
#include "enemies/EnemyJusticeServitorStateControl.h"
#include "enemies/MalwareSpikeStateControl.h"

using namespace game;

namespace {

class MachineBossLevelsPlaythroughTest : public testing_support::BossLevelPlay {
protected:
    MachineBossLevelsPlaythroughTest() { seed = 52; }
};

TEST_F(MachineBossLevelsPlaythroughTest, InTheEnginesHeartTheSpikeFallsAmongItsAvatars) {
    MasterControl* master = Start("EngineCore01");
    ASSERT_TRUE(master);
    int avatars = 0;
    for (const auto& c : master->characterTurnList)
        avatars += dynamic_cast<EnemyEngineAvatarStateControl*>(c.get()) ? 1 : 0;
    EXPECT_EQ(avatars, 2);
    auto* spike = Find<MalwareSpikeStateControl>(master);
    ASSERT_TRUE(spike);
    EXPECT_GE(spike->patterns.size(), 4u);
    EXPECT_EQ(master->currLevelControl->missionType, MissionType::Story);
    PlayToTheFall<MalwareSpikeStateControl>("EngineCore01", master);
}

TEST_F(MachineBossLevelsPlaythroughTest, InTheArenaTheChampionFalls) {
    MasterControl* master = Start("Arena01");
    ASSERT_TRUE(master);
    EXPECT_EQ(master->currLevelControl->missionType, MissionType::Justice);
    PlayToTheFall<ArenaChampionControl>("Arena01", master);
}

TEST_F(MachineBossLevelsPlaythroughTest, InItsHallTheServitorFalls) {
    MasterControl* master = Start("ServitorHall01");
    ASSERT_TRUE(master);
    EXPECT_EQ(master->currLevelControl->missionType, MissionType::Justice);
    PlayToTheFall<EnemyJusticeServitorStateControl>("ServitorHall01", master);
}

}  // namespace
