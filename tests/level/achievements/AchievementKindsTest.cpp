// Tests of the achievement kinds' conditions, heard through the registry as the game calls it.
#include "level/achievements/AchievementKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "characters/PlayerStateControl.h"
#include "engine/content/TemplateLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "level/LevelControl.h"
#include "save/SaveControl.h"
#include "save/ZQAchievements.h"
#include "support/WorldFixture.h"

namespace {

class AchievementKindsTest : public testing_support::WorldFixture {
protected:
    game::ZQAchievements* registry = nullptr;

    // One kind under a fresh registry; the kind exists before the registry gathers its children.
    template <typename Kind>
    Kind* Make(const std::string& id) {
        game::SaveControl::instance()->ClearAllAchievementsCompleted(false);
        auto* root = engine::SceneObject::Create("Achievements");
        auto* child = engine::SceneObject::Create(id);
        child->transform().SetParent(&root->transform());
        auto* kind = child->AddComponent<Kind>();
        kind->achievementID = id;
        kind->googlePlayAchievementID = "svc-" + id;
        registry = root->AddComponent<game::ZQAchievements>();
        return kind;
    }
    game::LevelControl* Level(int partyMaxSize, const std::string& name = "Level0") {
        auto* level = engine::SceneObject::Create(name)->AddComponent<game::LevelControl>();
        level->partyMaxSize = partyMaxSize;
        level->levelName = name;
        level->levelNameKey = name;
        return level;
    }
};

}  // namespace

TEST_F(AchievementKindsTest, SoloWinEarnsWithLittleHealthLeftAndNeverInAParty) {
    struct Case {
        int partySize, health;
        bool earned;
    };
    for (const Case& c : {Case{1, 3, true}, Case{1, 5, true}, Case{1, 20, false}, Case{2, 3, false}}) {
        SCOPED_TRACE(testing::Message() << "party " << c.partySize << ", health " << c.health);
        auto* player = engine::SceneObject::Create("Rose")->AddComponent<game::PlayerStateControl>();
        player->currHealth = c.health;
        auto* kind = Make<game::AchievementCompleteSoloMissionWithHealthLeft>("soloLowHealth");
        kind->hpRemaining = 5;
        registry->LevelCompleted(Level(c.partySize));
        EXPECT_EQ(!kind->isPending, c.earned);
        EXPECT_EQ(game::SaveControl::instance()->GetIsAchievementCompleted("soloLowHealth"), c.earned);
        engine::Destroy(player->gameObject());
        Step();
    }
}

TEST_F(AchievementKindsTest, AnEmptyLevelListNeverEarnsAndSaysSo) {
    engine::LogCapture log;
    auto* allTokens = Make<game::AchievementAllTokensInLevels>("allTokens");
    registry->LevelCompleted(Level(1));
    auto* allLevels = Make<game::AchievementCompletedAllLevels>("allLevels");
    registry->LevelCompleted(Level(1));
    auto* allGems = Make<game::AchievementMinedAllGemsFromLevels>("allGems");
    registry->LevelCompleted(Level(1));
    EXPECT_TRUE(allTokens->isPending);
    EXPECT_TRUE(allLevels->isPending);
    EXPECT_TRUE(allGems->isPending);
    EXPECT_TRUE(log.ContainsSubstring("'allLevels': its level list is empty"));
}

TEST_F(AchievementKindsTest, TheLevelJustWonCountsWithoutLookingItUp) {
    game::SaveControl::instance()->SetLevelComplete("Level1", false);
    auto* kind = Make<game::AchievementCompletedAllLevels>("allLevels");
    kind->completedLevelNames = {"Level1", "Level2"};
    registry->LevelCompleted(Level(1, "Level0"));
    EXPECT_TRUE(kind->isPending);
    registry->LevelCompleted(Level(1, "Level2"));
    EXPECT_FALSE(kind->isPending);
}

TEST_F(AchievementKindsTest, ACountedKindQueuesStepsOnlyWhilePending) {
    auto* kind = Make<game::AchievementCollectedNumberTiles>("walker");
    kind->targetAmount = 5;
    registry->PathMoved({nullptr, nullptr, nullptr});
    EXPECT_TRUE(kind->isPending);
    registry->PathMoved({nullptr, nullptr});
    EXPECT_FALSE(kind->isPending);
    registry->PathMoved({nullptr, nullptr, nullptr, nullptr});
    EXPECT_EQ(registry->googleAchievementsStepsToUpload["svc-walker"], 5);
    EXPECT_EQ(registry->counts["tiles"], 9);
}

TEST_F(AchievementKindsTest, AJusticeTotalAlreadyAtTheTargetEarnsOnTheNextPowerOfAnyKind) {
    auto* kind = Make<game::AchievementUsedJusticePower>("justice");
    kind->targetCount = 3;
    registry->SpecialPowerUsed(nullptr, true);
    registry->SpecialPowerUsed(nullptr, true);
    EXPECT_TRUE(kind->isPending);
    registry->counts["justicePowers"] = 3;
    registry->SpecialPowerUsed(nullptr, false);
    EXPECT_FALSE(kind->isPending);
}

TEST_F(AchievementKindsTest, ThePathLengthKindEarnsAtItsLength) {
    auto* kind = Make<game::AchievementPathLength>("longWalk");
    kind->pathLength = 3;
    registry->PathMoved({nullptr, nullptr});
    EXPECT_TRUE(kind->isPending);
    registry->PathMoved({nullptr, nullptr, nullptr});
    EXPECT_FALSE(kind->isPending);
}

TEST_F(AchievementKindsTest, TheGamesRegistryHoldsEveryKindAndLoadsCleanly) {
    engine::LogCapture log;
    game::SaveControl::instance()->ClearAllAchievementsCompleted(false);
    engine::SceneObject* tpl = engine::TemplateLoader::Load("Prefabs/Utilities/ZQAchievements");
    ASSERT_NE(tpl, nullptr);
    engine::SceneObject* made = engine::Instantiate(tpl);
    auto* registry = made->GetComponent<game::ZQAchievements>();
    ASSERT_NE(registry, nullptr);
    std::set<std::string> kinds, ids;
    for (const auto& achievement : registry->achievements) {
        kinds.insert(typeid(*achievement.get()).name());
        ids.insert(achievement->achievementID);
    }
    EXPECT_EQ(kinds.size(), 32u);
    EXPECT_EQ(ids.size(), registry->achievements.size());
    EXPECT_EQ(registry->pendingAchievements.size(), registry->achievements.size());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
