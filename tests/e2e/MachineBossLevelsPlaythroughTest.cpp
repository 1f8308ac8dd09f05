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

TEST_F(MachineBossLevelsPlaythroughTest, InTheEnginesHeartTheSpikeMarksTheAvatarsFireAndTheSpikeFalls) {
    MasterControl* master = Start("EngineCore01");
    ASSERT_TRUE(master);
    EXPECT_EQ(master->currLevelControl->missionType, MissionType::Story);
    std::vector<engine::Ref<EnemyEngineAvatarStateControl>> avatars;
    for (const auto& c : master->characterTurnList)
        if (auto* a = dynamic_cast<EnemyEngineAvatarStateControl*>(c.get())) avatars.emplace_back(a);
    EXPECT_EQ(avatars.size(), 2u);
    engine::Ref<MalwareSpikeStateControl> spike = Find<MalwareSpikeStateControl>(master);
    ASSERT_TRUE(spike);
    EXPECT_GE(spike->patterns.size(), 4u);
    // A round of the real fight first: the spike marks its first pattern and an avatar fires a beam.
    auto fired = [&] {
        for (const auto& a : avatars)
            if (a && a->currentWeaponLevel > 0) return true;
        return false;
    };
    const std::string journal =
        Play(master, spike.get(), [&] { return !spike || (spike->hasInitialized && fired()); });
    ASSERT_TRUE(spike && spike->hasInitialized) << journal;
    EXPECT_TRUE(fired()) << journal;
    PlayToTheFall<MalwareSpikeStateControl>("EngineCore01", master);
}

TEST_F(MachineBossLevelsPlaythroughTest, InTheArenaTheChampionTauntsAndFalls) {
    MasterControl* master = Start("Arena01");
    ASSERT_TRUE(master);
    EXPECT_EQ(master->currLevelControl->missionType, MissionType::Justice);
    engine::Ref<ArenaChampionControl> champion = Find<ArenaChampionControl>(master);
    ASSERT_TRUE(champion);
    champion->SetHealth(champion->healthForTaunt0 - 1);
    const std::string journal =
        Play(master, champion.get(), [&] { return !champion || !champion->tauntsPlayed().empty(); });
    ASSERT_TRUE(champion) << journal;
    EXPECT_EQ(champion->tauntsPlayed(), (std::vector<std::string>{champion->taunt0})) << journal;
    PlayToTheFall<ArenaChampionControl>("Arena01", master);
}

TEST_F(MachineBossLevelsPlaythroughTest, InItsHallTheServitorTakesItsTurnsAndFalls) {
    MasterControl* master = Start("ServitorHall01");
    ASSERT_TRUE(master);
    EXPECT_EQ(master->currLevelControl->missionType, MissionType::Justice);
    engine::Ref<EnemyJusticeServitorStateControl> servitor = Find<EnemyJusticeServitorStateControl>(master);
    ASSERT_TRUE(servitor);
    const std::string journal = Play(master, servitor.get(), [&] {
        return !servitor || servitor->drainTimer <= servitor->drainTurns - 2;
    });
    ASSERT_TRUE(servitor) << journal;
    EXPECT_LE(servitor->drainTimer, servitor->drainTurns - 2) << "two of its turns: " << journal;
    PlayToTheFall<EnemyJusticeServitorStateControl>("ServitorHall01", master);
}

}  // namespace
