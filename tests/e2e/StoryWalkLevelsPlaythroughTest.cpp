// The beacon courtyard played headless by scripted input, seeded, from its opening walk to its victory:
// Zero and Malady walk off into the shuttle while the card shows, the heroes bring Seven to her floor, her
// exit takes her off the board while Six and his mutants walk in, the yard's sweep becomes the primary with
// its banner, and clearing it wins the level after the party's escape and the core's explosion.
#include <gtest/gtest.h>

#include "avatars/DecorativeCharacter.h"
#include "e2e/BossLevelPlay.h"
#include "enemies/EnemySevenStateControl.h"
#include "hud/UITransitionNewPrimary.h"
#include "level/scripted/LevelActivityBossCinematics.h"
#include "level/scripted/LevelActivityCourtyard.h"
#include "scripting/MissionObjective.h"

using namespace game;

namespace {

using StoryWalkLevelsPlaythroughTest = testing_support::BossLevelPlay;

TEST_F(StoryWalkLevelsPlaythroughTest, TheCourtyardRunsFromTheShuttleThroughSevensExitToTheSweepAndVictory) {
    MasterControl* master = Start("Courtyard01");
    ASSERT_TRUE(master) << "the level never started";
    LevelControl* level = master->currLevelControl.get();
    auto* shuttle = level->GetComponentInChildren<LevelActivityShuttleTakesOffWithZero>(true);
    auto* escape = level->GetComponentInChildren<LevelActivityCourtyard>(true);
    ASSERT_TRUE(shuttle && escape);
    engine::Ref<DecorativeCharacter> zero = shuttle->zero;
    ASSERT_TRUE(StepUntil([&] { return !zero || !zero->gameObject()->activeSelf(); }, 64 * 20))
        << "Zero walked off into the shuttle";

    engine::Ref<EnemySevenStateControl> seven = Find<EnemySevenStateControl>(master);
    ASSERT_TRUE(seven);
    seven->SetHealth(seven->minimumHealth + 3);
    MissionObjective* first = level->GetPrimaryObjective();
    ASSERT_TRUE(first);
    bool sawBanner = false;
    std::string bannerTitle;
    auto bannerShown = [&] {
        UITransitionNewPrimary* banner = UITransitionNewPrimary::instance();
        if (banner && banner->isActivated()) {
            sawBanner = true;
            if (MissionObjective* now = level->GetPrimaryObjective()) bannerTitle = now->GetUIMissionName();
        }
        return sawBanner && banner && !banner->isActivated();
    };
    // First the boss, until the sweep has been announced; then whoever is left.
    std::string journal = Play(master, seven.get(), bannerShown);
    for (const auto& c : master->characterTurnList)
        if (auto* hero = dynamic_cast<PlayerStateControl*>(c.get())) hero->SetHealth(hero->currMaxHealth());
    journal += Play(master, nullptr, [] { return false; });
    ASSERT_TRUE(master->levelEnded()) << journal;
    EXPECT_EQ(level->CheckLevelStatus(), LevelControl::LevelStatus::LevelCompleted) << journal;
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->currHealth, seven->minimumHealth) << "held at her floor: " << journal;
    EXPECT_EQ(seven->state, CharacterStateControl::State::Killed) << "her exit took her off the board";
    EXPECT_TRUE(sawBanner) << "the sweep was announced: " << journal;
    EXPECT_EQ(bannerTitle, "Clear the courtyard");
    MissionObjective* last = level->GetPrimaryObjective();
    ASSERT_TRUE(last);
    EXPECT_NE(last, first) << "the sweep replaced the beacon as the primary";
    auto* beacon = level->GetComponentInChildren<LevelActivityBeaconSevenOrKansaKilled>(true);
    ASSERT_TRUE(beacon && beacon->decorativeSix);
    EXPECT_TRUE(beacon->decorativeSix->gameObject()->activeSelf()) << "Six walked in";
    ASSERT_TRUE(escape->decorativeSeven);
    // The escape plays in the victory sequence: the runs, Seven's arrival, ten seconds of shaking.
    testing_support::LevelZeroDriver reader([this] { Step(); });
    for (int frame = 0; frame < 64 * 60 && escape->decorativeSeven->gameObject()->activeSelf(); ++frame)
        if (!reader.ReadConversation()) Step();
    EXPECT_FALSE(escape->decorativeSeven->gameObject()->activeSelf()) << "the escape ran to the explosion";
}

}  // namespace
